#include "platform/Time.h"

#include "platform/Calendar.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

uint32_t ReadTicks()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Suspend(uint32_t nMilliseconds)
{
    if (nMilliseconds == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
}

} // namespace

constinit TReplaceable<uint32_t()> Ticks{ReadTicks};
constinit TReplaceable<void(uint32_t)> SleepMs{Suspend};

bool calendar::Split(int64_t nUnixSeconds, std::tm& fields)
{
    const time_t nSeconds = nUnixSeconds;
    return localtime_r(&nSeconds, &fields) != nullptr;
}

int64_t calendar::Join(std::tm fields)
{
    return mktime(&fields);
}

} // namespace platform
