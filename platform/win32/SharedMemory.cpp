#include "platform/SharedMemory.h"

#include <windows.h>

namespace platform {

CSharedMemory::CSharedMemory(const std::string& name, size_t nSize)
    : m_hMapping(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, nSize, name.c_str()))
{
    if (m_hMapping)
        m_pView = MapViewOfFile(m_hMapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, nSize);
}

CSharedMemory::~CSharedMemory()
{
    if (m_pView)
        UnmapViewOfFile(m_pView);
    if (m_hMapping)
        CloseHandle(m_hMapping);
}

} // namespace platform
