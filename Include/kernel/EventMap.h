#pragma once

#include "kernel/Event.h"

#include <span>

/// One row of module class T's event map.
template <class T>
struct stEventMapEntry {
    int32_t nClass; ///< or EVENT_ANY
    int32_t nCode;  ///< or EVENT_ANY
    int32_t (T::*pfnHandler)(const stEvent* pEvent);

    bool Matches(const stEvent& event) const
    {
        return (nClass == EVENT_ANY || nClass == event.nClass) && (nCode == EVENT_ANY || nCode == event.nCode);
    }
};

/// A view of a class's constant rows.
template <class T>
struct stEventMap {
    std::span<const stEventMapEntry<T>> pEntries;
    /// Further rows to subscribe to. They are never run: a row of the class's own must take their events.
    stEventMap (*pfnGetBase)() = nullptr;

    template <class TVisit>
    void ForEachSubscription(TVisit visit) const
    {
        for (const auto& entry : pEntries)
            visit(entry);
        if (pfnGetBase)
            pfnGetBase().ForEachSubscription(visit);
    }

    /// Runs the matching rows in order until one of them ends the walk, and gives the last result.
    int32_t Dispatch(T& module, const stEvent& event) const
    {
        int32_t nResult = EVENT_CONTINUE;
        for (const auto& entry : pEntries) {
            if (!entry.Matches(event))
                continue;
            nResult = (module.*entry.pfnHandler)(&event);
            if (nResult == EVENT_HANDLED || nResult == EVENT_CONSUMED)
                break;
        }
        return nResult;
    }
};
