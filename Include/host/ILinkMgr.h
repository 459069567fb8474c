#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

enum ELinkKind : int32_t {
    LINK_NPC = 1,
    LINK_OBJECT = 2,
};

/// Knows what a link in a text can lead the player to.
struct ILinkMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("LinkMgr")); }

    virtual bool IsReachable(int32_t nLinkKind, int32_t nId) = 0;
};
