/*
 * Converts between Unix seconds and local calendar time, and shows that a fake clock replaces the
 * real one for as long as it exists.
 */
#include "platform/Time.h"

#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Time, LocalTimeCarriesOverAndPasses2038)
{
    // January 32 carries over to February 1, the 32nd day of the year. The result also lies beyond
    // what signed 32-bit seconds can hold.
    const auto nSeconds = ToUnixSeconds({2040, 1, 32, 13, 4, 5});
    ASSERT_TRUE(nSeconds);
    EXPECT_EQ(FormatTime("%Y-%m-%d %H:%M:%S %w %j", ToLocalTime(*nSeconds).value()), "2040-02-01 13:04:05 3 032");
}

TEST(Time, TimesBeyondTheCalendarAreRefused)
{
    EXPECT_FALSE(ToLocalTime(-1) || ToLocalTime(INT64_MAX));
    EXPECT_FALSE(ToUnixSeconds({.nYear = 1960}) || ToUnixSeconds({.nYear = INT32_MIN}) ||
                 ToUnixSeconds({.nYear = 9999}));
}

TEST(Time, SubstituteHoldsOnlyWhileItLives)
{
    {
        CFakeClock clock;
        clock.SetTicks(UINT32_MAX);
        clock.SetUnixSeconds(100);
        SleepMs(3'600'000);
        // The ticks wrap: UINT32_MAX plus 3,600,000 leaves 3,599,999.
        EXPECT_EQ(Ticks(), 3'599'999u);
        EXPECT_EQ(UnixSeconds(), 3700);
    }
    EXPECT_GT(LocalNow().nYear, 2020);
    const uint32_t nStart = Ticks();
    SleepMs(50);
    // Unsigned subtraction gives the right distance even if the ticks wrap during the sleep.
    EXPECT_GE(Ticks() - nStart, 25u); // Windows ticks in steps of 16
}
