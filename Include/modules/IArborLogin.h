#pragma once

#include "kernel/IModule.h"

/// The bridge to the launcher's login SDK.
struct IArborLogin : IModule, IEventListener {
    /// Tells the launcher that the game is closing. True when the player came in through it.
    virtual bool NotifyExit() = 0; // slot 17
};
