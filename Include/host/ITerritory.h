#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

constexpr int32_t WAR_PHASE_MUSTER = 1;

/// The battles for territories. It lives in the actor system.
struct ITerritoryWar : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("TerritoryWar")); }

    virtual bool IsOnBattlefield() = 0; // slot 17
    virtual int32_t GetPhase() = 0;     // slot 18
};

/// The territory that the player stands in.
struct IMyTerritory : IModule {
    static const char* ModuleName() { return "TerritorySystem.MyTerritory"; }

    virtual bool IsFriendly() = 0;          // slot 19
    virtual bool IsInTerritory() = 0;       // slot 20
    virtual const char* GetOwnerName() = 0; // slot 21; never null
};
