// The download's two package files, and then whatever the download process may say. A zero byte ends each file.

#include "modules/IClientDownload.h"
#include "platform/Files.h"
#include "standin/peers/DownloadProcess.h"
#include "standin/world/ReducedClient.h"
#include "tests/support/FakeClock.h"

DECLARE_MODULE_FACTORY(CreateClientDownload);

namespace {

void WriteFileFrom(std::string_view& input, const char* pszPath)
{
    const std::string_view content = input.substr(0, input.find('\0'));
    input.remove_prefix(std::min(content.size() + 1, input.size()));
    if (!content.empty())
        platform::WriteWholeFile(pszPath, content);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static CFakeClock s_Clock;
    static const platform::TSubstitute s_Program(platform::ProgramPath,
                                                 [] { return platform::WorkingDirectory() + "\\orbgame.exe"; });
    static CDownloadProcess s_Process;
    static uint32_t s_dwDelayMs = 10000;

    CHost host;
    std::string_view input(reinterpret_cast<const char*>(pData), nSize);
    platform::RemoveFile("mapalready");
    InstallReducedClient(host, "resdl.cfg", s_Process.Port());
    WriteFileFrom(input, "ResPackage\\ResPackage.cfg");
    WriteFileFrom(input, "PkgToMap.txt");
    auto* pDownload = host.Create<IClientDownload>(CreateClientDownload, "ClientDownload");
    host.Start();
    pDownload->IsMapReady(21, true);
    if (!pDownload->IsDownloadEnabled())
        return 0;

    // Every attempt makes the next one wait two seconds longer.
    const int nConnectionsBefore = s_Process.nConnections;
    s_Process.bHoldsRequests = true;
    s_Clock.Advance(std::exchange(s_dwDelayMs, s_dwDelayMs + 2000));
    while (s_Process.nConnections == nConnectionsBefore)
        std::this_thread::yield();

    s_Process.Say(CBytes().Text(input));
    for (int nFrame = 0; nFrame < 12; ++nFrame) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        host.Frame(4000);
    }
    s_Process.packets.Take();
    return 0;
}
