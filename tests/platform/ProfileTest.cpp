/*
 * Reads and changes profile files, the sections with key and value lines known from Windows.
 * Reading ignores the case of names and falls back on a default. Writing replaces or adds one
 * entry, keeps the other lines, and refuses a key or value that would turn into a different entry.
 */
#include "platform/Profile.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Profile, ReadsAsWindowsDoes)
{
    const std::string strLong(3000, 'x');
    WriteWholeFile("a.ini",
                   "[Main]\r\n Plain = 12 \r\nplain=13\r\nMinus=-5\r\nHex=0x1F\r\nTail=7up\r\nWord=abc\r\nEmpty=\r\n"
                   ";Comment=1\r\nQuoted=\" 任务 \"\r\nLong=" +
                       strLong + "\r\n[Other]\r\nElsewhere=1\r\n");
    // The first of two equal keys wins, so PLAIN gives 12. Word has a value without digits and
    // gives 0, whereas an empty value, a comment, a key of another section and a null key give the
    // default 99.
    const std::pair<const char*, int32_t> CASES[] = {
        {"PLAIN", 12}, {"Minus", -5},   {"Hex", 31},       {"Tail", 7},   {"Word", 0},
        {"Empty", 99}, {"Comment", 99}, {"Elsewhere", 99}, {nullptr, 99},
    };
    for (const auto& [pszKey, nValue] : CASES)
        EXPECT_EQ(ProfileInt("a.ini", "main", pszKey, 99), nValue) << pszKey;

    EXPECT_EQ(ProfileString("a.ini", "Main", "Quoted"), " 任务 ");
    EXPECT_EQ(ProfileString("a.ini", "Main", "Long"), strLong);
    // A text differs from a number here: an empty value is returned as it is, and the default
    // serves for what is missing.
    EXPECT_EQ(ProfileString("a.ini", "Main", "Empty", "default"), "");
    EXPECT_EQ(ProfileString("missing.ini", "Main", "Plain", "default"), "default");
}

TEST(Profile, WritingKeepsWhatElseTheFileHolds)
{
    WriteWholeFile("a.ini", "; note\r\n[Main]\r\nKept=任务\r\nChanged=1\r\n");
    EXPECT_TRUE(SetProfileInt(".\\A.ini", "main", "changed", -2));
    EXPECT_TRUE(SetProfileString("a.ini", "New", "Key", "text"));

    auto lines = ReadLines("a.ini").value();
    // Drops blank lines, so the test does not depend on whether one is put before the new section.
    std::erase(lines, "");
    EXPECT_EQ(lines, (std::vector<std::string>{"; note", "[Main]", "Kept=任务", "Changed=-2", "[New]", "Key=text"}));
}

TEST(Profile, RefusesEntriesThatWouldBecomeOthers)
{
    // The line break would make Admin=1 an entry of its own. An equals sign in the key would do
    // the same in the next call.
    EXPECT_FALSE(SetProfileString("a.ini", "Main", "Key", "1\nAdmin=1"));
    EXPECT_FALSE(SetProfileInt("a.ini", "Main", "Admin=1;", 0));
    EXPECT_FALSE(SetProfileInt("a.ini", "Main", nullptr, 0));
    // Refused entries must not create the file either.
    EXPECT_FALSE(PathExists("a.ini"));
    EXPECT_FALSE(SetProfileInt("missing\\a.ini", "Main", "Key", 0));
}
