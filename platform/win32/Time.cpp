#include "platform/Time.h"

#include "platform/Calendar.h"

#include <windows.h>

namespace platform {

constinit TReplaceable<uint32_t()> Ticks{[]() -> uint32_t { return GetTickCount(); }};
constinit TReplaceable<void(uint32_t)> SleepMs{[](uint32_t nMilliseconds) { Sleep(nMilliseconds); }};

bool calendar::Split(int64_t nUnixSeconds, std::tm& fields)
{
    const __time64_t nSeconds = nUnixSeconds;
    return _localtime64_s(&fields, &nSeconds) == 0;
}

int64_t calendar::Join(std::tm fields)
{
    return _mktime64(&fields);
}

} // namespace platform
