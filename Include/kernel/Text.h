#pragma once

#include <charconv>
#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Has the compiler check a function's arguments against its format. Positions count from 1, and `this` is one.
#ifdef __clang__
#define PRINTF_FORMAT(format, first) __attribute__((__format__(printf, format, first)))
#else
#define PRINTF_FORMAT(format, first) __attribute__((__format__(gnu_printf, format, first)))
#endif

/// printf into a string of whatever length it takes.
PRINTF_FORMAT(1, 2) std::string Format(const char* pszFormat, ...);
PRINTF_FORMAT(1, 0) std::string FormatV(const char* pszFormat, va_list args);

/// The text as it must stand between the quotes, single or double, of a Lua string to reach the script byte for byte.
std::string Escaped(std::string_view text);

/// A view of a text that may be null.
inline std::string_view OrEmpty(const char* pszText)
{
    return pszText ? pszText : "";
}

/// The decimal number that the whole text is; nothing for any other text, or when the number does not fit.
template <std::integral T = int32_t>
std::optional<T> ParseInt(std::string_view text)
{
    T nValue{};
    const char* pEnd = text.data() + text.size();
    const auto [pStop, error] = std::from_chars(text.data(), pEnd, nValue);
    return error == std::errc{} && pStop == pEnd ? std::optional(nValue) : std::nullopt;
}

/// As `atoi`: the number that the text begins with after any blanks, else 0. One too large stops at the type's limit.
int32_t LeadingInt(std::string_view text);
int64_t LeadingInt64(std::string_view text);

/// Only ASCII letters have a case; the second byte of a GBK character is no letter.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

/// Without the spaces, tabs and line ends around it.
std::string_view TrimText(std::string_view text);

/// The first `cWanted` that is a character of its own rather than the second byte of a GBK character, or npos.
/// `nFrom` must be the start of a character.
size_t FindChar(std::string_view text, char cWanted, size_t nFrom = 0);

/// The pieces between the separators that FindChar finds, empty ones included. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char cSeparator);

/// The runs of characters between blanks. They point into the text.
std::vector<std::string_view> SplitWords(std::string_view text);

/// The longest start of the text that has at most `nMaxBytes` and does not end in half a GBK character.
std::string_view ClipText(std::string_view text, size_t nMaxBytes);

/// With `std::equal_to<>`, lets a hash table of strings be searched without building a string.
struct stTextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

constexpr bool IsGBKLeadByte(char c)
{
    return static_cast<uint8_t>(c) >= 0x81 && static_cast<uint8_t>(c) <= 0xFE;
}

constexpr bool IsGBKTrailByte(char c)
{
    return static_cast<uint8_t>(c) >= 0x40 && static_cast<uint8_t>(c) <= 0xFE && c != 0x7F;
}

/// The bytes of the character that starts at a position inside the text: 2 for a whole GBK pair, else 1.
constexpr size_t CharLengthAt(std::string_view text, size_t nPos)
{
    return nPos + 1 < text.size() && IsGBKLeadByte(text[nPos]) && IsGBKTrailByte(text[nPos + 1]) ? 2 : 1;
}
