#include "entrygate/net/ShareMem.h"

#include <atomic>
#include <cstring>

namespace {

constexpr int32_t FIRST_LARGE_LAYOUT_VERSION = 150;
constexpr size_t LARGE_LAYOUT_SIZE = 2278;
constexpr size_t SMALL_LAYOUT_SIZE = 2194;
static_assert(LARGE_LAYOUT_SIZE - sizeof(stUpdateInfo) == 1038 && SMALL_LAYOUT_SIZE - sizeof(stUpdateInfo) == 954);
constexpr size_t MAX_NAME_LENGTH = 259;

std::atomic_ref<int32_t> StateWord(std::byte* pView)
{
    return std::atomic_ref(*reinterpret_cast<int32_t*>(pView));
}

} // namespace

bool CShareMem::Map(const std::string& name, size_t nSize)
{
    if (!ViewOfAtLeast(0)) {
        m_Memory.emplace(name.substr(0, MAX_NAME_LENGTH), nSize);
        m_nSize = nSize;
    }
    return ViewOfAtLeast(0) != nullptr;
}

bool CShareMem::OpenForVersion(int32_t nVersion, const std::string& name)
{
    return Map(name, nVersion >= FIRST_LARGE_LAYOUT_VERSION ? LARGE_LAYOUT_SIZE : SMALL_LAYOUT_SIZE);
}

bool CShareMem::SetState(int32_t nState)
{
    std::byte* pView = ViewOfAtLeast(sizeof(nState));
    if (pView)
        StateWord(pView) = nState;
    return pView != nullptr;
}

int32_t CShareMem::GetState() const
{
    std::byte* pView = ViewOfAtLeast(sizeof(int32_t));
    return pView ? StateWord(pView).load() : 0;
}

bool CShareMem::WriteUpdateInfo(const stUpdateInfo& info)
{
    std::byte* pView = ViewOfAtLeast(SMALL_LAYOUT_SIZE);
    if (pView)
        std::memcpy(pView + m_nSize - sizeof(info), &info, sizeof(info));
    return pView != nullptr;
}

std::byte* CShareMem::ViewOfAtLeast(size_t nSize) const
{
    return m_Memory && m_nSize >= nSize ? m_Memory->Data() : nullptr;
}

CSigShare& CSigShare::GetInstance()
{
    static CSigShare s_Instance;
    return s_Instance;
}
