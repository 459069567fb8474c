/*
 * Runs one CArborLogin in a test host against a CLauncher peer and compares what reaches the login
 * data, the net module and the launcher's call record. A test creates the launcher in Block or
 * Proxy mode, and HandOver then starts the worker and polls until its result can be taken. Poll
 * receives the fixture as its client, so addresses and quit requests come back on the polling
 * thread. The call records show the order in which a launcher session is opened and given up,
 * including when the host stops.
 */
#include "entrygate/launcher/ArborLogin.h"

#include "platform/Files.h"
#include "standin/host/modules/Network.h"
#include "standin/peers/Launcher.h"
#include "tests/support/HostTest.h"

DECLARE_MODULE_FACTORY(CreateArborLogin);

namespace {

using Mode = CLauncher::Mode;
constexpr stLauncherResult SUCCESS{true, 0};

class ArborLogin : public CHostTest, public ILauncherClient {
protected:
    ArborLogin()
    {
        host.Add(net);
        pBridge = host.Create<CArborLogin>(CreateArborLogin, "ArborLogin");
        host.Start();
    }

    void SetLauncherAddress(const char* pszAddress) override { addresses.emplace_back(pszAddress); }
    void QuitGame() override { ++nQuits; }

    // The worker finishes in real time, so this polls and yields until PEER_PATIENCE runs out. An
    // empty optional means that no result came in time.
    std::optional<stLauncherResult> AwaitResult()
    {
        for (const platform::CDeadline deadline = PEER_PATIENCE; deadline.RemainingMs() > 0;
             std::this_thread::yield()) {
            pBridge->Poll(*this);
            if (const auto result = pBridge->TakeResult())
                return result;
        }
        return std::nullopt;
    }

    // A refused start and a result that never comes both give nullopt, so a test that must tell
    // them apart calls StartWorker itself.
    std::optional<stLauncherResult> HandOver() { return pBridge->StartWorker() ? AwaitResult() : std::nullopt; }
    CBytes Block() const { return BytesAt(&pBridge->GetLoginData(), 52024); }

