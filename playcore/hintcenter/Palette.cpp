/*
 * Translates between the spellings of a colour, falling back to a default for a number that has no
 * palette entry. The rich text parser uses it both ways: it turns inline codes into indices and
 * then colours, and writes indices or ARGB values back as codes.
 */
#include "playcore/hintcenter/Palette.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<uint32_t, 20> PALETTE = {
    0xFFFFFFFF, 0xFFFF9BD0, 0xFFFF4200, 0xFFFF7E00, 0xFFFFF2B6, 0xFFF8E50F, 0xFF00FFC0,
    0xFFFFBB22, 0xFF69D700, 0xFF95E200, 0xFF397500, 0xFF89E5FF, 0xFF2A97FD, 0xFF006CD1,
    0xFFEDA6FC, 0xFFE53CFE, 0xFFAA5901, 0xFFFFFFFF, 0xFFB9B9B9, 0xFF000000,
};

constexpr std::array<int32_t, PALETTE.size()> CODE_OF_INDEX = {
    0, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 0, 42, 25,
};

constexpr int32_t INDEX_WHITE = 17;
// The code of index 5, whose 0xFFF8E50F is also the chat mode's default colour.
constexpr int32_t CODE_CHAT_DEFAULT = 30;

/// The codes that are not their own index.
constexpr std::pair<int32_t, int32_t> INDEX_OF_CODE[] = {
    {0, INDEX_WHITE}, {13, 12}, {37, 12}, {15, 15}, {40, 15}, {16, 9}, {34, 9}, {25, 19}, {42, 18},
};

size_t IndexOf(uint32_t dwIndexOrColour)
{
    // Numbers below 20 are indices. The palette's colours all have a full alpha byte, so the two
    // ranges cannot meet. An unknown colour becomes index 0.
    if (dwIndexOrColour < PALETTE.size())
        return dwIndexOrColour;
    const auto* pFound = std::ranges::find(PALETTE, dwIndexOrColour);
    return pFound == PALETTE.end() ? 0 : pFound - PALETTE.begin();
}

} // namespace

uint32_t DefaultColour(ERichMode eMode)
{
    constexpr uint32_t BY_MODE[] = {0xFFFF4200, 0xFFF8E50F, 0xFFFFFFFF, 0xFFF8E50F};
    return BY_MODE[eMode];
}

uint32_t PaletteColour(int32_t nIndex, ERichMode eMode, int32_t nLowestIndex)
{
    return nIndex >= nLowestIndex && nIndex < std::ssize(PALETTE) ? PALETTE[nIndex] : DefaultColour(eMode);
}

int32_t IndexOfInlineCode(int32_t nNumber)
{
    for (const auto& [nCode, nIndex] : INDEX_OF_CODE) {
        if (nCode == nNumber)
            return nIndex;
    }
    // A code outside the table counts as its own index. It may lie past the palette, and
    // PaletteColour then gives the default.
    return nNumber < 0 ? INDEX_WHITE : nNumber;
}

std::string InlineCodeOf(uint32_t dwIndexOrColour, ERichMode eMode)
{
    const size_t nIndex = IndexOf(dwIndexOrColour);
    const int32_t nCode = nIndex == 0 && eMode == RICH_MODE_CHAT ? CODE_CHAT_DEFAULT : CODE_OF_INDEX[nIndex];
    // No code exceeds 42, so two digits suffice: index 12 has code 37 and gives "/C37".
    return {'/', 'C', static_cast<char>('0' + nCode / 10), static_cast<char>('0' + nCode % 10)};
}
