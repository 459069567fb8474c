#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// The names above the actors' heads. It lives in the actor system.
struct INamePlates : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("NamePlates")); }

    virtual void SetVisible(bool bVisible) = 0; // slot 28
};
