#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int32_t MS_PER_SECOND = 1000;
/// The player reads a position in coarser units than the world keeps it in.
constexpr int32_t UNITS_PER_COORDINATE = 100;

/// For sums and products of numbers that the server or a table gave.
constexpr int32_t ClampedInt32(int64_t nValue)
{
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(nValue, Limits::min(), Limits::max()));
}

constexpr int32_t SecondsToMs(int32_t nSeconds)
{
    return ClampedInt32(int64_t{nSeconds} * MS_PER_SECOND);
}

constexpr bool IsAnyOf(int32_t nValue, std::initializer_list<int32_t> values)
{
    return std::ranges::find(values, nValue) != values.end();
}
