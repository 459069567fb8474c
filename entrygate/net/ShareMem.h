#pragma once

#include "entrygate/net/UpdateInfo.h"
#include "platform/SharedMemory.h"

#include <optional>
#include <string>

/// The memory shared with the updater: a state word at its start, and the update server's reply at its end.
class CShareMem {
public:
    /// Creates or opens the block. While one is mapped, that one stays.
    bool Map(const std::string& name, size_t nSize);
    /// Maps the layout that an updater of this version expects.
    bool OpenForVersion(int32_t nVersion, const std::string& name);
    void Unmap() { m_Memory.reset(); }

    bool SetState(int32_t nState);
    /// 0 when nothing is mapped.
    int32_t GetState() const;
    bool WriteUpdateInfo(const stUpdateInfo& info);

private:
    std::byte* ViewOfAtLeast(size_t nSize) const;

    std::optional<platform::CSharedMemory> m_Memory;
    size_t m_nSize = 0;
};

/// The process's one block, unmapped when the library unloads.
class CSigShare : public CShareMem {
public:
    static CSigShare& GetInstance();
};
