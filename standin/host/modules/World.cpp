/*
 * Formats chat texts into the call log and does the clock's calendar and carry arithmetic.
 */
#include "standin/host/modules/World.h"

#include "kernel/Wire.h"

#include <ctime>

void stChatMgr::AddSystemText(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    Note("system: %s", FormatV(pszFormat, args).c_str());
    va_end(args);
}

void stChatMgr::AddWarningText(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    Note("warning: %s", FormatV(pszFormat, args).c_str());
    va_end(args);
}

void stChatMgr::ConvertPictures(char* pszOut, int32_t nSize, const char*, int32_t* pnColour)
{
    // The text to convert is ignored: the result is pictureText, cut to fit nSize.
    CopyText(pszOut, nSize, pictureText);
    *pnColour = nPictureColour;
}

void stServerClock::SetLocalTime(int32_t nYear, int32_t nMonth, int32_t nDay, int32_t nHour, int32_t nMinute,
                                 int32_t nSecond)
{
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so June 2024 is stored as 124 and 5.
    local.tm_year = nYear - 1900;
    local.tm_mon = nMonth - 1;
    local.tm_mday = nDay;
    local.tm_hour = nHour;
    local.tm_min = nMinute;
    local.tm_sec = nSecond;
    // A negative value lets mktime work out whether daylight saving time applies.
    local.tm_isdst = -1;
    nSeconds = static_cast<int32_t>(std::mktime(&local));
}

void stServerClock::Normalise(int32_t* pnSeconds, int32_t* pnMicroseconds)
{
    // 3 seconds and 2500000 microseconds become 5 seconds and 500000 microseconds.
    constexpr int32_t PER_SECOND = 1000000;
    *pnSeconds += *pnMicroseconds / PER_SECOND;
    *pnMicroseconds %= PER_SECOND;
}
