/*
 * Runs the download module against a process at the other end of a real socket, with its real
 * worker thread. Time is the exception: the ticks stand still until a test advances them, so waits
 * of minutes pass at once and can be checked to the millisecond. A typical test installs a reduced
 * client, starts the module, lets it connect, and has the process send reports that the worker
 * passes through a ring to the frame. Helpers wait for a visible effect, never for a fixed time
 * alone, because the threads run at their own pace.
 */
#include "kernel/Wire.h"
#include "modules/IClientDownload.h"
#include "platform/Files.h"
#include "playcore/download/PacketRing.h"
#include "standin/peers/DownloadProcess.h"
#include "standin/world/ReducedClient.h"
#include "tests/support/HostTest.h"

DECLARE_MODULE_FACTORY(CreateClientDownload);

using namespace std::chrono_literals;

namespace {

/// Stands still until it is advanced. The worker reads it in every pass, which shows how far that thread has come.
struct stWatchedClock {
    // Called by the test while the worker reads, hence the atomic value.
    void Advance(uint32_t dwMs) { dwNow += dwMs; }

    uint32_t Read()
    {
        // Reads by the test's own thread are not counted, as they say nothing about the worker.
        nWorkerReads += std::this_thread::get_id() != hostThread;
        return dwNow;
    }

    // Taken when the clock is built, which therefore has to happen on the thread that runs the
    // frames.
    const std::thread::id hostThread = std::this_thread::get_id();
    std::atomic<uint32_t> dwNow = 1'000'000;
    std::atomic<int> nWorkerReads = 0;
    // Declared last, because a read may come as soon as the substitute is in place and needs the
    // other members. It is also the first to go.
    platform::TSubstitute<uint32_t()> ticks{platform::Ticks, [this] { return Read(); }};
};

/// The sockets and the worker are real; the ticks move only when a test says so.
class Download : public CRealTimeHostTest {
protected:
    Download()
    {
        // A frame that takes time moves the ticks by the same amount, so timers counted in frames
        // and in ticks agree.
        host.onTimePassed = [this](int32_t nElapsedMs) { clock.Advance(nElapsedMs); };
        InstallReducedClient(host, "resdl.cfg", nPort);
    }

    void Start()
    {
        pDownload = host.Create<IClientDownload>(CreateClientDownload, "ClientDownload");
        host.Start();
    }

    /// Runs frames that take no time, until the threads have brought it about.
    [[nodiscard]] bool Await(const std::function<bool()>& isMet)
    {
        // The deadline is in real time and is there to end a test that hangs. The condition is
        // checked before each frame, so one that already holds runs none.
        for (const platform::CDeadline deadline(20s); !isMet(); std::this_thread::sleep_for(1ms)) {
            if (deadline.RemainingMs() == 0)
                return false;
            // Frames must go on while waiting, since the module handles what the worker has
            // received in its frames.
            host.Frame(0);
        }
        return true;
    }

    /// Gives the threads time to do what they should not: ten passes of the worker, however busy the machine is.
    void Settle()
    {
        const platform::CDeadline pause(60ms);
        // A stopped worker reads no ticks, and waiting for ten more reads would then end in the
        // deadline.
        const int nEnoughReads = bWorkerStopped ? 0 : clock.nWorkerReads + 10;
        EXPECT_TRUE(Await([&] { return pause.RemainingMs() == 0 && clock.nWorkerReads >= nEnoughReads; }));
    }

    /// The next attempt to connect comes after exactly that time. Gives whether it succeeded.
    bool AttemptAfter(uint32_t dwMs)
    {
        // Lets the worker finish its last attempt, so that its wait begins at the present tick.
        Settle();
        host.log.lines.clear();
        // Stops one millisecond short. A log line now would mean that the attempt came too early.
        clock.Advance(dwMs - 1);
        Settle();
        EXPECT_EQ(host.log.lines.size(), 0u) << "too early";
        clock.Advance(1);
        // The attempt is logged whether it succeeds or not, so the first new line tells both that
        // it took place and how it ended.
        return Await([&] { return !host.log.lines.empty(); }) && host.log.lines[0].ends_with("(632): 重连成功");
    }

