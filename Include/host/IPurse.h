#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// The player's money. It lives in the trade system.
struct IPurse : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("Purse")); }

    virtual int32_t GetIngots() = 0;     // slot 18
    virtual int32_t GetBoundMoney() = 0; // slot 19
    virtual int32_t GetMoney() = 0;      // slot 20
};
