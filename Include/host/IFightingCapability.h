#pragma once

#include "kernel/IModule.h"

/// Sums up the main actor's strength in one number.
struct IFightingCapability : IModule {
    static const char* ModuleName() { return "EquipSystem.FightingCapabilitySystem"; }

    virtual int32_t GetPower(bool bRecount) = 0; // slot 17
};
