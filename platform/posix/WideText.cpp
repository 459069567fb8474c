#include "platform/WideText.h"

#include <cstdint>

#include <iconv.h>

namespace platform {
namespace {

template <class TTo, class TFrom>
std::basic_string<TTo> Convert(std::basic_string<TFrom> text, const char* pszTo, const char* pszFrom)
{
    iconv_t converter = iconv_open(pszTo, pszFrom);
    if (reinterpret_cast<intptr_t>(converter) == -1)
        return {};
    std::basic_string<TTo> result(2 * text.size(), TTo{});
    auto* pIn = reinterpret_cast<char*>(text.data());
    auto* pOut = reinterpret_cast<char*>(result.data());
    size_t nLeft = text.size() * sizeof(TFrom);
    size_t nRoom = result.size() * sizeof(TTo);
    while (nLeft > 0 && iconv(converter, &pIn, &nLeft, &pOut, &nRoom) == static_cast<size_t>(-1))
        text[text.size() - nLeft / sizeof(TFrom)] = '?'; // and go on from there
    iconv_close(converter);
    result.resize(result.size() - nRoom / sizeof(TTo));
    return result;
}

} // namespace

std::u16string ToWide(std::string_view text)
{
    return Convert<char16_t>(std::string(text), "UTF-16LE", "GBK");
}

std::string FromWide(std::u16string_view text)
{
    return Convert<char>(std::u16string(text), "GBK", "UTF-16LE");
}

} // namespace platform
