#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
/// A timed activity of the daily calendar. Its three lists are numbers between commas; an empty one admits every day.
struct stActivityRow {
    int16_t nId;
    char szMonths[48];
    char szDays[48];
    char szWeekdays[48]; ///< 0 is Sunday; 10 to 16 are the month's first Sunday to first Saturday
    int16_t nStart;      ///< hour × 100 + minute
    int16_t nEnd;
    int16_t nMinLevel;
    int16_t nMaxLevel;
    uint8_t nCategory;
    uint8_t reserved[129];
    char szHint[72]; ///< for the item that starts the activity's task
    char szName[544];
    int32_t nKey;
    int16_t reserved2;
};
#pragma pack(pop)
static_assert(offsetof(stActivityRow, szHint) == 284 && offsetof(stActivityRow, szName) == 356 &&
              sizeof(stActivityRow) == 906);
