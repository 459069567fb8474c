#include "platform/Profile.h"

#include "platform/Files.h"

#include <windows.h>

namespace platform {
namespace {

/// Windows would look for a bare name in its own directory.
std::string Located(std::string_view path)
{
    const bool bBareName = FileNameOf(path).size() == path.size() && path.find(':') == std::string_view::npos;
    return (bBareName ? ".\\" : "") + std::string(path);
}

} // namespace

int32_t ProfileInt(std::string_view path, const char* pszSection, const char* pszKey, int32_t nDefault)
{
    if (!pszSection || !pszKey)
        return nDefault;
    return static_cast<int32_t>(GetPrivateProfileIntA(pszSection, pszKey, nDefault, Located(path).c_str()));
}

std::string ProfileString(std::string_view path, const char* pszSection, const char* pszKey, const char* pszDefault)
{
    if (!pszSection || !pszKey)
        return pszDefault;
    for (DWORD nRoom = 256;; nRoom *= 4) {
        std::string strValue(nRoom, '\0');
        strValue.resize(
            GetPrivateProfileStringA(pszSection, pszKey, pszDefault, strValue.data(), nRoom, Located(path).c_str()));
        if (strValue.size() + 2 < nRoom) // a cut value falls one byte short of the room, or two before a GBK pair
            return strValue;
    }
}

bool SetProfileString(std::string_view path, const char* pszSection, const char* pszKey, const char* pszValue)
{
    return IsProfileEntry(pszSection, pszKey, pszValue) &&
           WritePrivateProfileStringA(pszSection, pszKey, pszValue, Located(path).c_str());
}

} // namespace platform
