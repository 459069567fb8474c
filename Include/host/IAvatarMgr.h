#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

struct IActor;
struct stImageDump;

/// Draws the actors' figures.
struct IAvatarMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("AvatarMgr")); }

    /// What stands beside the main actor in its preview; may be null.
    virtual IActor* GetPreviewCompanion() = 0;      // slot 29
    virtual void ToggleAvatars() = 0;               // slot 31
    virtual void ToggleEquipment() = 0;             // slot 32
    virtual void DumpImages(stImageDump& dump) = 0; // slot 35
};
