#pragma once

#include "kernel/IModule.h"

/// The panel that shows what a new level brings. It is driven by events and scripts alone.
struct IRemindLevelUp : IModule, IEventListener {
    /// Keeps its place in the host's table; it does nothing.
    virtual void Remind(int32_t nLevel) = 0; // slot 17
};
