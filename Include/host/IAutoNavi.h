#pragma once

#include "kernel/IModule.h"

#include <cstddef>

/// Where a way leads.
struct stNaviPath {
    int32_t nKind;
    int32_t reserved;
    int32_t nX;
    int32_t nY;
    uint8_t reserved2[144];
    char szTarget[132];
};
static_assert(offsetof(stNaviPath, szTarget) == 160 && sizeof(stNaviPath) == 292);

/// Finds the way across maps.
struct IAutoNavi : IModule {
    static const char* ModuleName() { return "AutoNavi"; }

    /// Null when there is no way.
    virtual const stNaviPath* FindPath(intptr_t nMapId, intptr_t x, intptr_t y, intptr_t nTarget,
                                       bool bLastLeg) = 0; // slot 31
    virtual void AddMap(int32_t nMapId) = 0;               // slot 32
};
