#include "entrygate/net/SysServers.h"

#include "kernel/Text.h"
#include "platform/Files.h"
#include "platform/Process.h"

#include <mutex>

namespace {

constexpr int32_t MAX_SERVERS = 10;

std::string ServerFilePath()
{
    const std::optional<std::string> folder = platform::GetEnvironment("SYS_CONF_PATH");
    return (folder ? *folder + "/" : "c:\\sys\\") + "sys_svr.conf";
}

/// An address that cannot be read leaves the entry unused.
platform::stEndpoint MakeEntry(std::string_view address, uint16_t nPort)
{
    return {platform::ParseAddress(address).value_or(0), nPort};
}

struct stServerTable {
    std::mutex lock;
    std::vector<platform::stEndpoint> entries;
    bool bLoaded = false;

    /// The file comes first, so that its servers stand around those that are added.
    stServerTable()
    {
        std::string ignored;
        ReadFile(ignored);
    }

    void ReadFile(std::string& error)
    {
        const std::string path = ServerFilePath();
        if (const std::optional<std::string> text = platform::ReadWholeFile(path))
            bLoaded = ParseServerList(*text, entries);
        else
            error = "open file: " + path + " failed";
    }
};

stServerTable& Table()
{
    static stServerTable s_Table;
    return s_Table;
}

} // namespace

bool ParseServerList(std::string_view text, std::vector<platform::stEndpoint>& servers)
{
    servers.clear();
    const std::vector<std::string_view> words = SplitWords(text);
    for (size_t i = 0; i < words.size() && servers.size() < MAX_SERVERS; i += 2) {
        const auto nPort = static_cast<uint16_t>(i + 1 < words.size() ? LeadingInt(words[i + 1]) : 0);
        if (nPort == 0)
            return false;
        servers.push_back(MakeEntry(words[i], nPort));
    }
    return true;
}

int32_t LoadServerList(std::vector<platform::stEndpoint>& servers, std::string& error)
{
    stServerTable& table = Table();
    const std::scoped_lock hold(table.lock);
    if (!table.bLoaded)
        table.ReadFile(error);
    if (!table.bLoaded)
        return SYS_BAD_SERVER_FILE;
    servers = table.entries;
    return 0;
}

int32_t AddServer(const std::string& address, uint16_t nPort, int32_t nIndex)
{
    if (nIndex < 0 || nIndex >= MAX_SERVERS)
        return SYS_BAD_SERVER_INDEX;
    stServerTable& table = Table();
    const std::scoped_lock hold(table.lock);
    if (std::cmp_greater_equal(nIndex, table.entries.size()))
        table.entries.resize(static_cast<size_t>(nIndex) + 1);
    table.entries[nIndex] = MakeEntry(address, nPort);
    table.bLoaded = true;
    return 0;
}
