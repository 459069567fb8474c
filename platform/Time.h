#pragma once

#include "platform/Replaceable.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// A moment on the player's calendar and clock.
struct stLocalTime {
    int nYear = 1970;
    int nMonth = 1; ///< 1 to 12
    int nDay = 1;   ///< 1 to 31
    int nHour = 0;
    int nMinute = 0;
    int nSecond = 0;
    int nMillisecond = 0;
    int nWeekday = 0; ///< 0 is Sunday
    int nYearDay = 0; ///< 0 is the first of January
};

/// Milliseconds since the machine started. They wrap after 49 days, so compare differences only.
extern TReplaceable<uint32_t()> Ticks;

/// Suspends the thread; 0 only gives up the rest of its time slice.
extern TReplaceable<void(uint32_t nMilliseconds)> SleepMs;

/// The machine's clock, since 1970.
extern TReplaceable<int64_t()> UnixMilliseconds;
int64_t UnixSeconds();
stLocalTime LocalNow();

/// Nothing for a time before 1970 or after the year 3000.
std::optional<stLocalTime> ToLocalTime(int64_t nUnixSeconds);

/// Fields beyond their range carry over, so day 32 lies in the next month. The weekday and year day are not read.
std::optional<int64_t> ToUnixSeconds(const stLocalTime& time);

/// `strftime`, for results below 260 bytes; a longer one is empty.
std::string FormatTime(const char* pszFormat, const stLocalTime& time);

} // namespace platform
