#include "kernel/CharStr.h"

#include <gtest/gtest.h>

TEST(CharStr, BytesAreClassifiedFromTheStartOfTheText)
{
    std::string strTypes;
    for (int nPos = -1; nPos <= 8; ++nPos)
        strTypes += std::to_string(GetDBCSByteType("\x80任\x81\\\x80\x80z", nPos));
    EXPECT_EQ(strTypes, "0012121200");
}

TEST(CharStr, CodesAndNamesAreValidated)
{
    EXPECT_TRUE(IsGBKChar("\x81\x40") && IsGBKChar("\xFE\xFE"));
    EXPECT_FALSE(IsGBKChar("\x81\x3F") || IsGBKChar("\xFE\xFF") || IsGBKChar(""));
    EXPECT_TRUE(IsValidGBKCode(0x81, 0x3A) && IsValidGBKCode(0xB0, 0xA1));
    EXPECT_FALSE(IsValidGBKCode(0x90, 0x7F) || IsValidGBKCode(0xB0, 0xFF) || IsValidGBKCode(0xAA, 0xA1));

    for (const char* pszName : {"侠客_9", "a[^]Z", "cut\xB0"})
        EXPECT_TRUE(IsValidNameText(pszName)) << pszName;
    for (const char* pszName : {"a b", "a@", "{", "\xB0\x39", "\xB0\x7F", "\x80"})
        EXPECT_FALSE(IsValidNameText(pszName)) << pszName;
}

TEST(CharStr, EscapeStringMarksCharactersAndStopsEarly)
{
    char szText[16];
    EscapeString(szText, 16, "a\t'\\");
    EXPECT_STREQ(szText, "a\\\t\\'\\\\");
    EscapeString(szText, 8, "abc'def");
    EXPECT_STREQ(szText, "abc\\'");
    EscapeString(szText, 16, nullptr);
    EXPECT_STREQ(szText, "");
}

TEST(CharStr, CutsNeverSplitACharacter)
{
    const struct {
        const char* pszSource;
        int32_t nLength;
        bool bDots;
        const char* pszTruncated;
        const char* pszCut;
    } CASES[] = {
        {"abcdef", 6, true, "abcdef", "abcdef"}, {"abcdef", 4, true, "a...", "a..."},
        {"abcdef", 3, true, "abc", "..."},       {"abcdef", 2, true, "ab", "ab"},
        {"a任务书", 4, false, "a任", "a任"},     {"任务说明", 6, true, "任...", "任..."},
        {"任务说明", 4, true, "...", "..."},     {"abc", -5, false, "", ""},
    };
    for (const auto& test : CASES) {
        char szText[32];
        TruncateString(szText, test.nLength, test.pszSource, test.bDots);
        EXPECT_STREQ(szText, test.pszTruncated);
        EXPECT_EQ(CutStringGBK(test.pszSource, szText, 32, test.nLength, test.bDots),
                  std::ssize(std::string(test.pszCut)));
        EXPECT_STREQ(szText, test.pszCut);
    }
}

TEST(CharStr, NoLengthLeadsOutOfTheBuffer)
{
    const auto ExpectBounded = [](int32_t nSize, const auto& fill) {
        std::string strRoom(nSize + 8, '#');
        fill(strRoom.data() + 4);
        EXPECT_TRUE(strRoom.starts_with("####") && strRoom.ends_with("####")) << nSize;
        EXPECT_EQ(strRoom.find('\0') != std::string::npos, nSize > 0) << nSize;
    };
    const char* pszSource = "'任\\务''a\xB0";
    for (int32_t nSize = 0; nSize < 20; ++nSize) {
        ExpectBounded(nSize, [&](char* p) { EscapeString(p, nSize, pszSource); });
        ExpectBounded(nSize, [&](char* p) { NumberToChinese(p, nSize, INT32_MIN); });
        for (const int32_t nLength : {INT32_MIN, 0, 1, 3, 4, nSize - 2, nSize - 1, nSize, INT32_MAX}) {
            ExpectBounded(nSize, [&](char* p) { TruncateString({p, size_t(nSize)}, nLength, pszSource, true); });
            ExpectBounded(nSize, [&](char* p) { CutStringGBK(pszSource, p, nSize, nLength, true); });
        }
    }
}

TEST(CharStr, NumbersInChinese)
{
    const std::pair<int32_t, std::string> CASES[] = {
        {0, "零"},
        {10, "十"},
        {15, "十五"},
        {115, "一百一十五"},
        {2000, "二千"},
        {10005, "一万零五"},
        {10110, "一万零一百一十"},
        {30405, "三万零四百零五"},
        {700021, "二十一"},
    };
    for (const auto& [nNumber, strText] : CASES) {
        char szText[40];
        EXPECT_EQ(NumberToChinese(szText, 40, nNumber), std::ssize(strText));
        EXPECT_EQ(szText, strText) << nNumber;
    }
}

TEST(CharStr, TimeSpansInChinese)
{
    const std::tuple<int32_t, int32_t, bool, const char*> CASES[] = {
        {90061, 4, false, "1天01小时01分01秒"},
        {86405, 9, false, "1天0小时0分05秒"},
        {86465, 4, true, "1天0小时01分05秒"},
        {3600, 4, false, "1小时"},
        {3600, 4, true, "1小时0分0秒"},
        {750, 3, true, "12分"},
        {30, 2, true, "小于1小时"},
        {30, -1, false, "小于1天"},
        {0, 4, false, "小于1秒"},
        {-1, 4, false, "0秒"},
    };
    for (const auto& [nSeconds, nUnits, bShowZero, pszText] : CASES)
        EXPECT_STREQ(GetTimeSpanText(nSeconds, nUnits, bShowZero), pszText) << nSeconds;
}

TEST(CharStr, LinksSplitIntoKeyAndValue)
{
    const std::array<const char*, 3> CASES[] = {
        {"/<42=1234>rest", "42", "1234"},
        {"/<k=a=b", "k", "a=b"},
        {"/<task>", "task>", ""},
        {"/", "", ""},
        {"/<a_long_key=a_long_value>", "a_long_", "a_long_"},
    };
    for (const auto& [pszLink, pszKey, pszValue] : CASES) {
        char szKey[8] = "stale";
        char szValue[8] = "stale";
        ParseLinkKeyValue(pszLink, szValue, szKey);
        EXPECT_STREQ(szKey, pszKey);
        EXPECT_STREQ(szValue, pszValue);
    }
}
