#include "platform/FileVersion.h"

#include <vector>

#include <windows.h>

namespace platform {

std::optional<stFileVersion> ReadFileVersion(const char* pszPath)
{
    std::vector<char> resource(GetFileVersionInfoSizeA(pszPath, nullptr));
    void* pValue = nullptr;
    UINT nSize = 0;
    if (resource.empty() || !GetFileVersionInfoA(pszPath, 0, resource.size(), resource.data()) ||
        !VerQueryValueA(resource.data(), "\\", &pValue, &nSize) || nSize < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(pValue);
    return stFileVersion{HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS), HIWORD(info.dwFileVersionLS),
                         LOWORD(info.dwFileVersionLS)};
}

} // namespace platform
