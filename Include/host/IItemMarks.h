#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// Marks the items and things of the world that a task needs.
struct IItemMarks : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("ItemMarks")); }

    virtual void RefreshMark(int32_t nItemId) = 0; // slot 21
};
