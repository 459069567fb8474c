#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

/// A named block of memory that other processes can open. It starts as zeros and ends with its last user
/// (on Linux its name ends with its creator).
class CSharedMemory {
public:
    /// Creates the block, or opens the one of that name.
    CSharedMemory(const std::string& name, size_t nSize);
    ~CSharedMemory();
    CSharedMemory(const CSharedMemory&) = delete;
    CSharedMemory& operator=(const CSharedMemory&) = delete;

    /// Null when the block could not be mapped.
    std::byte* Data() const { return static_cast<std::byte*>(m_pView); }

private:
    void* m_pView = nullptr;
#ifdef _WIN32
    void* m_hMapping = nullptr;
#else
    size_t m_nSize = 0;
    std::string m_strCreatedName;
#endif
};

} // namespace platform
