#pragma once

#include "kernel/Scramble.h"
#include "kernel/Text.h"

#include <type_traits>

/// The longest text that a line or a tip of the task panels can have.
constexpr size_t MAX_PANEL_TEXT_BYTES = 1279;

constexpr const char* LINE_BREAK = SCRAMBLED("\n");

/// printf with a scrambled format. The arguments are numbers and texts of any kind.
template <class... TArgs>
std::string Fill(const char* pszScrambledFormat, TArgs... args)
{
    const auto own = []<class T>(T& value) {
        if constexpr (std::is_scalar_v<T>)
            return value;
        else
            return std::string(std::move(value));
    };
    const auto pass = []<class T>(const T& value) {
        if constexpr (std::is_scalar_v<T>)
            return value;
        else
            return value.c_str();
    };
    return Format(Unscramble(pszScrambledFormat), pass(own(args))...);
}

/// The text, or the scrambled fallback when it is empty.
inline std::string TextOr(std::string_view text, const char* pszScrambledFallback)
{
    return std::string(text.empty() ? Unscramble(pszScrambledFallback) : text);
}

inline std::string Clipped(std::string strText, size_t nMaxBytes = MAX_PANEL_TEXT_BYTES)
{
    strText.resize(ClipText(strText, nMaxBytes).size());
    return strText;
}
