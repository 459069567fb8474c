#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// Loads the scene around the player, a little in each frame.
struct IStreamer : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("Streamer")); }

    /// Does one frame's share.
    virtual void LoadSome() = 0;
};
