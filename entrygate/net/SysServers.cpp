#include "entrygate/net/SysServers.h"

#include "kernel/Text.h"
#include "platform/Files.h"
#include "platform/Process.h"

#include <mutex>
#include <sstream>

namespace {

constexpr int32_t MAX_SERVERS = 10;

std::string ServerFilePath()
{
    const std::optional<std::string> folder = platform::GetEnvironment("SYS_CONF_PATH");
    return (folder ? *folder + "/" : "c:\\sys\\") + "sys_svr.conf";
}

/// An address that cannot be read leaves the entry unused.
platform::stEndpoint MakeEntry(const std::string& address, uint16_t nPort)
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
            bLoaded = ReadPairs(std::istringstream(*text));
        else
            error = "open file: " + path + " failed";
    }

    bool ReadPairs(std::istringstream stream)
    {
        entries.clear();
        for (std::string address; entries.size() < MAX_SERVERS && stream >> address;) {
            std::string port;
            stream >> port;
            const auto nPort = static_cast<uint16_t>(LeadingInt(port));
            if (nPort == 0)
                return false;
            entries.push_back(MakeEntry(address, nPort));
        }
        return true;
    }
};

stServerTable& Table()
{
    static stServerTable s_Table;
    return s_Table;
}

} // namespace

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
