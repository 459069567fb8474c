#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct stTaskObjective;

/// Calls its listeners in the order in which they were added. One that is added meanwhile hears the next call.
template <class... TArgs>
class TListeners {
public:
    void Add(std::function<void(TArgs...)> listener) { m_vecListeners.push_back(std::move(listener)); }

    void Notify(TArgs... args) const
    {
        for (size_t i = 0, nCount = m_vecListeners.size(); i < nCount; ++i) {
            const auto listener = m_vecListeners[i]; // the vector may move under the call
            listener(args...);
        }
    }

private:
    std::vector<std::function<void(TArgs...)>> m_vecListeners;
};

/// Task id, instance id.
using TaskListeners = TListeners<int32_t, int32_t>;
/// Task id, instance id, new state, old state. The two states may be the same.
using TaskStateListeners = TListeners<int32_t, int32_t, int32_t, int32_t>;
/// Task id, instance id, the objective, its progress before.
using ProgressListeners = TListeners<int32_t, int32_t, const stTaskObjective&, int32_t>;

/// Who hears of what happens to any task.
struct stTaskListeners {
    TaskStateListeners state;
    TaskListeners accepted;
    TaskListeners submitted;
    TaskListeners failed;
    TaskListeners givenUp;
    TaskListeners completed;
    TaskListeners available;
    TaskListeners activated;
    ProgressListeners objective;
    ProgressListeners timer;
};
