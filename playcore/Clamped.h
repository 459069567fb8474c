#pragma once

#include "host/Point.h"

#include <algorithm>
#include <cstdint>

/// Sums of outside numbers are worked out in 64 bits, and stop at the ends of the 32-bit range.
constexpr int32_t Clamped(int64_t nValue)
{
    return static_cast<int32_t>(std::clamp<int64_t>(nValue, INT32_MIN, INT32_MAX));
}

constexpr stPoint Moved(stPoint from, int64_t dx, int64_t dy)
{
    return {Clamped(from.nX + dx), Clamped(from.nY + dy)};
}
