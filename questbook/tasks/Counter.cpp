/*
 * Keeps the run counters in a map by kind and id, whose entries do not move when others are added,
 * so a task can hold on to a pointer to its counter.
 */
#include "questbook/tasks/Counter.h"

#include "kernel/Log.h"

#include <algorithm>

stCounter* CCounterMgr::CreateCounter(int32_t nId, int32_t nKind, int32_t nMax)
{
    constexpr int32_t LINE_DUPLICATE = 48;

    // An existing counter is left as it was and the caller gets null. A negative maximum becomes
    // 0.
    const auto [entry, bNew] = m_mapCounters.try_emplace({nKind, nId}, stCounter{nKind, nId, 0, std::max(0, nMax)});
    return Verify(bNew, "false", "Counter", LINE_DUPLICATE) ? &entry->second : nullptr;
}

stCounter* CCounterMgr::GetCounter(int32_t nKind, int32_t nId)
{
    const auto found = m_mapCounters.find({nKind, nId});
    return found == m_mapCounters.end() ? nullptr : &found->second;
}

void CCounterMgr::ResetCounters()
{
    for (auto& [key, counter] : m_mapCounters)
        counter.nValue = 0;
}
