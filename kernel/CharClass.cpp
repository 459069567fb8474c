/*
 * Classifies the bytes and characters of GBK text, in which a trail byte may look like ASCII. A
 * byte alone therefore does not tell which half it is, and the position queries go through
 * GetDBCSByteType, which walks from the start of the text. The remaining tests look at a pair, a
 * name or one character.
 */
#include "kernel/CharStr.h"

#include "kernel/Log.h"
#include "kernel/Text.h"

#include <algorithm>

namespace {

struct stGBKRows {
    uint8_t nFirstLead;
    uint8_t nLastLead;
    uint8_t nFirstTrail;
    uint8_t nLastTrail;
};

constexpr stGBKRows GBK_ROWS[] = {
    {0x81, 0xA0, 0x3A, 0xFE}, // rarer characters
    {0xA1, 0xA1, 0xA1, 0xFE}, // punctuation
    {0xA2, 0xA2, 0xA1, 0xFC}, // numerals
    {0xA3, 0xA3, 0xA1, 0xFE}, // full-width ASCII
    {0xA4, 0xA4, 0xA1, 0xF3}, // hiragana
    {0xA5, 0xA5, 0xA1, 0xF6}, // katakana
    {0xA6, 0xA6, 0xA1, 0xF5}, // Greek, vertical forms
    {0xA7, 0xA7, 0xA1, 0xF1}, // Cyrillic
    {0xA8, 0xA8, 0x40, 0xE9}, // pinyin, bopomofo
    {0xA9, 0xA9, 0x40, 0xEF}, // units, box drawing
    {0xAA, 0xAF, 0x40, 0xA0}, // the rest of these rows is user-defined
    {0xB0, 0xF7, 0x40, 0xFE}, // common characters
    {0xF8, 0xFE, 0x40, 0xA0}, // the rest of these rows is user-defined
};

DBCSByteType TypeAfter(DBCSByteType previous, char c)
{
    if (previous == DBCS_LEAD)
        return DBCS_TRAIL;
    // After a lead byte anything is a trail. D6 41 42 reads as lead, trail, single, although 41
    // alone would be the letter A.
    const bool bLead = previous == DBCS_TRAIL ? static_cast<uint8_t>(c) >= 0x80 : IsGBKLeadByte(c);
    return bLead ? DBCS_LEAD : DBCS_SINGLE;
}

} // namespace

DBCSByteType GetDBCSByteType(const char* pszText, int32_t nPos)
{
    const std::string_view text = OrEmpty(pszText);
    DBCSByteType type = DBCS_SINGLE;
    // A position outside the text is reported and answered with DBCS_SINGLE.
    if (Verify(nPos >= 0 && nPos < std::ssize(text), "pos < (int)strlen(buffer)", "charstr", 15)) {
        for (const char c : text.substr(0, nPos + 1))
            type = TypeAfter(type, c);
    }
    return type;
}

bool IsLeadByteAt(const char* pszText, int32_t nPos)
{
    return GetDBCSByteType(pszText, nPos) == DBCS_LEAD;
}

bool IsTrailByteAt(const char* pszText, int32_t nPos)
{
    return GetDBCSByteType(pszText, nPos) == DBCS_TRAIL;
}

bool IsDoubleByteAt(const char* pszText, int32_t nPos)
{
    return GetDBCSByteType(pszText, nPos) != DBCS_SINGLE;
}

bool IsGBKChar(const char* pBytes)
{
    if (!pBytes || !IsGBKLeadByte(pBytes[0]))
        return false;
    // Once the first byte is a lead, the second is read too, so it must be readable. The pair is
    // compared as one number: 0x8140 passes and 0x813F does not.
    const int nCode = static_cast<uint8_t>(pBytes[0]) << 8 | static_cast<uint8_t>(pBytes[1]);
    return nCode > 0x813F && nCode < 0xFEFF;
}

bool IsValidGBKCode(uint8_t nLead, uint8_t nTrail)
{
    // The rows run straight across 0x7F, which is no trail byte in GBK, so it is ruled out
    // separately.
    return nTrail != 0x7F && std::ranges::any_of(GBK_ROWS, [=](const stGBKRows& rows) {
               return nLead >= rows.nFirstLead && nLead <= rows.nLastLead && nTrail >= rows.nFirstTrail &&
                      nTrail <= rows.nLastTrail;
           });
}

bool IsValidNameText(const char* pszText)
{
    const std::string_view text = OrEmpty(pszText);
    for (size_t i = 0; i < text.size(); i += CharLengthAt(text, i)) {
        const char c = text[i];
        // A lead byte that ends the text has no partner but is accepted as Chinese. An empty text
        // passes as well, since no character fails.
        const bool bChinese = CharLengthAt(text, i) == 2 || (IsGBKLeadByte(c) && i + 1 == text.size());
        if (!bChinese && !IsDigitChar(c) && (c < 'A' || c > 'z'))
            return false;
    }
    return true;
}

bool NeedEscape(char c)
{
    return std::string_view("'\\\"\a\b\f\n\r\t\v").find(c) != std::string_view::npos;
}
