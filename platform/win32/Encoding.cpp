#include "platform/Encoding.h"

#include <windows.h>

namespace platform {

std::string GbkToUtf8(std::string_view text)
{
    constexpr UINT CODE_PAGE_GBK = 936;
    constexpr int MAX_GROWTH = 3;
    const int nLength = static_cast<int>(text.size());

    std::wstring wide(nLength, L'\0');
    const int nWide = MultiByteToWideChar(CODE_PAGE_GBK, 0, text.data(), nLength, wide.data(), nLength);
    std::string result(nWide * MAX_GROWTH, '\0');
    result.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, result.data(), nWide * MAX_GROWTH, nullptr, nullptr));
    return result;
}

} // namespace platform
