#pragma once

#include "platform/Replaceable.h"

#include <cstdint>

/// The desktop. Linux has none here: no handle names a window, and a box is a line on the standard error stream.
namespace platform {

using WindowHandle = void*;

struct stWindowSize {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
};

enum class BoxButtons { Ok, OkCancel };

/// Shows a system message box without an owner and waits for the answer. True for OK.
extern TReplaceable<bool(const char* pszText, const char* pszCaption, BoxButtons buttons)> ShowSystemBox;

extern TReplaceable<bool(WindowHandle hWindow)> IsLiveWindow;
extern TReplaceable<void(WindowHandle hWindow, const char* pszTitle)> SetWindowTitle;
extern TReplaceable<void(WindowHandle hWindow)> HideWindow;

/// The size without and with the frame; zero for a handle that names no window.
extern TReplaceable<stWindowSize(WindowHandle hWindow)> ClientSize;
extern TReplaceable<stWindowSize(WindowHandle hWindow)> WindowSize;

/// Asks the message loop of the calling thread to end.
extern TReplaceable<void(int nExitCode)> PostQuit;

} // namespace platform
