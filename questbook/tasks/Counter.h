#pragma once

#include <cstdint>
#include <map>
#include <utility>

enum ECounterKind : int32_t {
    COUNTER_OF_TASK = 1, ///< its id is a task's
    COUNTER_OF_TYPE = 2, ///< its id is a task type
};

/// How often a task, or the tasks of a type, were run today.
struct stCounter {
    int32_t nKind;
    int32_t nId;
    int32_t nValue;
    int32_t nMax;

    void Increase() { nValue = nValue < nMax ? nValue + 1 : nMax; }
};

/// A counter stays where it is for as long as the registry lives.
class CCounterMgr {
public:
    /// Null when that counter exists already.
    stCounter* CreateCounter(int32_t nId, int32_t nKind, int32_t nMax);
    stCounter* GetCounter(int32_t nKind, int32_t nId);
    void ResetCounters();

private:
    std::map<std::pair<int32_t, int32_t>, stCounter> m_mapCounters; ///< by kind and id
};
