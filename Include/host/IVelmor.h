#pragma once

#include "kernel/IModule.h"

/// Rates the player's machine.
struct IVelmor : IModule {
    static const char* ModuleName() { return "Velmor"; }

    virtual int32_t GetQualityGrade() = 0; // slot 20
    virtual int32_t GetQualityBonus() = 0; // slot 21
};
