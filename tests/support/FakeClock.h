#pragma once

#include "platform/Time.h"

#include <atomic>
#include <thread>

/// While it lives, time passes only when the test says so or when some thread sleeps, which returns at once.
class CFakeClock {
public:
    void Advance(uint32_t nMilliseconds)
    {
        m_nTicks += nMilliseconds;
        m_nUnixMilliseconds += nMilliseconds;
    }

    void SetTicks(uint32_t nTicks) { m_nTicks = nTicks; }
    void SetUnixSeconds(int64_t nSeconds) { m_nUnixMilliseconds = nSeconds * 1000; }

    /// Works in whatever time zone the machine has.
    void SetLocalTime(const platform::stLocalTime& time)
    {
        m_nUnixMilliseconds = platform::ToUnixSeconds(time).value() * 1000 + time.nMillisecond;
    }

    int SleepCount() const { return m_nSleeps; }

private:
    void Sleep(uint32_t nMilliseconds)
    {
        ++m_nSleeps;
        Advance(nMilliseconds);
        std::this_thread::yield();
    }

    std::atomic<uint32_t> m_nTicks{1'000'000};
    std::atomic<int64_t> m_nUnixMilliseconds{1'400'000'000'000};
    std::atomic<int> m_nSleeps{0};

    platform::TSubstitute<uint32_t()> m_Ticks{platform::Ticks, [this] { return m_nTicks.load(); }};
    platform::TSubstitute<int64_t()> m_Now{platform::UnixMilliseconds, [this] { return m_nUnixMilliseconds.load(); }};
    platform::TSubstitute<void(uint32_t)> m_Sleep{platform::SleepMs, [this](uint32_t nTime) { Sleep(nTime); }};
};
