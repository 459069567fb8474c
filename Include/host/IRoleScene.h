#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

struct IAvatar;
struct ICamera;
struct IDisplay;

/// The system that holds the two modules below.
inline const char* SceneSystemName()
{
    return Unscramble(SCRAMBLED("SceneSystem"));
}

/// Draws figures outside a map.
struct IRoleScene : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("RoleScene")); }

    virtual void SetDisplay(IDisplay* pDisplay) = 0;                     // slot 17
    virtual void SetCamera(ICamera* pCamera) = 0;                        // slot 18
    virtual void SetDepthRange(int32_t nNearest, int32_t nFarthest) = 0; // slot 24
};

struct IAvatarFactory : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("AvatarFactory")); }

    /// The host owns the figure until the stage ends. Null on failure.
    virtual IAvatar* CreateAvatar() = 0;
};
