#pragma once

#include "host/IAvatar.h"
#include "host/IEffectMgr.h"

/// Hangs effects on the figures of the scene. An attachment gives its handle, or NO_EFFECT_HANDLE.
struct ISceneMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("SceneMgr")); }

    virtual IAvatar* FindAvatar(int32_t nSceneId) = 0; // slot 6
    virtual int32_t AttachMarker(IEffect* pEffect, IAvatar* pAvatar, int32_t nLayer, bool bFollow, bool bOnTop,
                                 int32_t nFlags) = 0;                // slot 15
    virtual int32_t Attach(IEffect* pEffect, ISceneNode* pNode) = 0; // slot 17
};
