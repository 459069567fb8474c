#pragma once

#include <cstdint>

/// Notices the same tip being raised again and again, as when the player holds down a key that cannot work.
class CRepeatFilter {
public:
    /// Counts the tip; true from its fourth time in a row. A tip with arguments is always new.
    bool IsTiresome(int32_t nTipId, bool bHasArguments)
    {
        if (nTipId != m_nLastTipId || bHasArguments) {
            *this = {};
            m_nLastTipId = nTipId;
        }
        if (m_nRepeatCount >= MOST_REPEATS)
            return true;
        ++m_nRepeatCount;
        return false;
    }

    void Update(int32_t nElapsedMs)
    {
        if (m_nRepeatCount > 0)
            m_nRepeatMs += nElapsedMs;
        if (m_nRepeatMs > WINDOW_MS)
            m_nRepeatCount = m_nRepeatMs = 0;
    }

private:
    static constexpr uint32_t MOST_REPEATS = 3;
    static constexpr uint32_t WINDOW_MS = 8000;

    int32_t m_nLastTipId = 0;
    uint32_t m_nRepeatCount = 0;
    uint32_t m_nRepeatMs = 0;
};
