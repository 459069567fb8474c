#pragma once

#include <cstdint>
#include <ctime>

/// What Time.cpp needs from each operating system: thread-safe, 64-bit conversions in the local time zone.
namespace platform::calendar {

bool Split(int64_t nUnixSeconds, std::tm& fields);

/// Negative when the fields name no time that can be held.
int64_t Join(std::tm fields);

} // namespace platform::calendar
