#include "platform/Profile.h"

#include <cstring>

namespace platform {

bool SetProfileInt(std::string_view path, const char* pszSection, const char* pszKey, int32_t nValue)
{
    return SetProfileString(path, pszSection, pszKey, std::to_string(nValue).c_str());
}

bool IsProfileEntry(const char* pszSection, const char* pszKey, const char* pszValue)
{
    const auto IsFreeOf = [](const char* pszText, const char* pszBytes) {
        return pszText && !std::strpbrk(pszText, pszBytes);
    };
    return IsFreeOf(pszSection, "\r\n") && IsFreeOf(pszKey, "=\r\n") && pszKey[0] != '[' && IsFreeOf(pszValue, "\r\n");
}

} // namespace platform
