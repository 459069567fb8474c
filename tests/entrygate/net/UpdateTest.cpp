/*
 * Runs the client's update check against scripted peers and follows it from update.cfg through the
 * request and the converted reply to the hand-over through shared memory. Query points update.cfg
 * at one peer and asks it; the answer stays in the record behind GetUpdateInfo, where later steps
 * of the same test read it. The fixture replaces the clock and the name lookup, so long waits pass
 * at once and the servers tried can be listed.
 */
#include "entrygate/net/ShareMem.h"
#include "entrygate/net/UpdateCheck.h"
#include "entrygate/net/Updater.h"
#include "kernel/Text.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "standin/peers/Install.h"
#include "standin/peers/Socks4Proxy.h"
#include "standin/peers/UpdateServer.h"
#include "tests/entrygate/net/UpdaterTurn.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace std::chrono_literals;

namespace {

// Ends just before the entry count: the number 0x65, high byte first, and 208 zeros make 212
// bytes. A test appends the count and then 8 bytes for each entry.
constexpr const char* LIST_HEAD = "00000065 00*208";

class Update : public testing::Test {
protected:
    int32_t Query(const stPeerScript& script, StepLimit limit = PEER_PATIENCE)
    {
        const CScriptedPeer server(script);
        platform::WriteWholeFile("update.cfg", "host0=" + server.Address());
        return QueryUpdateServer(0, limit);
    }

    // Compares raw memory, so byte order and unused entries count too. The 1240 bytes are a head
    // of 212, a count of 4 and room for 128 entries of 8.
    static CBytes InfoBytes() { return BytesAt(&GetUpdateInfo(), 1240); }

