#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

constexpr int32_t POINTER_FROM_RIGHT = 3;

/// Draws the tutorial's pointers, each with a text, at the controls of the user interface.
struct IGuideMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("GuideMgr")); }

    virtual void ShowPointerAt(const char* pszPath, const char* pszText, int32_t x, int32_t y,
                               int32_t nDirection) = 0;                     // slot 17
    virtual void ShowPointer(const char* pszPath, const char* pszText) = 0; // slot 18
    virtual void RemovePointer(const char* pszPath) = 0;                    // slot 19
};
