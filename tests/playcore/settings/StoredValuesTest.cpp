/*
 * Covers two stores of numbers: a role file of key=value lines, and ini files found relative to
 * the program. The role tests write a file, go through the core or Lua, and compare the whole text
 * afterwards. The profile tests replace the program's path, so that relative names resolve below a
 * game folder inside the working directory.
 */
#include "playcore/Utility.h"
#include "tests/playcore/InGameTest.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

constexpr char ROLE_FILE[] = "RoleConfig.txt";

using RoleConfig = CInGameTest;

TEST_F(RoleConfig, AMissingFileIsCreatedEmpty)
{
    EXPECT_EQ(pCore->GetRoleConfig("a"), 0);
    EXPECT_EQ(FileText(ROLE_FILE), "");
    // The %s key must be taken literally, and -7.9 loses its fraction towards zero.
    EXPECT_EQ(Lua("lua_SetRoleConfig('%s', -7.9), lua_GetRoleConfig('%s'), lua_GetRoleConfig()"), "nil, -7, 0");
}

TEST_F(RoleConfig, ASetKeepsKeysThatWereNeverReadAndChangesEveryDuplicate)
{
    platform::WriteWholeFile(ROLE_FILE, "a=1\n" + std::string(999, 'x') + "\nb = 2x\na=3");
    EXPECT_TRUE(pCore->SetRoleConfig("c", 4));
    // The first of two equal keys wins, so a is 1. Case counts, and so does the blank before the
    // equals sign: the key is "b " and its value is read as 2.
    EXPECT_EQ(Lua("local get = lua_GetRoleConfig return get('a'), get('A'), get('b'), get('b ')"), "1, 0, 0, 2");
    EXPECT_TRUE(pCore->SetRoleConfig("a", 5));
    // Setting a changes both of its lines. The rewrite drops the long line without an equals sign
    // and reduces " 2x" to the number that was read.
    EXPECT_EQ(FileText(ROLE_FILE), "a=5\nb =2\na=5\nc=4\n");
}

TEST_F(RoleConfig, KeysThatWouldNotReadBackAreRefusedOrCut)
{
    for (const char* pszKey : {"a=b", "a\nb", "a\r"})
        EXPECT_FALSE(pCore->SetRoleConfig(pszKey, 1));
    const std::string strLong(300, 'k');
    // Both calls cut the 300 characters to the same 255, so the second finds the first one's line
    // instead of adding another.
    EXPECT_TRUE(pCore->SetRoleConfig(strLong.c_str(), 1) && pCore->SetRoleConfig(strLong.c_str(), 2));
    EXPECT_EQ(pCore->GetRoleConfig(strLong.c_str()), 2);
    EXPECT_EQ(FileText(ROLE_FILE), std::string(255, 'k') + "=2\n");
}

TEST_F(RoleConfig, AFailedWriteLeavesTheOldFile)
{
    pCore->SetRoleConfig("a", 1);
    // A directory under the draft's name makes writing the draft fail. The real file is replaced
    // only after a complete draft, so it keeps a=1.
    platform::MakeDirectory(ROLE_FILE + platform::DraftSuffix());
    EXPECT_FALSE(pCore->SetRoleConfig("a", 2));
    EXPECT_EQ(FileText(ROLE_FILE), "a=1\n");
}

#ifndef _WIN32
TEST_F(RoleConfig, AProcessKilledWhileWritingLeavesTheOldFile)
{
    pCore->SetRoleConfig("first", 1);
    // Runs in the child process of EXPECT_EXIT, so the limits do not touch the test itself.
    // Writing past four bytes raises SIGXFSZ, which kills the process in mid-write, and the core
    // limit of 0 prevents a dump.
    const auto dieHalfWay = [&] {
        const rlimit noCore{0, 0};
        const rlimit fourBytes{4, 4};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fourBytes);
        pCore->SetRoleConfig("second", 2);
    };
    EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(FileText(ROLE_FILE), "first=1\n");
}
#endif

class Profiles : public CInGameTest {
protected:
    Profiles() { platform::MakeDirectories("game\\ui"); }

    // Must stay declared before program, whose function reads it.
    const std::string strGame = platform::WorkingDirectory() + "\\game";
    platform::TSubstitute<std::string()> program{platform::ProgramPath, [&] { return strGame + "\\orbgame.exe"; }};
};

TEST_F(Profiles, PathsStartBesideTheExecutableAndAreNeverCut)
{
    const auto resolved = [](const std::string& strPath) {
        char szOut[CUtility::PATH_SIZE];
        return CUtility::ResolvePath(strPath.c_str(), szOut) ? std::string(szOut) : "refused";
    };
    // Folder, backslash and name make 259 characters, which leaves room for the closing zero in
    // 260. One more character is refused rather than cut.
    const std::string strLongest(258 - strGame.size(), 'x');
    EXPECT_EQ(resolved(strLongest), strGame + '\\' + strLongest);
    EXPECT_EQ(resolved(strLongest + 'x'), "refused");
    EXPECT_EQ(resolved("d:a.ini") + resolved("\\a.ini"), "d:a.ini\\a.ini");
    EXPECT_EQ(resolved('\\' + std::string(259, 'x')), "refused");
}

TEST_F(Profiles, AnAbsentKeyAndAFailedWriteAreTold)
{
    platform::WriteWholeFile("game\\a.ini", "[s]\r\nword=abc\r\n");
    int32_t nValue = 9;
    EXPECT_EQ(CUtility::ReadProfileInt("a.ini", "s", "absent", &nValue) + nValue, 9);
    EXPECT_EQ(CUtility::ReadProfileInt("a.ini", "s", "word", &nValue) + nValue, 1);
    // Writing takes the key before the section, while reading takes the section first. That is why
    // the Lua line finds -5 under section s and key k.
    EXPECT_EQ(CUtility::WriteProfileInt("a.ini", "k", "s", -5), 1);
    EXPECT_EQ(CUtility::WriteProfileInt("nowhere\\a.ini", "k", "s", -5), 0);
    EXPECT_EQ(Lua("lua_ReadProfileInt('a.ini', 's', 'k'), lua_ReadProfileInt('a.ini', 'k', 's')"), "-5, 0");
}

TEST_F(Profiles, ScriptsStayInsideTheGamesFolder)
{
    platform::WriteWholeFile("outside.ini", "[s]\r\nk=1\r\n");
    const auto writeAndRead = [&](const std::string& strFile) {
        const std::string strArguments = "'" + Escaped(strFile) + "', 's', 'k'";
        return Lua("lua_WriteProfileInt(" + strArguments + ", 2) return lua_ReadProfileInt(" + strArguments + ")");
    };
    EXPECT_EQ(writeAndRead("ui\\a.ini") + writeAndRead(strGame + "\\b.ini"), "22");
    // These leave the folder through dots, forward slashes or a full path. The last one, game.ini
    // beside the folder, merely begins with the same text, so comparing prefixes without a
    // separator would let it in.
    for (const std::string& strFile : Texts{"..\\outside.ini", "ui/../../outside.ini", strGame + "\\..\\outside.ini",
                                            platform::WorkingDirectory() + "\\outside.ini", strGame + ".ini"})
        EXPECT_EQ(writeAndRead(strFile), "0") << strFile;
    EXPECT_EQ(FileText("outside.ini"), "[s]\nk=1\n");
}

} // namespace
