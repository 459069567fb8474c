#include "questbook/texts/RingNumber.h"

#include "kernel/Scramble.h"

namespace {

constexpr const char* NUMERALS[LAST_RING_NUMERAL + 1] = {
    SCRAMBLED("零"), SCRAMBLED("一"), SCRAMBLED("二"), SCRAMBLED("三"), SCRAMBLED("四"), SCRAMBLED("五"),
    SCRAMBLED("六"), SCRAMBLED("七"), SCRAMBLED("八"), SCRAMBLED("九"), SCRAMBLED("十"),
};
constexpr int32_t LAST_SPELLED = 109;

} // namespace

std::string FormatRingNumber(int32_t nIndex)
{
    if (nIndex < 0 || nIndex > LAST_SPELLED)
        return std::to_string(nIndex);
    if (nIndex <= LAST_RING_NUMERAL)
        return Unscramble(NUMERALS[nIndex]);
    const int32_t nTens = nIndex / 10;
    const int32_t nUnits = nIndex % 10;
    std::string strText = nTens > 1 ? Unscramble(NUMERALS[nTens]) : "";
    strText += "十";
    return nUnits > 0 ? strText + Unscramble(NUMERALS[nUnits]) : strText;
}