    // Optional, so that a test can go without a launcher or replace it with one in another mode.
    std::optional<CLauncher> launcher;
    stNetEngine engine;
    stLoginNet net{engine};
    CArborLogin* pBridge;
    // Grows over all hand-overs of a test and is not cleared between them, so expectations list
    // the whole history or look at the last entry.
    Texts addresses;
    int nQuits = 0;
};

TEST_F(ArborLogin, WithoutAnSdkItFailsAndHasNobodyToTell)
{
    EXPECT_EQ(HandOver(), (stLauncherResult{false, 0}));
    // Taking a result removes it, so the second take finds nothing.
    EXPECT_EQ(pBridge->TakeResult(), std::nullopt);
    EXPECT_FALSE(pBridge->NotifyExit());
    EXPECT_EQ(clock.SleepCount(), 0);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ArborLogin, BlockModeFromStartToExit)
{
    launcher.emplace(Mode::Proxy);
    platform::RemoveFile("QUAY\\version.ini");
    launcher.emplace(Mode::Block);
    launcher->nChosenServer = 2;
    ASSERT_EQ(HandOver(), SUCCESS);
    EXPECT_EQ(launcher->calls.Take(), (Texts{"SetSink", "FillBlock", "SetSink"}));
    EXPECT_EQ(addresses, Texts{"127.0.0.2"});
    EXPECT_EQ(net.nHandOvers, 1);
    EXPECT_EQ(+pBridge->GetLoginData().nAccount, 10001);

    launcher->nFailingQuery = Arbor::LOGIN_ACCOUNT;
    EXPECT_EQ(HandOver(), (stLauncherResult{false, -1}));
    // The session of the successful hand-over is given up first (ClearSink, Stop, Release), and
    // only then does the new attempt set its sink and fail.
    EXPECT_EQ(launcher->calls.Take(), (Texts{"ClearSink", "Stop", "Release", "SetSink", "FillBlock"}));

    const uint32_t nStart = platform::Ticks();
    EXPECT_EQ(host.Raise(5700, 5704), 1);
    EXPECT_TRUE(pBridge->NotifyExit());
    // The raised event and the direct call are timed together: both have passed within 3000 ms on
    // the tick clock, and both appear as NotifyExit in the record below.
    EXPECT_EQ(platform::Ticks() - nStart, 3000u);
    host.Stop();
    EXPECT_EQ(launcher->calls.Take(), (Texts{"NotifyExit", "NotifyExit", "Finish", "ClearSink", "Stop", "Release"}));
    EXPECT_FALSE(pBridge->StartWorker());
}

TEST_F(ArborLogin, ProxyModeFillsTheBlockFieldByField)
{
    launcher.emplace(Mode::Proxy);
    launcher->strWorld = std::u16string(300, u'w');
    launcher->servers = {{u"一区", u"10.0.0.1", 7001, 0x0100, "gate:7|10.0.0.9"},
                         {u"b", u"unused", 1, 0x0200, std::string(257, 'x'), u"gate:7002|10.0.0.2"},
                         {u""},
                         {u"never read"}};
    ASSERT_EQ(HandOver(), SUCCESS);
    EXPECT_EQ(launcher->calls.Take(), (Texts{"Start", "SetSink", "EndQuery", "SetSink"}));
    EXPECT_EQ(addresses, Texts{"10.0.0.9"});

    // The name of 300 characters is cut to 63 and a terminator. An entry takes 64 + 64 + 4 + 4 + 4
    // + 256 = 396 bytes, so the first lies at 272 and the second at 668.
    CBytes expected = CBytes().I32(1).I32(4).I32(1).Fill(63, 'w').At(272);
    expected.Text("10.0.0.1", 64).Text("一区", 64).I32(7001).I32(0x0100).I32(15).Text("gate:7|10.0.0.9", 256);
    // The list of 257 characters does not fit its 256 bytes: its length is stored, but its text
    // stays zero.
    expected.Text("10.0.0.2", 64).Text("b", 64).I32(7002).I32(0x0200).I32(257);
    // The fill values 3, 4, 5, 26 and 27 equal query numbers from the CODES table of the next
    // test, so two swapped fields would show.
    expected.At(50984).I32(10001).Fill(16, 5).At(51032).U8(3).Fill(128, 4).At(51290).U8(26).Fill(128, 27);
    EXPECT_EQ(Block(), expected.PadTo(52024));

    launcher->servers[0].strAddressList.clear();
    ASSERT_EQ(HandOver(), SUCCESS);
    EXPECT_EQ(addresses.back(), "10.0.0.1") << "the earlier list is gone";
}

TEST_F(ArborLogin, EachFailedQueryHasItsCode)
{
    launcher.emplace(Mode::Proxy);
    // Pairs of failing query and expected code. The two often differ: query 18 must give 15, for
    // example.
    const std::pair<int32_t, int32_t> CODES[] = {{2, 2},  {3, 3},  {4, 4},   {5, 5},  {26, 6},
                                                 {27, 7}, {17, 8}, {18, 15}, {19, 16}};
    for (const auto& [nQuery, nCode] : CODES) {
        launcher->nFailingQuery = nQuery;
        EXPECT_EQ(HandOver(), (stLauncherResult{false, nCode}));
        // The query phase is closed after a failure too, whichever query it was.
        EXPECT_EQ(launcher->calls.Take().back(), "EndQuery");
    }
    EXPECT_EQ(net.nHandOvers, 0);
}

TEST_F(ArborLogin, OnlyAServerInsideTheBlockCanBeChosen)
{
    for (const Mode mode : {Mode::Block, Mode::Proxy}) {
        launcher.emplace(mode);
        // Names and addresses of 64 characters fill their fields without room for a terminator.
        launcher->servers.assign(200, {std::u16string(64, u'n'), std::u16string(64, u'a')});
        // Choices count from 1, and the block holds 128 entries, so of these five only 128 yields
        // an address although the launcher lists 200 servers. The others still succeed, but report
        // none.
        for (const int32_t nChosen : {0, -1, 128, 129, 201}) {
            launcher->nChosenServer = nChosen;
            EXPECT_EQ(HandOver(), SUCCESS);
        }
        // Stopping makes the module release its launcher before the next emplace destroys that
        // object.
        host.Stop();
        host.Start();
    }
    // One address per mode: Block hands over all 64 characters, while Proxy keeps 63 and a
    // terminator.
    EXPECT_EQ(addresses, (Texts{std::string(64, 'a'), std::string(63, 'a')}));
}

TEST_F(ArborLogin, ARefusalIsAFailureWithABox)
{
    launcher.emplace(Mode::Block);
    // The refusals build on each other. The exchange puts acceptance back to true and hands its
    // old value, false, to bSupportsLauncher, so the second round fails for lack of support alone.
    const std::function<void()> REFUSALS[] = {[&] { net.bAcceptsLauncherData = false; },
                                              [&] { net.bSupportsLauncher = net.bAcceptsLauncherData.exchange(true); },
                                              [&] { host.LeaveOut(ILoginNet::ModuleName()); }};
    for (const auto& refuse : REFUSALS) {
        refuse();
        EXPECT_EQ(HandOver(), (stLauncherResult{false, 0}));
        EXPECT_EQ(launcher->calls.Take().back(), "Release");
        EXPECT_EQ(ui.boxes.Take().at(0).nKind, 25);
    }
}

TEST_F(ArborLogin, HandOversAndTheSdksEventsTakeTurnsOnTheHostsThread)
{
    launcher.emplace(Mode::Block);
    // Both starts are accepted before anything is polled. They run one after the other, and the
    // second gives up the first one's session before opening its own.
    ASSERT_TRUE(pBridge->StartWorker() && pBridge->StartWorker());
    EXPECT_EQ(AwaitResult(), SUCCESS);
    EXPECT_EQ(AwaitResult(), SUCCESS);
    EXPECT_EQ(launcher->calls.Take(), (Texts{"SetSink", "FillBlock", "SetSink", "ClearSink", "Stop", "Release",
                                             "SetSink", "FillBlock", "SetSink"}));

    // The launcher may call its sink from any thread. The quit request must wait for Poll, so
    // nQuits is still 0 after the join, and OnDataReady brings about a third hand-over.
    std::thread([pSink = launcher->pSink.load()] {
        pSink->OnDataReady();
        pSink->OnQuitRequested();
    }).join();
    EXPECT_EQ(nQuits, 0);
    EXPECT_EQ(AwaitResult(), SUCCESS);
    EXPECT_EQ(nQuits, 1);

    pBridge->StartWorker();
    host.Stop();
    pBridge->Poll(*this);
    EXPECT_EQ(launcher->calls.Take().back(), "Release");
    EXPECT_EQ(net.nHandOvers, 3) << "the one that the stop overtook is dropped";
}

} // namespace
