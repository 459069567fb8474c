#pragma once

#include <cstdint>

// Cheap random numbers for the host's thread, apart from the sequence of `rand`. Not for secrets.

/// Both ends are included. An empty range gives `nMin`.
int32_t RandomInt(int32_t nMin, int32_t nMax);

/// One of 65536 even steps from `fMin` up to `fMax`.
float RandomFloat(float fMin, float fMax);
