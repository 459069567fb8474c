#include "kernel/Log.h"

#include "platform/Console.h"
#include "platform/Files.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"

#include <gtest/gtest.h>

#include <fstream>

using Lines = std::vector<std::string>;

TEST(Log, SafeSprintfSaysWhenTheTextWasCut)
{
    char szText[6];
    EXPECT_EQ(SafeSprintf(szText, sizeof(szText), "%d", 12345), 5);
    EXPECT_EQ(SafeSprintf(szText, sizeof(szText), "%d", 654321), -1);
    EXPECT_EQ(SafeSprintf(szText, 0, "%d", 1), -1);
    EXPECT_STREQ(szText, "65432");
}

TEST(Log, WritesEachDistinctTextOnceWithItsTime)
{
    CFakeClock clock;
    clock.SetLocalTime({2014, 3, 9, 7, 5, 1, 42});
    {
        const CLogFile closesTheFile;
        g_pLogFp = platform::OpenFile("test.log", "w").release();
        for (const int nMap : {1, 1, 2})
            LogMessage("map %d", nMap);
        LogMessageAlways("map %d", 1);
    }
    EXPECT_EQ(
        platform::ReadLines("test.log"),
        (Lines{"[2014-03-09 07:05:01.042]map 1", "[2014-03-09 07:05:01.042]map 2", "[2014-03-09 07:05:01.042]map 1"}));
    EXPECT_STREQ(GetTimeStampText(), " | 07:05:01:042 | ");
}

TEST(Log, FileOverOneMegabyteIsDeletedAtLoad)
{
    for (const size_t nSize : {1048576, 1048577}) {
        ASSERT_TRUE(platform::WriteWholeFile("Client.log", std::string(nSize, 'x')));
        const CLogFile loaded;
        EXPECT_EQ(platform::PathExists("Client.log"), nSize == 1048576);
    }
}

TEST(Log, AssertionIsSilentUntilItsStreamIsOpened)
{
    const CFakeDesktop desktop;
    AssertFailed("unseen", "kernel", 1);
    g_AssertStream.open("assert.txt");
    EXPECT_TRUE(Verify(true, "holds", "kernel", 2));
    EXPECT_FALSE(Verify(false, "a < b", "kernel", 3));
    EXPECT_FALSE(ResetAssertStream()->is_open());

    EXPECT_EQ(platform::ReadLines("assert.txt"),
              (Lines{"ASSERT Detected:", "  expression is: a < b", "  file = kernel", "  line=3", ""}));
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST(Log, AssertionBoxBreaksOnlyOnOk)
{
    CFakeDesktop desktop;
    int nBreaks = 0;
    const platform::TSubstitute debugger(platform::BreakIntoDebugger, [&] { ++nBreaks; });
    g_bAssertMessageBox = true;
    AssertFailed("n %s 2", "charstr", 7);
    desktop.bAnswerOk = false;
    AssertFailed("again", "charstr", 8);
    g_bAssertMessageBox = false;

    EXPECT_EQ(nBreaks, 1);
    ASSERT_EQ(desktop.boxes.size(), 2u);
    EXPECT_EQ(desktop.boxes[0].strCaption, "ASSERT");
    EXPECT_TRUE(desktop.boxes[0].strText.starts_with(" expression: n %s 2\n file: charstr\n line: 7\n \"OK\""));
    EXPECT_TRUE(g_LogFile.IsLogged(desktop.boxes[0].strText));
}

TEST(Log, UnknownMessageTypesAreWhite)
{
    std::vector<int> attributes;
    const platform::TSubstitute console(platform::SetConsoleTextColor,
                                        [&](platform::ConsoleColor color) { attributes.push_back(int(color)); });
    for (int nType = -1; nType <= 5; ++nType)
        SetConsoleColor(nType);
    EXPECT_EQ(attributes, (std::vector{15, 12, 10, 15, 14, 9, 15}));
}
