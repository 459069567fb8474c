/*
 * Pins down the text helpers at their borders: escaping for Lua, formatting, number parsing,
 * splitting and clipping. Several cases use two-byte characters whose second byte looks like a
 * letter, a bar or a backslash and must not be taken for one.
 */
#include "kernel/Text.h"

#include <gtest/gtest.h>
#include <lua.hpp>

using Pieces = std::vector<std::string_view>;

TEST(Text, EscapedReachesLuaByteForByte)
{
    std::string strText = "'); error('x') --\x81\\'\r\n";
    // The 7 after each byte would lengthen a decimal escape of fewer than three digits, and the
    // backslash could be swallowed as the second half of a character.
    for (int nByte = 0; nByte < 256; ++nByte)
        strText += {static_cast<char>(nByte), '7', static_cast<char>(nByte), '\\'};

    const std::unique_ptr<lua_State, decltype(&lua_close)> pLua(luaL_newstate(), lua_close);
    for (const char* pszChunk : {"return '%s'", "return \"%s\""}) {
        ASSERT_EQ(luaL_dostring(pLua.get(), Format(pszChunk, Escaped(strText).c_str()).c_str()), 0);
        size_t nLength = 0;
        const char* pBytes = lua_tolstring(pLua.get(), -1, &nLength);
        EXPECT_EQ(std::string(pBytes, nLength), strText);
    }
}

TEST(Text, FormatHasNoLengthLimit)
{
    // With 42 appended, the middle three lengths give 511, 512 and 513 characters.
    for (const size_t nLength : {0, 509, 510, 511, 70000}) {
        const std::string strText(nLength, 'x');
        EXPECT_EQ(Format("%s%d", strText.c_str(), 42), strText + "42");
    }
}

TEST(Text, ParseIntWantsAWholeNumberThatFits)
{
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    for (const char* pszBad : {"", "12a", " 1", "2147483648"})
        EXPECT_FALSE(ParseInt(pszBad)) << pszBad;
}

TEST(Text, LeadingIntIsLenientAndSaturates)
{
    // 4294967297 is 2^32 + 1 and would come out as 1 if it were cut to 32 bits.
    const std::pair<const char*, int32_t> CASES[] = {
        {" \t+12ab", 12},
        {"-7.9", -7},
        {"x1", 0},
        {"+-1", 0},
        {"", 0},
        {"4294967297", INT32_MAX},
        {"-99999999999999999999", INT32_MIN},
    };
    for (const auto& [pszText, nValue] : CASES)
        EXPECT_EQ(LeadingInt(pszText), nValue) << pszText;
}

TEST(Text, SecondBytesAreNeitherLettersNorSeparators)
{
    EXPECT_TRUE(EqualsNoCase("Tcp\x81Q", "tCP\x81Q"));
    EXPECT_FALSE(EqualsNoCase("\x81Q", "\x81q"));
    EXPECT_FALSE(StartsWithNoCase("tc", "tcp"));
    // The bar right after \x81 is the second half of that character, so the text gives four
    // pieces, the empty ones at both ends included.
    EXPECT_EQ(Split("|a\x81||b|", '|'), (Pieces{"", "a\x81|", "b", ""}));
    EXPECT_EQ(Split("", '|'), Pieces{""});
    // The letter and one character fill 3 bytes, and the next would end at byte 5, past the limit.
    EXPECT_EQ(ClipText("a任务", 4), "a任");
}

TEST(Text, BlanksAreTrimmedAndSeparateWords)
{
    EXPECT_EQ(TrimText(" \ta b\r\n"), "a b");
    EXPECT_EQ(TrimText(" \n"), "");
    EXPECT_EQ(SplitWords(" 12\t\tmap  x\n"), (Pieces{"12", "map", "x"}));
}
