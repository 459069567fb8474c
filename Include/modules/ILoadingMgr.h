#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// Panels that the loading screen and the in-game module both put up.
constexpr char PANEL_LOADING[] = "loading";
constexpr char PANEL_GAME[] = "gameui";

enum EFadeMode : int32_t {
    FADE_TO_COLOUR = 0,
    FADE_FROM_COLOUR = 1,
};

/// The loading screen. The EV_LOADING_ events drive it.
struct ILoadingMgr : IModule, IEventListener, IUpdateAble {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("LoadingMgr")); }

    virtual void SetScreenFade(int32_t nMode, uint32_t dwRgb, uint32_t dwDurationMs) = 0; // slot 17
};
