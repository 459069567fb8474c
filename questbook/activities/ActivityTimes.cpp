/*
 * Judges from a row's months, days, weekdays and hours whether an activity runs today, now or
 * soon. IsOpenNow and IsOpenSoon both build on IsActivityDay and TimeOfDay, so the rules about
 * dates stand in one place. Reschedule writes new hours into the row itself, which changes what
 * the other functions answer from then on.
 */
#include "questbook/activities/ActivityTimes.h"

#include "kernel/Wire.h"

namespace {

constexpr int32_t HOUR = 100;
constexpr int32_t DAY = 24 * HOUR;
constexpr int32_t SOON = 4 * HOUR;
constexpr int32_t MINUTES_PER_HOUR = 60;
constexpr int32_t SCHEDULED_MINUTES = 15;

constexpr int32_t DAYS_PER_WEEK = 7;
constexpr int32_t FIRST_SUNDAY = 10;

/// An empty piece, such as the one after a closing comma, reads as 0.
bool ListHolds(std::string_view list, int32_t nWanted)
{
    for (size_t nFrom = 0;; ++nFrom) {
        if (LeadingInt(list.substr(nFrom)) == nWanted)
            return true;
        // In "1,3,5" the search for 3 fails at 0, finds the comma at 1, and the loop's increment
        // moves on to 2, just behind it.
        nFrom = list.find(',', nFrom);
        if (nFrom == std::string_view::npos)
            return false;
    }
}

bool Admits(std::string_view list, int32_t nToday)
{
    // An empty list sets no limit.
    return list.empty() || ListHolds(list, nToday);
}

} // namespace

int32_t TimeOfDay(const ServerNow& now)
{
    return now ? now->nHour * HOUR + now->nMinute : 0;
}

bool IsActivityDay(const stActivityRow& row, const ServerNow& now)
{
    if (!now)
        return true;
    const std::string_view weekdays = TextOf(row.szWeekdays);
    // Days 1 to 7 hold the first of each weekday. With weekday 3 on the 5th, an entry of 13
    // matches; on the 12th it no longer does.
    const bool bFirstOfItsKind = now->nDay <= DAYS_PER_WEEK && ListHolds(weekdays, FIRST_SUNDAY + now->nWeekday);
    return Admits(TextOf(row.szMonths), now->nMonth) && Admits(TextOf(row.szDays), now->nDay) &&
           (Admits(weekdays, now->nWeekday) || bFirstOfItsKind);
}

bool IsOpenNow(const stActivityRow& row, const ServerNow& now)
{
    // The end is exclusive: an activity from 1900 to 2000 is closed at 2000 sharp.
    return row.nStart <= TimeOfDay(now) && TimeOfDay(now) < row.nEnd && IsActivityDay(row, now);
}

bool IsOpenSoon(const stActivityRow& row, const ServerNow& now)
{
    if ((row.nStart == 0 && row.nEnd == DAY) || !IsActivityDay(row, now))
        return false;
    const int32_t nWait = row.nStart - TimeOfDay(now);
    // A start that has passed today is measured to tomorrow: at 2300 a start of 100 gives -2200 +
    // 2400 = 200, which is soon.
    return IsOpenNow(row, now) || (nWait > 0 ? nWait : nWait + DAY) <= SOON;
}

int32_t NextStart(const stActivityRow& row, const ServerNow& now)
{
    return row.nStart < TimeOfDay(now) && row.nEnd < TimeOfDay(now) ? row.nStart + DAY : row.nStart;
}

void Reschedule(stActivityRow& row, uint8_t nHour, uint8_t nMinute)
{
    const int32_t nStart = nHour * HOUR + nMinute;
    const bool bNextHour = nMinute + SCHEDULED_MINUTES >= MINUTES_PER_HOUR;
    // Minutes past 59 must carry into the hour: 19:50 gives 1950 + 15 = 1965, and the added 40
    // makes it 2005.
    const int32_t nEnd = nStart + SCHEDULED_MINUTES + (bNextHour ? HOUR - MINUTES_PER_HOUR : 0);
    row.nStart = static_cast<int16_t>(nStart);
    // An end past midnight wraps: 23:50 gives 2405, stored as 5.
    row.nEnd = static_cast<int16_t>(nEnd >= DAY ? nEnd - DAY : nEnd);
}
