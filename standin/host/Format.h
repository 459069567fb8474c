/*
 * Measures the result with a first pass that writes nothing, then formats into a string of that
 * size.
 */
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

/// printf into a string, of any length.
inline std::string FormatList(const char* pszFormat, va_list args)
{
    // Measuring uses up its list, so it gets a copy.
    va_list measured;
    va_copy(measured, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, measured);
    va_end(measured);

    // A formatting error measures negative and starts from an empty text.
    std::string text(nLength > 0 ? nLength : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pszFormat, args);
    return text;
}
