/*
 * Changes the pointer's look by a shape's name, passed as a string.
 */
#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// The mouse pointer.
struct ICursor : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("Cursor")); }

    virtual void SetShape(const char* pszShape) = 0; // slot 17
};
