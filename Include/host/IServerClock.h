#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// The server's time, in seconds since 1970 and microseconds.
struct IServerClock : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("ServerClock")); }

    /// Carries whole seconds over from the microseconds.
    virtual void Normalise(int32_t* pnSeconds, int32_t* pnMicroseconds) = 0;               // slot 3
    virtual void Synchronise(int32_t nSeconds) = 0;                                        // slot 4
    virtual void GetTime(int32_t* pnSeconds, int32_t* pnMicroseconds, int32_t nFlags) = 0; // slot 7
};

/// The server time in whole seconds.
inline int32_t SecondsOf(IServerClock& clock)
{
    int32_t nSeconds = 0;
    int32_t nMicroseconds = 0;
    clock.GetTime(&nSeconds, &nMicroseconds, 0);
    return nSeconds;
}
