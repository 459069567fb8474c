/*
 * Tests the packing of a crash archive, the reading of the client's version and, on Windows, the
 * handling of real crashes. The archive tests call the packing functions directly and open the
 * results with unzip, passing everything through files in the current directory. The RealCrash
 * tests start a probe program that crashes on purpose, then check its exit code and the files left
 * behind: the block, the list of reports and the zip.
 */
#include "entrygate/crash/CrashArchive.h"
#include "entrygate/crash/CrashGuard.h"
#include "kernel/Wire.h"
#include "platform/Files.h"
#include "platform/WideText.h"
#include "standin/host/Host.h"
#include "tests/entrygate/net/Shell.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

/// Leaves the archive in "report.zip".
int32_t PackAsReporter(const char16_t* pszDumpPath)
{
    void* pArchive = nullptr;
    uint32_t nSize = 0;
    const int32_t nResult = PackCrashDump(0, 0, 0, pszDumpPath, 0, &pArchive, &nSize, 0);
    platform::WriteWholeFile("report.zip", {static_cast<const char*>(pArchive), nSize});
    // The buffer is the caller's to release, with std::free. On null this does nothing.
    std::free(pArchive);
    return nResult;
}

TEST(CrashArchive, TheLogAndTheDumpReachTheReporterEncrypted)
{
    CHost host;
    host.assertLog.Log("StarvaleLog", "last words");
    SetClientLogHost(&host);
    PackClientLog();
    SetClientLogHost(nullptr);
    // Going through a file keeps the shell from interpreting the password's quotes and other
    // signs.
    platform::WriteWholeFile("password", "~&*((^^+qwd77''5*~~~bk9933h871620VN(b(^xp77^^**ss");
    EXPECT_EQ(RunShell("unzip -p -P \"$(cat password)\" TempDump.dat Client.log"), host.assertLog.GetText());

    // Hangul is not in the game's code page.
    std::filesystem::create_directory(u"\uD55C");
    // The temporary stream is closed at the end of this statement, so the dump is whole before it
    // is packed.
    std::ofstream(std::filesystem::path(u"\uD55C/memory.dmp"), std::ios::binary) << std::string(100'000, 'm');
    ASSERT_EQ(PackAsReporter(u"\uD55C/memory.dmp"), 1);
    EXPECT_EQ(RunShell("unzip -p -P qfz report.zip memory.dmp Client.log"),
              std::string(100'000, 'm') + host.assertLog.GetText());
    EXPECT_NE(RunShell("unzip -t -P other report.zip >/dev/null 2>&1; echo $?"), "0\n");
    for (const char* pszLeftOver : {"TempDump.dat", "Dump.zip", "Client.log"})
        EXPECT_FALSE(platform::PathExists(pszLeftOver));
}

TEST(CrashArchive, PacksWhatThereIs)
{
    platform::MakeDirectory("config");
    platform::WriteWholeFile("config\\modules.ini", "[Crash]\nLogArchivePassword=a\nCrashArchivePassword=b\n");
    // No path, a path to no file, and half a surrogate pair, which is not valid UTF-16. Each must
    // still give an archive, with the log's text alone.
    for (const char16_t* pszDump : {static_cast<const char16_t*>(nullptr), u"missing.dmp", u"\xD800"}) {
        PackClientLog();
        ASSERT_EQ(PackAsReporter(pszDump), 1);
        EXPECT_EQ(RunShell("unzip -p -P b report.zip"), "CLoginMgr Singleton not exist, No Log...");
    }
    // A log archive that is no zip is left out, and the dump still goes in.
    platform::WriteWholeFile("TempDump.dat", "no archive");
    platform::WriteWholeFile("memory.dmp", "m");
    ASSERT_EQ(PackAsReporter(u"memory.dmp"), 1);
    EXPECT_EQ(RunShell("unzip -Z1 report.zip"), "memory.dmp\n");

    // A directory of this name keeps a file Dump.zip from being created, so packing returns 0.
    platform::MakeDirectories("Dump.zip\\in the way");
    EXPECT_EQ(PackAsReporter(nullptr), 0);
    EXPECT_EQ(PackCrashDump(0, 0, 0, nullptr, 0, nullptr, nullptr, 0), 0);
}

TEST(CrashGuard, ReadsTheVersionBesideTheProgram)
{
    const platform::TSubstitute program(platform::ProgramPath, [] { return "game\\orbgame.exe"; });
    EXPECT_EQ(ReadClientVersion(), stClientVersion{});
    platform::MakeDirectory("game");
    // The number splits into 1, 02 and 0345.
    platform::WriteWholeFile("game\\version.ini", "[public]\nRevision=1020345\n");
    EXPECT_EQ(ReadClientVersion(), (stClientVersion{1, 2, 345}));
}

#ifdef _WIN32

constexpr uint32_t ACCESS_VIOLATION = 0xC0000005;
constexpr uint32_t STACK_OVERFLOW = 0xC00000FD;

class RealCrash : public testing::Test {
protected:
    /// The exit code of a process that crashes in that way.
    int Crash(const char* pszWay)
    {
        const int nExitCode = std::system((PROBE + ' ' + pszWay).c_str());
        // If there is no block, the checks compare zeros instead of at() throwing on an empty
        // string.
        block = platform::ReadWholeFile("block.bin").value_or(std::string(2048, '\0'));
        return nExitCode;
    }

    uint32_t Word(size_t nOffset) const { return ReadLE<uint32_t>(&block.at(nOffset)); }
    std::string Wide(size_t nOffset) const
    {
        return platform::FromWide(reinterpret_cast<const char16_t*>(&block.at(nOffset)));
    }

    void ExpectOneReport(uint32_t nExceptionCode) const
    {
        EXPECT_EQ(Word(48), nExceptionCode);
        // The whole file must be one number and a line end, so a second report would fail here.
        EXPECT_EQ(platform::ReadWholeFile("reports.txt"), std::to_string(Word(16)) + '\n');
        EXPECT_EQ(RunShell("unzip -p -P qfz report.zip"), "stand-in dumpStarvaleLog: last words\n");
    }

    const std::string PROBE = (BinDirectory() / "crashprobe.exe").string();
    std::string block;
};

TEST_F(RealCrash, OnTheMainThreadFillsTheBlock)
{
    ASSERT_EQ(Crash("main"), 0x1234);
    ExpectOneReport(ACCESS_VIOLATION);
    EXPECT_EQ(Word(24), Word(20));
    EXPECT_EQ(std::tuple(Word(8), Word(12), Word(28), Word(44), Word(1520)), std::tuple(0u, 0u, 4000u, 2052u, 0x101u));
    EXPECT_TRUE(Word(32) != 0 && Word(40) != 0 && Word(844) != 0);
    // On 32-bit x86 the exception record at 48 is 80 bytes long, so the context begins at 128, and
    // Eip lies 184 bytes into it.
    EXPECT_EQ(Word(128 + 184), Word(48 + 12)) << "the context's Eip is the record's address";
    EXPECT_EQ(Wide(848), (BinDirectory() / "crashguarded.dll").string());
    EXPECT_EQ(Wide(1372), "4000");
    EXPECT_EQ(Word(1492), 1528u);
    const std::string strings[] = {"ZRNT", "Kivo Lumora世界", platform::WorkingDirectory() + "\\patchrun.exe",
                                   "orbgame.exe", PROBE};
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(Wide(Word(1492 + 4 * i)), strings[i]);
    // The first word is where the last string ends: its offset, two bytes for each character and
    // two for the terminator.
    EXPECT_EQ(Word(0), Word(1508) + 2 * PROBE.size() + 2);
}

TEST_F(RealCrash, OnASecondThread)
{
    ASSERT_EQ(Crash("thread"), 0x1234);
    ExpectOneReport(ACCESS_VIOLATION);
    EXPECT_NE(Word(24), Word(20));
}

TEST_F(RealCrash, OnTwoThreadsAtOnce)
{
    ASSERT_EQ(Crash("two"), 0x1234);
    ExpectOneReport(ACCESS_VIOLATION);
}

TEST_F(RealCrash, ByStackOverflow)
{
    ASSERT_EQ(Crash("overflow"), 0x1234);
    ExpectOneReport(STACK_OVERFLOW);
    EXPECT_GT(Word(8) - Word(12), 0x10000u);
}

TEST_F(RealCrash, EndsThoughTheReporterGivesUp)
{
    platform::WriteWholeFile("reporter-gives-up", "");
    EXPECT_EQ(Crash("main"), 0x1234);
    EXPECT_TRUE(platform::PathExists("reports.txt"));
}

TEST_F(RealCrash, NoOtherFilterTakesOverUntilTheLibraryUnloads)
{
    EXPECT_EQ(Crash("replaced"), 0x1234);
    EXPECT_EQ(Crash("rearmed"), 0x1234);
    // The block is the one from the rearmed run, as each call of Crash replaces it. The number
    // stands in it both as an integer and as text.
    EXPECT_EQ(std::pair(Word(28), Wide(1372)), std::pair(123456u, std::string("123456")));
    EXPECT_EQ(Crash("unloaded"), 77);
}

#endif

} // namespace