    /// Connected, with the request for package 2 unanswered.
    void StartHeld()
    {
        pProcess->bHoldsRequests = true;
        Start();
        // The first attempt comes ten seconds after the start.
        ASSERT_TRUE(AttemptAfter(10000));
        ASSERT_EQ(NextRequest(), 2);
    }

    CBytes NextPacket(int32_t nId)
    {
        // The first four bytes of a packet are its id.
        const auto hasId = [&](const CBytes& packet) { return ReadLE<int32_t>(packet.data()) == nId; };
        const bool bCame = Await([&] {
            // Packets of other kinds are kept for later calls, so a test may ask for them in a
            // different order than they came.
            std::ranges::move(pProcess->packets.Take(), std::back_inserter(packets));
            return std::ranges::any_of(packets, hasId);
        });
        if (!bCame)
            return CBytes().Fill(12);
        const auto found = std::ranges::find_if(packets, hasId);
        CBytes packet = *found;
        packets.erase(found);
        return packet;
    }

    // The package number follows the head of 8 bytes, which holds the id and the length.
    int32_t NextRequest() { return ReadLE<int32_t>(&NextPacket(9529)[8]); }

    bool IsAnythingRequested()
    {
        Settle();
        // Looks at packets that have newly arrived. Those put aside by NextPacket do not count.
        return std::ranges::any_of(pProcess->packets.Take(),
                                   [](const CBytes& p) { return ReadLE<int32_t>(p.data()) == 9529; });
    }

    /// Returns once the module has handled the bytes. Those of `last` end the same write.
    void Say(const CBytes& bytes, const CBytes& last = {})
    {
        // Each mark is new, so an older text in the tips line cannot be mistaken for it.
        const std::string strMark = Format("#%d", ++nMarks);
        // Packets are handled in order. Once the mark shows in the tips line, the bytes before it
        // have been dealt with too.
        pProcess->Say(CBytes(bytes).Raw(CDownloadProcess::Report(0, 3, 0, 0, strMark)).Raw(last));
        ASSERT_TRUE(Await([&] { return tipsLine.Text().ends_with(strMark); }));
    }

    void ExpectToFinish()
    {
        // The process answers from here on, and the remaining packages come in by themselves.
        pProcess->bHoldsRequests = false;
        EXPECT_TRUE(Await([&] { return !pDownload->IsDownloadEnabled(); }));
        EXPECT_EQ(platform::ReadWholeFile("mapalready"), "4\r\n");
    }

    void TearDown() override
    {
        // The base class stops the module first. What is still mounted or registered after that
        // was not given back.
        CRealTimeHostTest::TearDown();
        EXPECT_TRUE(host.files.mountItems.empty());
        EXPECT_TRUE(ui.functions.empty());
    }

