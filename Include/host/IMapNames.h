#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// The maps' names as the player reads them.
struct IMapNames : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("MapNames")); }

    virtual const char* GetMapName(int32_t nMapId) = 0; // slot 21; may be null
};
