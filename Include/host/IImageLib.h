#pragma once

#include "kernel/IModule.h"

struct stImageDump;

/// The host's store of pictures.
struct IImageLib : IModule {
    static const char* ModuleName() { return "ImageLib"; }

    /// Finishes the pictures that were left to load later.
    virtual void FlushPending() = 0;                // slot 30
    virtual void ReloadImages() = 0;                // slot 34
    virtual void DumpImages(stImageDump& dump) = 0; // slot 35
};
