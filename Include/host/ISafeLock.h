#pragma once

#include "kernel/IModule.h"

enum ELockMode : int32_t {
    LOCK_MODE_NONE = 1,
    LOCK_MODE_ALWAYS_ASK = 3,
};

/// The player's second password, which guards what cannot be undone.
struct ISafeLock : IModule {
    static const char* ModuleName() { return "SafeLock"; }

    /// Sends the message once the lock is open. False when it will not go out.
    virtual bool SendUnlocked(int32_t nLockMode, int32_t nMsgId, const void* pBody, int32_t nCount = 1,
                              int32_t nContainer = -1, int32_t nSlot = -1) = 0; // slot 18
};
