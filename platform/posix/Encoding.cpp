#include "platform/Encoding.h"

#include <iconv.h>

namespace platform {

std::string GbkToUtf8(std::string_view text)
{
    constexpr size_t MAX_GROWTH = 3; // one byte, the euro sign, becomes three
    std::string result(text.size() * MAX_GROWTH, '\0');
    char* pIn = const_cast<char*>(text.data());
    char* pOut = result.data();
    size_t nInLeft = text.size();
    size_t nOutLeft = result.size();

    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (reinterpret_cast<intptr_t>(converter) == -1)
        return std::string(text);
    while (nInLeft > 0 && iconv(converter, &pIn, &nInLeft, &pOut, &nOutLeft) == static_cast<size_t>(-1)) {
        *pOut++ = '?';
        --nOutLeft;
        ++pIn;
        --nInLeft;
    }
    iconv_close(converter);
    result.resize(result.size() - nOutLeft);
    return result;
}

} // namespace platform
