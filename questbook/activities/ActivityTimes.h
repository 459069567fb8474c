#pragma once

// When an activity takes place. A time of day is hour × 100 + minute, and so are the distances between such times.

#include "modules/ActivityRow.h"
#include "platform/Time.h"

/// The server's date and time; nothing without its clock, which counts as the midnight of a day on which all runs.
using ServerNow = std::optional<platform::stLocalTime>;

int32_t TimeOfDay(const ServerNow& now);
bool IsActivityDay(const stActivityRow& row, const ServerNow& now);
bool IsOpenNow(const stActivityRow& row, const ServerNow& now);

/// Open, or to open within four hours. One that lasts all day is never news.
bool IsOpenSoon(const stActivityRow& row, const ServerNow& now);

/// Its start, which is tomorrow's once it is over.
int32_t NextStart(const stActivityRow& row, const ServerNow& now);

/// Makes it last a quarter of an hour from that time.
void Reschedule(stActivityRow& row, uint8_t nHour, uint8_t nMinute);
