/*
 * Compares integer points and measures the straight-line distance between them.
 */
#pragma once

#include <cmath>
#include <cstdint>

struct stPoint {
    int32_t nX = 0;
    int32_t nY = 0;

    bool operator==(const stPoint&) const = default;
};

inline double Distance(stPoint a, stPoint b)
{
    /* Widening before subtracting keeps far-apart coordinates from overflowing int32_t. */
    return std::hypot(static_cast<double>(a.nX) - b.nX, static_cast<double>(a.nY) - b.nY);
}
