#pragma once

#include <string_view>
#include <utility>

namespace platform {

/// A library loaded at run time, and unloaded with this object.
class CLibrary {
public:
    CLibrary() = default;
    /// Takes a Windows name or path, with ".dll" or without an extension; Linux loads the ".so" of that name.
    /// A relative name is looked for beside the program, then in the working directory.
    explicit CLibrary(std::string_view name);
    CLibrary(CLibrary&& other) noexcept : m_pHandle(std::exchange(other.m_pHandle, nullptr)) {}
    CLibrary& operator=(CLibrary other) noexcept
    {
        std::swap(m_pHandle, other.m_pHandle);
        return *this;
    }
    ~CLibrary();

    explicit operator bool() const { return m_pHandle != nullptr; }

    /// The exported function of that name and type, such as `Find<int(int)>("Twice")`.
    /// Null when the export or the library is missing.
    template <class TFunction>
    TFunction* Find(const char* pszName) const
    {
        return reinterpret_cast<TFunction*>(FindExport(pszName));
    }

    /// Lets go of the library without unloading it: it stays until the process ends.
    void KeepLoaded() { m_pHandle = nullptr; }

private:
    void* FindExport(const char* pszName) const;

    void* m_pHandle = nullptr;
};

/// The extension of a library's file on this system.
#ifdef _WIN32
inline constexpr std::string_view LIBRARY_EXTENSION = ".dll";
#else
inline constexpr std::string_view LIBRARY_EXTENSION = ".so";
#endif

} // namespace platform
