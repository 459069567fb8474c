#include "entrygate/net/UpdateCheck.h"

#include "entrygate/net/BigEndian.h"
#include "kernel/Scramble.h"
#include "kernel/Wire.h"
#include "platform/FileVersion.h"
#include "platform/Time.h"

#include <algorithm>
#include <span>

namespace {

using platform::CSocket;

constexpr int32_t PASS_COUNT = 5;
constexpr uint32_t PAUSE_MS = 4000;

struct stUpdateRequest {
    BigEndian32 nVersion;
    BigEndian32 nValue;
    BigEndian32 nProduct = 10000;
    BigEndian32 nRequestKind = 1;
    BigEndian32 nFileVersion;
};

/// Follows the entry list once for each entry of kind UPDATE_ENTRY_MIRRORS.
struct stMirrorRecord {
    struct {
        BigEndian32 nGiven;
        char szHost[80];
        BigEndian32 nValue;
    } aMirrors[3];
};
static_assert(sizeof(stUpdateRequest) == 20 && sizeof(stMirrorRecord) == 264);

stUpdateInfo g_UpdateInfo;
uint32_t g_nOwnVersion;

template <class... TNumbers>
void ToHostOrder(TNumbers&... numbers)
{
    ((numbers = ReadBE<uint32_t>(&numbers)), ...);
}

bool ReceiveHead(CSocket& socket, stUpdateInfo& info, StepLimit limit)
{
    if (!socket.ReceiveExact(&info, offsetof(stUpdateInfo, nEntryCount), limit))
        return false;
    ToHostOrder(info.nCode, info.anUpdaterValues[0], info.anUpdaterValues[1], info.nNewestVersion, info.nUpdaterValue);
    for (stUpdateText& text : info.aTexts) {
        ToHostOrder(text.nLength);
        text.szText[std::min<size_t>(text.nLength, sizeof(text.szText) - 1)] = '\0';
    }
    for (stUpdateMirror& mirror : info.aMirrors)
        ToHostOrder(mirror.nValue);
    return true;
}

bool ReceiveEntries(CSocket& socket, stUpdateInfo& info, StepLimit limit)
{
    BigEndian32 nCount = 0;
    if (!socket.ReceiveExact(&nCount, sizeof(nCount), limit) || nCount > std::size(info.aEntries))
        return false;
    info.nEntryCount = nCount;
    const std::span entries(info.aEntries, info.nEntryCount);
    if (!socket.ReceiveExact(entries.data(), entries.size_bytes(), limit))
        return false;
    for (stUpdateEntry& entry : entries)
        ToHostOrder(entry.nKind, entry.nValue);
    return true;
}

void ApplyMirrors(const stMirrorRecord& record, stUpdateInfo& info)
{
    for (size_t i = 0; i < std::size(record.aMirrors); ++i) {
        const auto& mirror = record.aMirrors[i];
        platform::stEndpoint endpoint;
        if (mirror.nGiven != 0 && ResolveHostPort(TextOf(mirror.szHost), endpoint) == UPDATE_OK)
            info.aMirrors[i] = {endpoint.nAddress, mirror.nValue};
    }
}

/// The reply stands without these. After one that is cut short, the stream is out of step and the rest are left.
void ReceiveMirrorRecords(CSocket& socket, stUpdateInfo& info, StepLimit limit)
{
    auto nCount = std::ranges::count(info.aEntries, UPDATE_ENTRY_MIRRORS, &stUpdateEntry::nKind);
    for (stMirrorRecord record{}; nCount > 0 && socket.ReceiveExact(&record, sizeof(record), limit); --nCount)
        ApplyMirrors(record, info);
}

std::optional<stUpdateInfo> Exchange(CSocket& socket, const stUpdateRequest& request, StepLimit limit)
{
    stUpdateInfo info{};
    if (!socket.SendAll(WireBytes(request), limit) || !ReceiveHead(socket, info, limit))
        return std::nullopt;
    if (info.nCode == UPDATE_CODE_ENTRY_LIST && !ReceiveEntries(socket, info, limit))
        return std::nullopt;
    ReceiveMirrorRecords(socket, info, limit);
    return info;
}

/// Nothing when the next server is to be tried.
std::optional<int32_t> AskServer(const std::string& server, uint16_t nDefaultPort, const stUpdateRequest& request,
                                 StepLimit limit)
{
    CSocket socket;
    if (!socket.Open())
        return UPDATE_FAILED;
    platform::stEndpoint target{.nPort = nDefaultPort};
    if (ResolveHostPort(server, target) != UPDATE_OK ||
        ConnectViaProxyFile(socket, target, "proxy.cfg", limit) != PROXY_CONNECTED)
        return std::nullopt;
    const std::optional<stUpdateInfo> info = Exchange(socket, request, limit);
    if (!info)
        return std::nullopt;
    g_UpdateInfo = *info;
    return UPDATE_OK;
}

} // namespace

int32_t QueryUpdateServer(int32_t nValue, StepLimit limit)
{
    g_UpdateInfo = {};
    stUpdateConfig config;
    if (LoadUpdateConfig(config) != UPDATE_OK)
        return UPDATE_FAILED;
    g_nOwnVersion = config.nVersion;
    const stUpdateRequest request{
        .nVersion = config.nVersion, .nValue = static_cast<uint32_t>(nValue), .nFileVersion = FileVersionNumber()};

    for (size_t nAttempt = 0; nAttempt < PASS_COUNT * config.servers.size(); ++nAttempt) {
        if (nAttempt > 0)
            platform::SleepMs(PAUSE_MS);
        if (const auto nResult =
                AskServer(config.servers[nAttempt % config.servers.size()], config.nPort, request, limit))
            return *nResult;
    }
    return UPDATE_FAILED;
}

const stUpdateInfo& GetUpdateInfo()
{
    return g_UpdateInfo;
}

bool IsNewerVersionOffered()
{
    return g_UpdateInfo.nNewestVersion > g_nOwnVersion;
}

uint32_t FileVersionNumber()
{
    const auto version = platform::ReadFileVersion(Unscramble(SCRAMBLED("orbgame.exe")));
    if (!version)
        return 0;
    return (version->nMajor * 100000u + version->nMinor * 1000u + version->nBuild) * 1000u + version->nRevision;
}
