#include "platform/Library.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <dlfcn.h>

namespace platform {

namespace fs = std::filesystem;

CLibrary::CLibrary(std::string_view name)
{
    std::string text(name);
    std::ranges::replace(text, '\\', '/');
    const fs::path file = fs::path(text).replace_extension(LIBRARY_EXTENSION);

    std::error_code error;
    for (const fs::path& folder : {fs::read_symlink("/proc/self/exe", error).parent_path(), fs::path(".")}) {
        if (!m_pHandle && fs::exists(folder / file, error))
            m_pHandle = dlopen((folder / file).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
}

CLibrary::~CLibrary()
{
    if (m_pHandle)
        dlclose(m_pHandle);
}

void* CLibrary::FindExport(const char* pszName) const
{
    return m_pHandle ? dlsym(m_pHandle, pszName) : nullptr;
}

} // namespace platform
