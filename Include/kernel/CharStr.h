#pragma once

#include <cstdint>
#include <span>
#include <string>

// Classifying, cutting and composing GBK text in fixed buffers. A null text counts as empty, and every output is
// terminated unless it has no room at all.

enum DBCSByteType : int32_t { DBCS_SINGLE = 0, DBCS_LEAD = 1, DBCS_TRAIL = 2 };

/// Scans from the start of the text. A position outside it is reported, and counts as a single byte.
DBCSByteType GetDBCSByteType(const char* pszText, int32_t nPos);
bool IsLeadByteAt(const char* pszText, int32_t nPos);
bool IsTrailByteAt(const char* pszText, int32_t nPos);
bool IsDoubleByteAt(const char* pszText, int32_t nPos);

/// Whether the two bytes, read as one number, lie between the first and the last GBK code.
bool IsGBKChar(const char* pBytes);

/// Stricter: leaves out the unassigned ends of the symbol rows and the user-defined areas.
bool IsValidGBKCode(uint8_t nLead, uint8_t nTrail);

constexpr bool IsDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsUpperChar(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsLowerChar(char c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool IsPrintChar(char c)
{
    return c >= ' ' && c <= '~';
}

/// The space counts as punctuation.
constexpr bool IsPunctChar(char c)
{
    return IsPrintChar(c) && !IsDigitChar(c) && !IsUpperChar(c) && !IsLowerChar(c);
}

constexpr bool IsTextChar(char c)
{
    return IsPrintChar(c) || static_cast<uint8_t>(c) >= 0x80;
}

/// Only GBK pairs, digits and the bytes from 'A' to 'z'. A lead byte may end the text: an edit box cuts names so.
bool IsValidNameText(const char* pszText);

bool NeedEscape(char c);

/// Puts a backslash before each character that needs one, and stops four bytes short of the buffer's end.
/// For text that a script must get whole and unchanged, use Escaped.
void EscapeString(char* pDest, int32_t nMaxBuf, const char* pszSource);

/// Cuts the text to at most `nLength` bytes, and to what the destination holds, without splitting a character.
/// With `bDots` a cut text ends in "...", which counts towards the length.
void TruncateString(std::span<char> dest, int32_t nLength, const char* pszSource, bool bDots);

/// Copies what the output holds and then cuts that in the same way. Returns the length of the result.
int32_t CutStringGBK(const char* pszSource, char* pOutput, int32_t nMaxOut, int32_t nCutLength, bool bDots);

void ReplaceChar(char* pszText, char cFrom, char cTo);

/// "#" and the two numbers, with nothing between them.
void MakeSharpCode(int32_t nFirst, int32_t nSecond, std::string& strOutput);

/// The last five digits in Chinese numerals. Returns the length.
int32_t NumberToChinese(char* pBuffer, int32_t nMaxBuf, int32_t nNumber);

/// A duration in the first `nUnits` of days, hours, minutes and seconds, in a buffer that the next call overwrites.
/// Zeros at its end are left out unless `bShowZero` is set.
const char* GetTimeSpanText(int32_t nSeconds, int32_t nUnits, bool bShowZero);

/// Splits a link tag such as "/<key=value>". Without an equals sign all that follows the opener is the key.
void ParseLinkKeyValue(const char* pszLink, std::span<char> value, std::span<char> key);
