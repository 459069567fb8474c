/*
 * Works through the file functions on real files in the working directory, which the tests expect
 * to find empty. Paths go in with either separator and in a different case than on disk, and texts
 * contain two-byte characters whose second byte is a backslash.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

TEST(Files, PathsIgnoreCaseAndTakeEitherSeparator)
{
    ASSERT_TRUE(MakeDirectories(".\\Res\\UI\\"));
    EXPECT_TRUE(MakeDirectories("res/ui"));
    ASSERT_TRUE(WriteWholeFile("res\\ui\\Credit.txt", "abc"));
    EXPECT_TRUE(std::filesystem::exists("Res/UI/Credit.txt"));
    EXPECT_EQ(FileSize(WorkingDirectory() + "\\RES/ui\\credit.TXT"), 3u);

    // A folder is not a file: it has no size and no content to read. A file in the way of a new
    // folder is a failure, and an empty path names nothing.
    EXPECT_FALSE(FileSize("res") || ReadWholeFile("res") || MakeDirectory("res\\ui\\credit.txt") || PathExists(""));
    EXPECT_TRUE(RemoveFile("res/ui/CREDIT.txt"));
    EXPECT_FALSE(PathExists("Res\\UI\\Credit.txt"));
}

TEST(Files, BackslashInsideACharacterSeparatesNothing)
{
    // The backslash after \x81 is part of the file's name. The one before it is the separator.
    const std::string strPath = "任务\\\x81\\.txt";
    EXPECT_EQ(DirectoryOf(strPath), "任务");
    EXPECT_EQ(FileNameOf(strPath), "\x81\\.txt");
    ASSERT_TRUE(MakeDirectory("任务") && WriteWholeFile(strPath, "x"));
    EXPECT_EQ(ReadWholeFile(strPath), "x");
    EXPECT_TRUE(RemoveFile(strPath));
}

TEST(Files, RewriteIsWholeOrNothingAndLeavesNoDraft)
{
    // Zero bytes, both kinds of line end and 0x1A would show a write or read in text mode, or one
    // that stops at a terminator.
    const std::string strBytes = std::string(9000, '\0') + "\r\n\x1A\n";
    ASSERT_TRUE(WriteWholeFile("a.dat", "old") && WriteWholeFile("A.DAT", strBytes));
    ASSERT_TRUE(MakeDirectory("folder"));
    EXPECT_FALSE(WriteWholeFile("folder", "cannot replace it"));
    // Two entries are a.dat and folder, so neither the rewrite nor the failed write left its draft
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);

    // A folder with the draft's name blocks the write before a.dat is touched, and the old bytes
    // must survive.
    ASSERT_TRUE(MakeDirectory("a.dat" + DraftSuffix()));
    EXPECT_FALSE(WriteWholeFile("a.dat", "cannot draft it"));
    EXPECT_EQ(ReadWholeFile("a.dat"), strBytes);
}

TEST(Files, LinesLoseTheirEnds)
{
    // A missing file gives no result at all, which differs from a file without lines.
    EXPECT_FALSE(ReadLines("a.txt"));
    ASSERT_TRUE(AppendToFile("a.txt", "one\r\n\n") && AppendToFile("a.txt", "three"));
    EXPECT_EQ(ReadLines("a.txt"), (std::vector<std::string>{"one", "", "three"}));
}

TEST(Files, ProgramPathNamesThisProgram)
{
    EXPECT_TRUE(PathExists(ProgramPath()));
    EXPECT_TRUE(FileNameOf(ProgramPath()).starts_with("base_tests"));
}
