/*
 * Answers on request whether one key is down, named by its Windows virtual-key code (16 is
 * VK_SHIFT), and where the mouse is.
 */
#pragma once

#include "host/Point.h"
#include "kernel/IModule.h"

enum EVirtualKey : int32_t {
    KEY_SHIFT = 16,
    KEY_CTRL = 17,
    KEY_ALT = 18,
};

/// The keyboard and the mouse.
struct IInputMgr : IModule {
    static const char* ModuleName() { return "InputMgr"; }

    virtual bool IsKeyDown(int32_t nVirtualKey) = 0; // slot 7
    virtual stPoint GetMousePosition() = 0;
};
