#pragma once

#include "kernel/Log.h"

#include <cstdint>

/// A heap object that deletes itself when its last holder lets go. Its creator is the first. For one thread.
class CRefObject {
public:
    CRefObject() = default;
    CRefObject(const CRefObject&) = delete;
    CRefObject& operator=(const CRefObject&) = delete;
    virtual ~CRefObject() = default;

    void Release()
    {
        --m_RefCount;
        Verify(m_RefCount >= 0, "m_RefCount >= 0", "kernel", 118);
        if (m_RefCount == 0)
            delete this;
    }

protected:
    int32_t m_RefCount = 1;
};
