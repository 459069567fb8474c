#pragma once

#include "host/IKernel.h"
#include "kernel/Event.h"

#include <functional>
#include <list>
#include <vector>

constexpr int32_t EVERY_MODULE = -2; ///< as an event's target

/// Who listens to what, and the events that wait for the next frame. Delivering allocates nothing, and a handler may
/// subscribe, unsubscribe, post and send.
class CDispatcher final : public IEventDispatcher {
public:
    using Watcher = std::function<void(const stEvent&)>;

    CDispatcher();

    int32_t AddListener(int32_t nClass, int32_t nCode, int32_t nModuleId, IEventListener* pListener) override;
    int32_t RemoveListener(int32_t nClass, int32_t nCode, int32_t nModuleId) override;

    /// Calls each subscribed module once, in the order of their ids, and gives the last one's result.
    int32_t Send(const stEvent& event, int32_t nTargetId = EVERY_MODULE);
    void Post(const stEvent& event, int32_t nTargetId = EVERY_MODULE);
    /// Delivers what was posted, and what its handlers post in turn.
    void DeliverPosted();

    /// Shows a test or a stand-in every such event, whatever its target, while its pointer parameters are valid.
    void Watch(int32_t nClass, int32_t nCode, Watcher watcher);

private:
    struct stFilter {
        int32_t nClass;
        int32_t nCode;

        bool operator==(const stFilter&) const = default;
        bool Passes(const stEvent& event) const;
    };
    struct stSubscriber {
        IEventListener* pListener = nullptr;
        std::vector<stFilter> filters;
    };
    struct stPosted {
        stEvent event;
        int32_t nTargetId;
    };

    bool Wants(size_t nModuleId, const stEvent& event) const;

    std::vector<stSubscriber> m_Subscribers; ///< by module id
    std::list<std::pair<stFilter, Watcher>> m_Watchers;
    std::vector<stPosted> m_Posted;
    std::vector<stPosted> m_Delivering;
};
