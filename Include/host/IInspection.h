#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

struct IItem;

/// The equipment of the player who is being looked at. It lives in the actor system.
struct IInspection : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("Inspection")); }

    virtual IItem* GetShownItem(int32_t nSlot) = 0; // may be null
};
