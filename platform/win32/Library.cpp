#include "platform/Library.h"

#include <algorithm>
#include <string>

#include <windows.h>

namespace platform {

CLibrary::CLibrary(std::string_view name)
{
    std::string path(name);
    std::ranges::replace(path, '/', '\\');
    m_pHandle = LoadLibraryA(path.c_str());
}

CLibrary::~CLibrary()
{
    if (m_pHandle)
        FreeLibrary(static_cast<HMODULE>(m_pHandle));
}

void* CLibrary::FindExport(const char* pszName) const
{
    return m_pHandle ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_pHandle), pszName)) : nullptr;
}

} // namespace platform
