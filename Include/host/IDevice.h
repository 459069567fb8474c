#pragma once

#include "kernel/IModule.h"

enum EDisplayMode : int32_t {
    DISPLAY_MODE_1024x768 = 1,
    DISPLAY_MODE_1280x800 = 2,
    DISPLAY_MODE_1024x576 = 3,
};

/// The game's window and its display mode.
struct IDevice : IModule {
    static const char* ModuleName() { return "Device"; }

    virtual int32_t GetFrameTime() = 0; // slot 3
    virtual int32_t GetWidth() = 0;     // slot 5
    virtual int32_t GetHeight() = 0;    // slot 6
    virtual void* GetMainWindow() = 0;  // slot 7
    /// The browser's window when the game runs inside a web page, else null.
    virtual void* GetWebHostWindow() = 0;       // slot 8
    virtual int32_t GetFrameRate() = 0;         // slot 9
    virtual int32_t GetDisplayMode() = 0;       // slot 12
    virtual void ResetDevice(bool bResize) = 0; // slot 19

    virtual bool IsFullScreen() = 0;
    virtual bool IsVerticalSync() = 0;
    // The three setters take effect with ApplyMode.
    virtual void SetDisplayMode(int32_t nMode) = 0;
    virtual void SetFullScreen(bool bOn) = 0;
    virtual void SetVerticalSync(bool bOn) = 0;
    virtual void ApplyMode() = 0;
};
