#pragma once

#include "kernel/Log.h"

/// Records the one live T, so that code without a pointer to it (a Lua function, a UI hook) can find it.
/// It does not own the object. A second T replaces the first, and the end of either clears the record.
template <class T>
class CSingleton {
public:
    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

    /// Null while no T is alive.
    static T* GetInstance() { return static_cast<T*>(m_pSingleton); }

protected:
    CSingleton() { m_pSingleton = this; }

    ~CSingleton()
    {
        if (!m_pSingleton)
            AssertFailed("m_pSingleton", "Include\\kernel\\kernel", LINE_INSTANCE_LOST);
        m_pSingleton = nullptr;
    }

private:
    static constexpr int LINE_INSTANCE_LOST = 1208;

    // Kept as the base, because it is not yet a T while the constructor runs.
    static inline CSingleton* m_pSingleton = nullptr;
};
