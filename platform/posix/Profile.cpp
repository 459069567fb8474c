#include "platform/Profile.h"

#include "platform/Files.h"

#include <cstdlib>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace platform {
namespace {

/// A profile file as Windows reads it: of two equal keys, the first counts.
struct stProfile : CSimpleIniA {
    explicit stProfile(std::string_view path)
    {
        SetMultiKey();
        SetSpaces(false);
        LoadData(ReadWholeFile(path).value_or(""));
        SetMultiKey(false); // from here on a key is changed where it stands
    }
};

std::string_view Unquoted(std::string_view value)
{
    const bool bQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return bQuoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace

int32_t ProfileInt(std::string_view path, const char* pszSection, const char* pszKey, int32_t nDefault)
{
    const std::string strValue = ProfileString(path, pszSection, pszKey);
    if (strValue.empty())
        return nDefault;
    return static_cast<int32_t>(std::strtoll(strValue.c_str(), nullptr, strValue.starts_with("0x") ? 16 : 10));
}

std::string ProfileString(std::string_view path, const char* pszSection, const char* pszKey, const char* pszDefault)
{
    const stProfile profile(path);
    const char* pszValue = profile.GetValue(pszSection, pszKey);
    return std::string(pszValue ? Unquoted(pszValue) : pszDefault);
}

bool SetProfileString(std::string_view path, const char* pszSection, const char* pszKey, const char* pszValue)
{
    if (!IsProfileEntry(pszSection, pszKey, pszValue))
        return false;
    stProfile profile(path);
    std::string strText;
    return profile.SetValue(pszSection, pszKey, pszValue) >= 0 && profile.Save(strText) >= 0 &&
           WriteWholeFile(path, strText);
}

} // namespace platform
