// The input as each of the files that the update check, the proxy layer, the net-bar client and the crash guard read,
// and as the settings of the archives and the error mail.

#include "entrygate/crash/CrashArchive.h"
#include "entrygate/crash/CrashGuard.h"
#include "entrygate/net/ProxyConfig.h"
#include "entrygate/net/SysServers.h"
#include "entrygate/net/UpdateConfig.h"
#include "kernel/Mailer.h"
#include "platform/Files.h"

#include <cstdlib>

namespace {

void ReadNetworkFiles(const std::string& text)
{
    stProxyConfig proxy;
    LoadProxyConfig(proxy, "update.cfg");

    stUpdateConfig update;
    platform::stEndpoint endpoint;
    LoadUpdateConfig(update);
    for (const std::string& server : update.servers)
        ResolveHostPort(server, endpoint);

    std::vector<platform::stEndpoint> servers;
    ParseServerList(text, servers);
}

void HandOverCrashArchive(const char16_t* pszDumpPath)
{
    void* pArchive = nullptr;
    uint32_t nSize = 0;
    PackCrashDump(0, 0, 0, pszDumpPath, 0, &pArchive, &nSize, 0);
    std::free(pArchive);
}

/// The archive as it was left, and then one packed afresh under the passwords that the settings give.
void ReadCrashFiles()
{
    ReadClientVersion();
    HandOverCrashArchive(nullptr);
    PackClientLog();
    HandOverCrashArchive(u"Crash.dmp");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const platform::TSubstitute s_NoNameServer(platform::ResolveHost, platform::ParseAddress);
    static const platform::TSubstitute s_Program(platform::ProgramPath, [] { return ".\\orbgame.exe"; });
    const std::string text(pData, pData + nSize);
    platform::MakeDirectory("config");
    for (const char* pszFile : {"update.cfg", "version.ini", "TempDump.dat", "Crash.dmp", "config\\modules.ini"})
        platform::WriteWholeFile(pszFile, text);
    ReadNetworkFiles(text);
    ReadCrashFiles();
    SendErrorReport(text.c_str());
    return 0;
}
