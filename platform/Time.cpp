#include "platform/Time.h"

#include "platform/Calendar.h"

#include <chrono>

namespace platform {
namespace {

constexpr int TM_FIRST_YEAR = 1900;
constexpr int64_t LAST_UNIX_SECOND = 32'535'215'999; // the end of the year 3000, as far as Windows counts

int64_t ReadSystemClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm ToFields(const stLocalTime& time)
{
    std::tm fields{};
    fields.tm_year = time.nYear - TM_FIRST_YEAR;
    fields.tm_mon = time.nMonth - 1;
    fields.tm_mday = time.nDay;
    fields.tm_hour = time.nHour;
    fields.tm_min = time.nMinute;
    fields.tm_sec = time.nSecond;
    fields.tm_wday = time.nWeekday;
    fields.tm_yday = time.nYearDay;
    fields.tm_isdst = -1;
    return fields;
}

} // namespace

constinit TReplaceable<int64_t()> UnixMilliseconds{ReadSystemClock};

int64_t UnixSeconds()
{
    return UnixMilliseconds() / 1000;
}

stLocalTime LocalNow()
{
    const int64_t nNow = UnixMilliseconds();
    stLocalTime time = ToLocalTime(nNow / 1000).value_or(stLocalTime{});
    time.nMillisecond = static_cast<int>(nNow % 1000);
    return time;
}

std::optional<stLocalTime> ToLocalTime(int64_t nUnixSeconds)
{
    std::tm fields{};
    if (nUnixSeconds < 0 || nUnixSeconds > LAST_UNIX_SECOND || !calendar::Split(nUnixSeconds, fields))
        return std::nullopt;
    return stLocalTime{.nYear = fields.tm_year + TM_FIRST_YEAR,
                       .nMonth = fields.tm_mon + 1,
                       .nDay = fields.tm_mday,
                       .nHour = fields.tm_hour,
                       .nMinute = fields.tm_min,
                       .nSecond = fields.tm_sec,
                       .nWeekday = fields.tm_wday,
                       .nYearDay = fields.tm_yday};
}

std::optional<int64_t> ToUnixSeconds(const stLocalTime& time)
{
    if (time.nYear < TM_FIRST_YEAR || time.nMonth == INT32_MIN)
        return std::nullopt;
    const int64_t nSeconds = calendar::Join(ToFields(time));
    if (nSeconds < 0 || nSeconds > LAST_UNIX_SECOND)
        return std::nullopt;
    return nSeconds;
}

std::string FormatTime(const char* pszFormat, const stLocalTime& time)
{
    const std::tm fields = ToFields(time);
    char szText[260];
    return {szText, std::strftime(szText, sizeof(szText), pszFormat, &fields)};
}

} // namespace platform
