#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

struct IActor;

/// Hides who the players are while a masked event runs.
struct IDisguiseMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("DisguiseMgr")); }

    virtual bool IsActive() = 0; // slot 17
    /// The number of the picture that stands for the player meanwhile.
    virtual int32_t GetMaskOf(IActor* pPlayer) = 0; // slot 19
};
