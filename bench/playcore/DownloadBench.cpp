#include "bench/support/Bench.h"
#include "modules/IClientDownload.h"
#include "platform/Files.h"
#include "standin/peers/DownloadProcess.h"
#include "standin/world/ReducedClient.h"
#include "tests/support/FakeClock.h"

DECLARE_MODULE_FACTORY(CreateClientDownload);

namespace {

/// Measures the frame while connected to the process, and then the stop.
stCost MeasureFrame(const char* pszLabel, bool bSilent)
{
    CFakeClock clock;
    const platform::TSubstitute program(platform::ProgramPath,
                                        [folder = platform::WorkingDirectory()] { return folder + "\\orbgame.exe"; });
    CDownloadProcess process;
    process.bHoldsRequests = true;
    process.bSilent = bSilent;
    CHost host;
    InstallReducedClient(host, "resdl.cfg", process.Port());
    auto* pDownload = host.Create<IClientDownload>(CreateClientDownload, "ClientDownload");
    host.Start();

    clock.Advance(30000);
    for (const platform::CDeadline deadline(PEER_PATIENCE); process.nConnections == 0 && deadline.RemainingMs() > 0;)
        host.Frame(0);
    Expect(process.nConnections == 1, "the process has accepted");

    const CRecording::stPause pause;
    const stCost frame = Measure(pszLabel, [&] { pDownload->Update(16); });

    const auto start = std::chrono::steady_clock::now();
    host.Stop();
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    ExpectUnderMicroseconds({std::string("stopping ") + pszLabel, took.count(), 0}, 200000);
    return frame;
}

} // namespace

BENCHMARK(DownloadFrame)
{
    const stCost healthy = MeasureFrame("with a healthy process", false);
    ExpectAtMost(MeasureFrame("with a hung process", true), 2, healthy);
}
