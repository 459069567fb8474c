#include "kernel/CharStr.h"

#include "kernel/Log.h"
#include "kernel/Wire.h"

#include <cstdlib>

namespace {

struct stUnit {
    int32_t nSize;
    const char* pszWord;
};

constexpr const char* DIGITS[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr stUnit PLACES[] = {{10000, "万"}, {1000, "千"}, {100, "百"}, {10, "十"}, {1, ""}};
constexpr stUnit TIME_UNITS[] = {{86400, "天"}, {3600, "小时"}, {60, "分"}, {1, "秒"}};

std::string Numerals(int32_t nNumber)
{
    std::string strText;
    bool bGap = false;
    for (const stUnit& place : PLACES) {
        const int32_t nDigit = nNumber / place.nSize % 10;
        if (nDigit != 0) {
            const bool bBareTen = strText.empty() && place.nSize == 10 && nDigit == 1;
            strText.append(bGap ? DIGITS[0] : "").append(bBareTen ? "" : DIGITS[nDigit]).append(place.pszWord);
        }
        bGap = nDigit == 0 && !strText.empty();
    }
    return strText.empty() ? DIGITS[0] : strText;
}

std::string TimeSpan(int32_t nSeconds, std::span<const stUnit> units, bool bShowZero)
{
    std::string strText;
    std::string strHeldZeros;
    for (const stUnit& unit : units) {
        const int32_t nValue = nSeconds / unit.nSize;
        nSeconds %= unit.nSize;
        if (nValue != 0)
            strText +=
                std::exchange(strHeldZeros, "") + Format("%0*d%s", strText.empty() ? 1 : 2, nValue, unit.pszWord);
        else if (!strText.empty())
            strHeldZeros.append("0").append(unit.pszWord);
    }
    if (strText.empty())
        return std::string("小于1") + units.back().pszWord;
    return bShowZero ? strText + strHeldZeros : strText;
}

} // namespace

int32_t NumberToChinese(char* pBuffer, int32_t nMaxBuf, int32_t nNumber)
{
    Verify(nMaxBuf > 32, "maxbuf>32", "charstr", 227);
    return static_cast<int32_t>(CopyText(pBuffer, std::max(nMaxBuf, 0), Numerals(std::abs(nNumber % 100000))));
}

const char* GetTimeSpanText(int32_t nSeconds, int32_t nUnits, bool bShowZero)
{
    static char s_szText[260];
    const auto units = std::span(TIME_UNITS).first(std::clamp<int32_t>(nUnits, 1, std::size(TIME_UNITS)));
    CopyText(s_szText, nSeconds < 0 ? "0秒" : TimeSpan(nSeconds, units, bShowZero));
    return s_szText;
}
