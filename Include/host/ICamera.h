#pragma once

#include "host/Point.h"
#include "kernel/IModule.h"

/// The part of the map that the screen shows.
struct ICamera : IModule {
    static const char* ModuleName() { return "Camera2D"; }

    virtual void SetBounds(int32_t x, int32_t y, int32_t nWidth, int32_t nHeight) = 0;                // slot 3
    virtual void SetViewport(int32_t x, int32_t y, int32_t nWidth, int32_t nHeight) = 0;              // slot 4
    virtual void CentreOn(stPoint position) = 0;                                                      // slot 5
    virtual stPoint GetOrigin() = 0;                                                                  // slot 8
    virtual void Shake(int32_t nMode, int32_t nStrength, int32_t nDurationMs, int32_t nPeriodMs) = 0; // slot 11
};