    std::vector<std::string> namesAsked;
    // Optional, so that a test that starts a real updater can drop it and wait in real time.
    std::optional<CFakeClock> clock{std::in_place};
    // "here" gives the loopback address, a numeric address gives itself, and other names fail.
    platform::TSubstitute<std::optional<platform::Ipv4>(std::string_view)> resolver{
        platform::ResolveHost, [this](std::string_view name) {
            namesAsked.emplace_back(name);
            return name == "here" ? platform::LOOPBACK : platform::ParseAddress(name);
        }};
};

TEST_F(Update, ReadsItsConfiguration)
{
    stUpdateConfig config;
    EXPECT_EQ(QueryUpdateServer(0), -1);
    // No line here yields a server: host200 is past the last index, 199, host1 is empty and junk
    // has no value. The load therefore fails, yet it still fills in the version, with the blanks
    // around it removed.
    platform::WriteWholeFile("update.cfg", " ver = 1.2.3 \r\nport=80\nhost200=late\nhost1=\njunk\n");
    EXPECT_EQ(LoadUpdateConfig(config), -1);
    EXPECT_EQ(config.strVersion, "1.2.3");
    EXPECT_EQ(config.nVersion, 0x01020300u);
    platform::AppendToFile("update.cfg", "host199=last:81");
    EXPECT_EQ(LoadUpdateConfig(config), 1);
    EXPECT_EQ(config.servers, std::vector<std::string>{"last:81"});
    EXPECT_EQ(config.nPort, 80);
    // Each part fills one byte from the top. The x counts as 0 but keeps its place, and the fifth
    // part is dropped, which gives FF 00 00 04.
    EXPECT_EQ(ParseVersion("255.0.x.4.5"), 0xFF000004u);
}

TEST_F(Update, AsksThroughAProxyAndComparesVersions)
{
    CUpdateServer server(0x01020305);
    CSocks4Proxy proxy;
    proxy.Install();
    server.Install("1.2.3.4");
    ASSERT_EQ(QueryUpdateServer(7), 1);
    // The request is five numbers of four bytes, high byte first, beginning with the own version
    // and the argument 7. Its 20 bytes are what the scripted steps elsewhere name before their
    // reply.
    EXPECT_EQ(server.requests.Take(), std::vector(1, Hex("01020304 00000007 00002710 00000001 00000000")));
    EXPECT_EQ(proxy.tunnels.Take(), std::vector{server.Endpoint().nPort});
    EXPECT_TRUE(IsNewerVersionOffered());
    server.Install("1.2.3.5");
    ASSERT_EQ(QueryUpdateServer(7), 1);
    EXPECT_FALSE(IsNewerVersionOffered());
}

TEST_F(Update, ConvertsAReplyThatComesAByteAtATime)
{
    // The sixth number, 2, is the length of the first text, so 'aa' is kept and ended there. The
    // second text has ffffffff as its length and is ended in its last byte, the 80th. The record
    // for "here:99" replaces the first address and port with loopback and 0x21; the port in the
    // name is not used.
    const CBytes reply = Hex("00000065 00000001 00000002 00000003 00000004 00000002 61*80 ffffffff 62*80 "
                             "0a000001 00000011 0a000002 00000012 0a000003 00000013"
                             "00000003 000003e9 00000005 00000007 00000006 000003e9 00000008"
                             "00000001 'here:99' 00*73 00000021 00000000 'here' 00*76 00000022 00000001 78*80 00000023"
                             "00000001 'the second record is cut short'");
    ASSERT_EQ(Query({.steps = {{20, reply}}, .bTrickles = true}), 1);
    EXPECT_EQ(InfoBytes(), Hex("65000000 01000000 02000000 03000000 04000000 02000000 'aa' 00 61*77 ffffffff 62*79 00"
                               "7f000001 21000000 0a000002 12000000 0a000003 13000000"
                               "03000000 e9030000 05000000 07000000 06000000 e9030000 08000000")
                               .PadTo(1240));
}

TEST_F(Update, TakesFromNoEntriesTo128)
{
    EXPECT_EQ(Query({{{20, Hex(LIST_HEAD).BigEndian32(0)}}}), 1);
    EXPECT_EQ(Query({{{20, Hex(LIST_HEAD).BigEndian32(128).Fill(1024)}}}), 1);
    // All 1032 bytes for 129 entries arrive, so the count alone causes the failure. The record is
    // zero afterwards, although the query before had stored 0x65 in it.
    EXPECT_EQ(Query({{{20, Hex(LIST_HEAD).BigEndian32(129).Fill(1032)}}}), -1);
    EXPECT_EQ(InfoBytes(), Hex("00*1240"));
}

TEST_F(Update, ASilentOrShortServerFails)
{
    EXPECT_EQ(Query({.bStaysOpen = true}, 50ms), -1);
    // Each reply stops short at another place: one byte before the end of the head, before the
    // count, and one byte before the end of two entries.
    for (const CBytes& reply : {Hex("00*211"), Hex(LIST_HEAD), Hex(LIST_HEAD).BigEndian32(2).Fill(15)})
        EXPECT_EQ(Query({{{20, reply}}}), -1);
}

TEST_F(Update, MakesFivePassesInOneShuffledOrder)
{
    platform::WriteWholeFile("update.cfg", "host0=a\nhost1=b\nhost2=c\n");
    std::set<std::string> firstAsked;
    for (int i = 0; i < 20; ++i) {
        const uint32_t nStart = platform::Ticks();
        EXPECT_EQ(QueryUpdateServer(0), -1);
        // Five passes over three servers make 15 attempts, with 4 seconds between two attempts and
        // none after the last.
        EXPECT_EQ(platform::Ticks() - nStart, 14 * 4000u);
        const auto names = std::exchange(namesAsked, {});
        ASSERT_EQ(names.size(), 15u);
        EXPECT_EQ(std::set(names.begin(), names.begin() + 3).size(), 3u);
        // Compares each name with the one three places earlier, so every pass must repeat the
        // order of the first.
        EXPECT_TRUE(std::equal(names.begin() + 3, names.end(), names.begin()));
        firstAsked.insert(names[0]);
    }
    EXPECT_EQ(firstAsked.size(), 3u);
}

TEST_F(Update, OneServersPortDoesNotCarryOverToTheNext)
{
    const CScriptedPeer broken{stPeerScript{}};
    const CUpdateServer working(1);
    // host1 has no port of its own and needs the one from the port line, even when host0, which
    // brings its own, was tried just before.
    platform::WriteWholeFile(
        "update.cfg", Format("port=%d\nhost0=%s\nhost1=here\n", working.Endpoint().nPort, broken.Address().c_str()));
    for (int i = 0; i < 20; ++i) {
        // A query that succeeds at once need not sleep, so the fake clock would otherwise show the
        // same time in each round.
        clock->Advance(1);
        ASSERT_EQ(QueryUpdateServer(0), 1);
    }
    EXPECT_GT(clock->SleepCount(), 0);
}

#ifdef _WIN32
TEST_F(Update, SendsTheProgramsFileVersion)
{
    InstallProgram("crashprobe", "."); // 1.2.3.4
    std::filesystem::rename("crashprobe.exe", "orbgame.exe");
    // Here the parts are joined in decimal, 1 * 100000000 + 2 * 1000000 + 3 * 1000 + 4, and not as
    // bytes as in ParseVersion.
    EXPECT_EQ(FileVersionNumber(), 102003004u);
}
#endif

TEST_F(Update, HandsOverToTheUpdaterOrStaysRunning)
{
    const CUpdaterTurn turn;
    std::vector<uint32_t> exitCodes;
    // A successful hand-over ends the process, which would be the test itself.
    const platform::TSubstitute end(platform::EndProcess, [&](uint32_t nCode) { exitCodes.push_back(nCode); });
    ASSERT_EQ(Query({{{20, Hex("00000064 11*208")}}}), 1);
    EXPECT_EQ(HandOverToUpdater(nullptr), UpdaterOutcome::NotStarted);
    {
        const CFakeDesktop desktop;
        // Reports a start for exactly this command line but runs nothing, so the hand-over waits
        // its full 60 seconds for an answer and the program stays running. The window handle is
        // written in decimal.
        const platform::TSubstitute deaf(platform::StartProgram, [](const std::string& command, const std::string&) {
            return command == "patchrun\\patchrun.exe /u zoneupdate /webclient 4660";
        });
        const uint32_t nStart = platform::Ticks();
        EXPECT_EQ(HandOverToUpdater(reinterpret_cast<void*>(4660)), UpdaterOutcome::NoAnswer);
        EXPECT_EQ(platform::Ticks() - nStart, 60000u);
        EXPECT_TRUE(exitCodes.empty());
    }
    clock.reset();
    InstallUpdater();
    EXPECT_EQ(HandOverToUpdater(nullptr), UpdaterOutcome::TookOver);
    EXPECT_EQ(CBytes().Text(AwaitUpdaterReport()), CBytes().Text("/u zoneupdate\n1 2 3\n").Raw(InfoBytes()));
    EXPECT_EQ(exitCodes, std::vector{0u});
}

TEST(ShareMem, AnOlderUpdaterGetsTheSmallLayout)
{
    const std::string name = "small" + std::to_string(platform::CurrentProcessId());
    CShareMem memory;
    EXPECT_FALSE(memory.SetState(1) || memory.WriteUpdateInfo({}));
    ASSERT_TRUE(memory.OpenForVersion(149, name) && memory.OpenForVersion(150, name));
    ASSERT_TRUE(memory.WriteUpdateInfo({.nCode = 0x65}) && memory.SetState(9));
    // The state is the first byte and the record starts at offset 954; with its 1240 bytes that
    // makes 2194.
    EXPECT_EQ(BytesAt(platform::CSharedMemory(name, 2194).Data(), 2194), Hex("09 00*953 65 00*1239"));
    memory.Unmap();
    EXPECT_EQ(memory.GetState(), 0);
}

} // namespace
