#pragma once

#include "kernel/IModule.h"

enum ELinkKind : int32_t {
    LINK_NPC = 1,
    LINK_OBJECT = 2,
};

/// Knows what a link in a text can lead the player to.
struct ILinkMgr : IModule {
    static const char* ModuleName() { return "InfoSystem"; }

    virtual bool IsReachable(int32_t nLinkKind, int32_t nId) = 0;
    /// The ELinkKind of the link that the player followed last.
    virtual int32_t GetFollowedKind() = 0; // slot 24
    /// The id of the nearest actor of a template; 0 or less when there is none.
    virtual int32_t FindNearestActor(int32_t nTemplateId) = 0; // slot 25
};
