#include "platform/SharedMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

CSharedMemory::CSharedMemory(const std::string& name, size_t nSize) : m_nSize(nSize)
{
    const std::string path = '/' + name;
    int nFile = shm_open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (nFile >= 0)
        m_strCreatedName = path;
    else
        nFile = shm_open(path.c_str(), O_RDWR, 0);
    if (nFile < 0)
        return;
    if (posix_fallocate(nFile, 0, static_cast<off_t>(nSize)) == 0) {
        void* pView = mmap(nullptr, nSize, PROT_READ | PROT_WRITE, MAP_SHARED, nFile, 0);
        m_pView = pView == MAP_FAILED ? nullptr : pView;
    }
    close(nFile);
}

CSharedMemory::~CSharedMemory()
{
    if (m_pView)
        munmap(m_pView, m_nSize);
    if (!m_strCreatedName.empty())
        shm_unlink(m_strCreatedName.c_str());
}

} // namespace platform