    stWatchedClock clock;
    bool bWorkerStopped = false;
    const std::string strFolder = platform::WorkingDirectory();
    // The module finds the packages from the program's folder, so this leads it to the test's
    // directory.
    platform::TSubstitute<std::string()> program{platform::ProgramPath, [this] { return strFolder + "\\orbgame.exe"; }};
    std::unique_ptr<CDownloadProcess> pProcess = std::make_unique<CDownloadProcess>();
    // Read from the process built just above, so the order of these members matters. The number is
    // kept for starting a new process on the same port.
    const uint16_t nPort = pProcess->Port();
    CControl& tipsLine = ui.Control("UI.gameui.ClientDowntips");
    IClientDownload* pDownload = nullptr;
    std::vector<CBytes> packets;
    int nMarks = 0;
};

TEST_F(Download, MissingPackagesAreFetchedMountedAndAnnounced)
{
    host.playCore.nRoundTripMs = 80;
    pProcess->bHoldsRequests = true;
    Start();
    // The first message names map 1 as the one map that is ready.
    EXPECT_EQ(host.net.sent.at(0).Body(7), Hex("01 01000000 0100"));
    EXPECT_FALSE(pDownload->IsMapReady(21, true));
    EXPECT_EQ(Lua("lua_ClientDown_IsSafeMapID(1), lua_ClientDown_IsSafeMapID(31), lua_ClientDown_IsSafeMapID(77)"),
              "1, 0, 1");

    ASSERT_TRUE(AttemptAfter(10000));
    // The length 0x1008 is 4104 and counts what follows the head. The list has three packages, and
    // the rest of its fixed space is zero.
    EXPECT_EQ(NextPacket(9528), Hex("38250000 08100000 00000000 03000000 01000000 02000000 03000000 00*4084"));
    EXPECT_EQ(NextPacket(9529), Hex("39250000 08010000 02000000").Text(strFolder, 260));
    host.Frame(5000);
    // The keep-alive carries the present ticks and the round trip set above.
    EXPECT_EQ(NextPacket(9527), Hex("37250000 08000000").U32(platform::Ticks()).I32(80));
    pDownload->Command(6, 7);
    EXPECT_EQ(NextPacket(9527).at(12), 7);

    ExpectToFinish();
    EXPECT_EQ(host.files.calls.Take(), (Texts{"MountPackage " + strFolder + "/ResPackage/2.pkg",
                                              "MountPackage " + strFolder + "/ResPackage/3.pkg"}));
    EXPECT_EQ(host.navi.calls.Take(), (Texts{"AddMap 21", "AddMap 22", "AddMap 31"}));
    // With one package there from the start, the second makes two of three, hence 66.67.
    EXPECT_EQ(host.hintCenter.tips.Take(), (Texts{"53108: 雪岭 66.67", "53109: 雪岭", "53109: 大漠", "53112"}));
    EXPECT_EQ(host.TakeEvents(), (Texts{"send 3500:126(3, 21)", "send 3500:126(3, 31)", "send 3500:126(1, 1)",
                                        "send 3500:126(4, 300)", "send 3500:126(2, 4)"}));
    // Maps 21 and 22 (0x15 and 0x16) have joined map 1. When nothing is missing any more, the last
    // message is all zeros.
    EXPECT_EQ(host.net.sent.at(1).Body(11), Hex("01 03000000 0100 1500 1600"));
    EXPECT_EQ(host.net.sent.at(2).Body(5), Hex("00 00000000"));
    EXPECT_TRUE(tipsLine.Has(UIP_VISIBLE));
}

TEST_F(Download, ItOnlyRunsInAReducedClientThatLacksSomething)
{
    const struct {
        const char* pszFile;
        const char* pszContent; ///< null: missing
        size_t nMessages;
        bool bMarked;
    } CASES[] = {
        {"resdl.cfg", "[ClientDown]\nRedVersion=2", 1, false},
        {"PkgToMap.txt", nullptr, 2, false},
        {"ResPackage\\ResPackage.cfg", "1.pkg\n 2.PKG x\n3.pkg", 2, true},
        {"mapalready", "", 1, true},
    };
    // The client is installed afresh for each row, because a run may change its files.
    for (const auto& row : CASES) {
        InstallReducedClient(host, "resdl.cfg", nPort);
        row.pszContent ? platform::WriteWholeFile(row.pszFile, row.pszContent) : platform::RemoveFile(row.pszFile);
        Start();
        EXPECT_TRUE(pDownload->IsMapReady(31, true)) << row.pszFile;
        // Five zero bytes tell the server that no map is held back, in each of these four cases.
        EXPECT_EQ(host.net.LastBody(159, 5), Hex("00*5")) << row.pszFile;
        EXPECT_EQ(host.net.sent.Take().size(), row.nMessages) << row.pszFile;
        EXPECT_EQ(platform::PathExists("mapalready"), row.bMarked) << row.pszFile;
        host.Stop();
    }
}

TEST_F(Download, ThePackageFileIsReadForWhatItHolds)
{
    // Lines without a map or with a number that is negative or no number are passed over. Package
    // 7 comes twice, and the maps of both lines count, so 103 is missing as well.
    std::string strFile = "4 short 1\n-5 a 1 50\nx a 1 60\n7 a 3 101 0 102\n7 again 3 103\n1 big 1";
    for (int nMap = 1000; nMap < 1600; ++nMap)
        strFile += Format(" %d", nMap);
    for (int nPackage = 2000; nPackage < 3100; ++nPackage)
        strFile += Format("\n%d a 1 0", nPackage);
    platform::WriteWholeFile("PkgToMap.txt", strFile);
    host.resources.tables[12].AddRow(CBytes().I32(9).At(39).U16(103));
    pProcess->bHoldsRequests = true;
    Start();

    // The message holds at most 512 maps (0x200), although package 1 has 600. The first is 1000,
    // or 0x3e8.
    EXPECT_EQ(host.net.LastBody(159, 7), Hex("01 00020000 e803"));
    EXPECT_TRUE(pDownload->IsMapReady(50, false) && pDownload->IsMapReady(60, false) &&
                pDownload->IsLinkTargetReady(8));
    EXPECT_FALSE(pDownload->IsMapReady(102, false) || pDownload->IsLinkTargetReady(9));
    ASSERT_TRUE(AttemptAfter(10000));
    // The list stops at 1024 packages (0x400) and keeps the order of the file: 7, 1, 2000.
    EXPECT_EQ(BytesAt(&NextPacket(9528)[12], 16), Hex("00040000 07000000 01000000 d0070000"));
    EXPECT_EQ(NextRequest(), 7);
    Say(CDownloadProcess::Report(7, 2));
    // Package 1 is already there, so 2000 follows 7.
    EXPECT_EQ(NextRequest(), 2000);
}

TEST_F(Download, AProcessThatStartsLateIsFoundOnALaterPort)
{
    // Port1 is 65536 too high. Cut to 16 bits, it would wrongly name the port of the process.
    platform::WriteWholeFile("resdl.cfg",
                             Format("[ClientDown]\nRedVersion=1\nPort1=%d\nPort2=%d", nPort + 65536, nPort));
    pProcess.reset();
    Start();
    // The wait grows by two seconds after each attempt.
    EXPECT_FALSE(AttemptAfter(10000));
    EXPECT_FALSE(AttemptAfter(12000));
    pProcess = std::make_unique<CDownloadProcess>(nPort);
    EXPECT_TRUE(AttemptAfter(14000));
    ExpectToFinish();
}

TEST_F(Download, AProcessThatDiesMidPackageIsMissedAfterAMinute)
{
    StartHeld();
    Say(CDownloadProcess::Report(2, 1, 5000, 100));
    // Six bytes are less than a head. They must not be joined to the first bytes of the next
    // connection.
    pProcess->Say(Hex("39250000 1000"));
    Settle();
    pProcess.reset();
    pProcess = std::make_unique<CDownloadProcess>(nPort);
    // Exactly 60 seconds of silence are still allowed, and one millisecond more ends the
    // connection.
    clock.Advance(60000);
    Settle();
    clock.Advance(1);
    EXPECT_TRUE(AttemptAfter(12000));
    ExpectToFinish();
}

TEST_F(Download, KeepAlivesHoldTheConnectionUntilTheProcessFallsSilent)
{
    StartHeld();
    // Three steps make 150 seconds, more than the limit, but no single gap reaches 60.
    for (int i = 0; i < 3; ++i) {
        clock.Advance(50000);
        Say({}, CDownloadProcess::Packet(9527, {})); // a bare head, with nothing after it
        Settle();
    }
    // A length that can never be, after which nothing more is heard.
    pProcess->Say(Hex("37250000 ffffffff").Raw(CDownloadProcess::Report(2, 2)).Fill(40000));
    Settle();
    // The stream cannot be trusted after such a length, so the completed package behind it is not
    // mounted. The connection stays open until the silence is noticed.
    EXPECT_EQ(pProcess->nConnections, 1);
    EXPECT_EQ(host.files.calls.size(), 0u);
    clock.Advance(60001);
    EXPECT_TRUE(AttemptAfter(12000));
    ExpectToFinish();
}

TEST_F(Download, PacketsMayComeAByteAtATimeOrAllAtOnce)
{
    StartHeld();
    CBytes burst;
    for (int32_t nProgress = 1; nProgress <= 100; ++nProgress)
        burst.Raw(CDownloadProcess::Report(2, 1, nProgress * 50, 9)).Raw(CDownloadProcess::Packet(9530, {}));
    Say(burst);
    // Progress comes in hundredths of a percent, so 5000 is half a package. With one of three
    // packages present, (1 + 0.5) / 3 gives 50.00%.
    EXPECT_EQ(tipsLine.Text(), "/C34总资源下载进度：50.00%/C00  #1");
    pProcess->bTrickles = true;
    ExpectToFinish();
}

TEST_F(Download, AConnectionIsReportedAlthoughTheRingWasFull)
{
    // While the game is in a different state nobody empties the ring, and 20 reports are more than
    // it can hold. The worker then loses its connection and makes a new one.
    StartHeld();
    for (int i = 0; i < 20; ++i)
        pProcess->Say(CDownloadProcess::Report(2, 1, i));
    host.SetStateName("elsewhere"); // the module stops listening
    Settle();
    clock.Advance(60001);
    Settle();
    clock.Advance(12000);
    Settle();
    host.SetStateName("STATEGAME2");
    // The first list belongs to the connection made in StartHeld. The second proves that the frame
    // learnt of the new one.
    NextPacket(9528);
    EXPECT_EQ(NextPacket(9528).size(), 4112u);
    ExpectToFinish();
}

TEST_F(Download, APauseHoldsTheQueueWithOrWithoutACurrentPackage)
{
    StartHeld();
    // This report holds the queue for 50 seconds, after which the same package is asked for again.
    Say(CDownloadProcess::Report(2, 4));
    host.Frame(49999);
    EXPECT_FALSE(IsAnythingRequested());
    host.Frame(1);
    EXPECT_EQ(NextRequest(), 2);

    // Now no package is current, and the pause of 3 seconds has to hold the next request all the
    // same.
    pDownload->ClearProgress();
    pDownload->Command(5, 3000);
    host.Frame(2999);
    EXPECT_FALSE(IsAnythingRequested());
    host.Frame(1);
    ExpectToFinish();
}

TEST_F(Download, ALostRequestAndAFailedMountAreAskedForAgain)
{
    StartHeld();
    // In the first round the request stays unanswered. In the second the package arrives, but
    // mounting it is refused. Both lead to a new request after 30 seconds.
    for (const bool bFinishes : {false, true}) {
        host.files.bRefusesMounts = true;
        Say(bFinishes ? CDownloadProcess::Report(2, 2) : CBytes());
        host.Frame(29999);
        EXPECT_FALSE(IsAnythingRequested());
        host.Frame(1);
        EXPECT_EQ(NextRequest(), 2);
    }
    host.files.bRefusesMounts = false;
    ExpectToFinish();
}

TEST_F(Download, APackageIsMountedOnceAndReleasedAtTheStop)
{
    StartHeld();
    host.files.bPackagesReady = false;
    // The package is reported twice while its mount is still pending, and must not be mounted a
    // second time.
    Say(CDownloadProcess::Report(2, 2).Raw(CDownloadProcess::Report(2, 2)));
    // Longer than the 30 seconds after which a lost request is repeated, since a pending mount is
    // not a lost one.
    host.Frame(40000);
    EXPECT_FALSE(IsAnythingRequested());
    EXPECT_EQ(host.files.mountItems.size(), 1u);
}

TEST_F(Download, AFrameInsideTheLastTipRequestsNothing)
{
    // The tip calls back into the module in the middle of its own update, at a point where the
    // last package is just being finished.
    host.hintCenter.onTip = [this] { pDownload->Update(0); };
    StartHeld();
    ExpectToFinish();
}

TEST_F(Download, AStopInsideATipDoesNotTellTheServerThatAllIsThere)
{
    StartHeld();
    // Here the tip stops the module, so the code after it must notice and not send the final
    // message, which begins with 00.
    host.hintCenter.onTip = [this] { host.Stop(); };
    pProcess->bHoldsRequests = false;
    EXPECT_TRUE(Await([&] { return !pDownload->IsDownloadEnabled(); }));
    EXPECT_EQ(host.net.LastBody(159, 1), Hex("01"));
}

TEST_F(Download, ItFinishesWithNothingButTheTablesAndTheFiles)
{
    for (const std::string& name : host.StandInNames()) {
        // The tables and the file system are what the download cannot do without.
        if (name != "ResourceMgr" && name != "VFile")
            host.LeaveOut(name);
    }
    StartHeld();
    EXPECT_FALSE(pDownload->IsMapReady(21, true));
    host.Frame(5000);
    ExpectToFinish();
}

TEST_F(Download, ASlowDownloadIsMentionedEveryTwoMinutes)
{
    StartHeld();
    // The reports come at 0, 59, 118 and 120 seconds, and the first and the last give a tip. The
    // steps stay below 60 seconds, or the connection would be given up.
    for (const uint32_t dwMs : {0, 59000, 59000, 2000}) {
        clock.Advance(dwMs);
        Say(CDownloadProcess::Packet(9527, {}).Raw(CDownloadProcess::Report(0, 1, -1, 4)));
    }
    EXPECT_EQ(host.hintCenter.tips.Take(), (Texts{"53114: 4", "53114: 4"}));

    // A text of 512 characters is cut to 511. The unknown progress of -1 leaves the line at one
    // package of three, 33.33%.
    pProcess->Say(CDownloadProcess::Report(0, 3, 0, 0, std::string(512, 'x')));
    EXPECT_TRUE(Await([&] { return tipsLine.Text() == "/C27总资源下载进度：33.33%/C00  " + std::string(511, 'x'); }));
}

TEST_F(Download, TheWorkerCanBeStoppedAndStartedAgain)
{
    platform::WriteWholeFile("#trc#80917", "");
    StartHeld();
    // Settle has to know that the worker stands still, as it would otherwise wait for reads that
    // do not come.
    bWorkerStopped = pDownload->Command(1, 0);
    EXPECT_FALSE(IsAnythingRequested());
    bWorkerStopped = !pDownload->Command(2, 0);
    EXPECT_TRUE(AttemptAfter(12000));
    ExpectToFinish();

    // The statistics of the ring are looked for after the module is unloaded.
    host.Unload();
    EXPECT_TRUE(platform::ReadLines("ringbuf.txt").value().at(1).starts_with("buffersize = 8 ; maxusesize = "));
}

// Checks the ring between the worker and the frame by itself. One of its 8 places stays free, and
// a push into a full ring gives a negative number.
TEST(PacketRing, HoldsSevenAndLosesNothingBetweenThreads)
{
    TRingBuffer<int32_t, 8> ring;
    int32_t nPushed = 0;
    while (ring.Push(nPushed) >= 0)
        ++nPushed;
    EXPECT_EQ(nPushed, 7);

    constexpr int32_t COUNT = 2000;
    // Goes on from 7 with the ring still full. Until the join, nPushed belongs to this thread
    // alone.
    std::thread producer([&] {
        while (nPushed < COUNT)
            ring.Push(nPushed) >= 0 ? void(++nPushed) : std::this_thread::yield();
    });
    // The pop comes after the body, so the front item stays in its place while it is compared.
    for (int32_t nExpected = 0; nExpected < COUNT; ring.Pop()) {
        while (!ring.Front())
            std::this_thread::yield();
        EXPECT_EQ(*ring.Front(), nExpected++);
    }
    producer.join();
    EXPECT_EQ(ring.Front(), nullptr);
}

} // namespace
