#include "standin/peers/UpdateServer.h"

#include "platform/Files.h"
#include "standin/peers/Install.h"

namespace {

CBytes ReplyOffering(uint32_t nVersion)
{
    constexpr uint32_t CODE_NO_ENTRIES = 100;
    constexpr size_t VERSION_OFFSET = 12;
    constexpr size_t HEAD_SIZE = 212;
    return CBytes().BigEndian32(CODE_NO_ENTRIES).At(VERSION_OFFSET).BigEndian32(nVersion).PadTo(HEAD_SIZE);
}

} // namespace

CUpdateServer::CUpdateServer(uint32_t nNewestVersion)
    : CScriptedPeer(stPeerScript{{{REQUEST_SIZE, ReplyOffering(nNewestVersion)}}})
{
}

void CUpdateServer::Install(const std::string& clientVersion) const
{
    platform::WriteWholeFile("update.cfg", "ver = " + clientVersion + "\nhost0 = " + Address() + "\n");
}

void InstallUpdater()
{
    InstallProgram("patchrun", "patchrun");
}

std::string AwaitUpdaterReport()
{
    return AwaitFile("patchrun\\report.bin").value_or("");
}
