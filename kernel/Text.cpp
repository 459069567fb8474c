#include "kernel/Text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view BLANKS = " \t\r\n\v\f";

char ToLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// What follows the backslash for a byte that cannot stand in a Lua string as it is; null for the others.
const char* LuaEscapeOf(char c)
{
    switch (c) {
    case '\\':
        return "\\";
    case '\'':
        return "'";
    case '"':
        return "\"";
    case '\n':
        return "n";
    case '\r':
        return "r";
    case '\0':
        return "000";
    default:
        return nullptr;
    }
}

} // namespace

std::string Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    std::string strText = FormatV(pszFormat, args);
    va_end(args);
    return strText;
}

std::string FormatV(const char* pszFormat, va_list args)
{
    char szShort[512];
    va_list firstPass;
    va_copy(firstPass, args);
    const auto nLength =
        static_cast<size_t>(std::max(std::vsnprintf(szShort, sizeof(szShort), pszFormat, firstPass), 0));
    va_end(firstPass);
    if (nLength < sizeof(szShort))
        return {szShort, nLength};

    std::string strText(nLength, '\0');
    std::vsnprintf(strText.data(), nLength + 1, pszFormat, args);
    return strText;
}

// Lua reads bytes, not characters, so a backslash is doubled also when it is the second byte of a GBK character.
std::string Escaped(std::string_view text)
{
    std::string strEscaped;
    strEscaped.reserve(text.size());
    for (const char c : text) {
        if (const char* pszEscape = LuaEscapeOf(c))
            strEscaped.append(1, '\\').append(pszEscape);
        else
            strEscaped += c;
    }
    return strEscaped;
}

int32_t LeadingInt(std::string_view text)
{
    return static_cast<int32_t>(std::clamp<int64_t>(LeadingInt64(text), INT32_MIN, INT32_MAX));
}

int64_t LeadingInt64(std::string_view text)
{
    text = TrimText(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int64_t nValue = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), nValue).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? INT64_MIN : INT64_MAX;
    return nValue;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i += CharLengthAt(a, i)) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i]) || (CharLengthAt(a, i) == 2 && a[i + 1] != b[i + 1]))
            return false;
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view TrimText(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

size_t FindChar(std::string_view text, char cWanted, size_t nFrom)
{
    for (size_t i = nFrom; i < text.size(); i += CharLengthAt(text, i)) {
        if (text[i] == cWanted)
            return i;
    }
    return std::string_view::npos;
}

std::vector<std::string_view> Split(std::string_view text, char cSeparator)
{
    std::vector<std::string_view> pieces;
    for (size_t nStart = 0; nStart <= text.size(); nStart += pieces.back().size() + 1)
        pieces.push_back(text.substr(nStart, FindChar(text, cSeparator, nStart) - nStart));
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (text = TrimText(text); !text.empty(); text = TrimText(text.substr(words.back().size())))
        words.push_back(text.substr(0, text.find_first_of(BLANKS)));
    return words;
}

std::string_view ClipText(std::string_view text, size_t nMaxBytes)
{
    if (text.size() <= nMaxBytes)
        return text;
    size_t nKept = 0;
    while (nKept + CharLengthAt(text, nKept) <= nMaxBytes)
        nKept += CharLengthAt(text, nKept);
    return text.substr(0, nKept);
}
