#pragma once

#include "kernel/IModule.h"

/// The one number that sums up the main actor's strength.
struct IFightPower : IModule {
    static const char* ModuleName() { return "EquipSystem.FightingCapabilitySystem"; }

    virtual int32_t GetFightPower(bool bWithEquipment = true) = 0; // slot 17
};
