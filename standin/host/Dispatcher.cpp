/*
 * Routes events to the modules that subscribed, at once through Send or later through Post and
 * DeliverPosted. Each module id has one listener and a list of filters, and watchers see a
 * matching event before the modules do. Posted events gather in one buffer while the other is
 * being delivered, and the two swap between rounds.
 */
#include "standin/host/Dispatcher.h"

#include <algorithm>
#include <utility>

namespace {

constexpr size_t QUEUE_ROOM = 256;
// A handler that always posts again must not hold the frame for ever.
constexpr int MAX_ROUNDS_PER_FRAME = 16;

} // namespace

bool CDispatcher::stFilter::Passes(const stEvent& event) const
{
    return (nClass == EVENT_ANY || nClass == event.nClass) && (nCode == EVENT_ANY || nCode == event.nCode);
}

CDispatcher::CDispatcher()
{
    // Both need the room, because swapping passes their storage back and forth.
    m_Posted.reserve(QUEUE_ROOM);
    m_Delivering.reserve(QUEUE_ROOM);
}

int32_t CDispatcher::AddListener(int32_t nClass, int32_t nCode, int32_t nModuleId, IEventListener* pListener)
{
    if (nModuleId < 0 || !pListener)
        return -1;
    // Ids index the table directly: id 4 in an empty table makes five entries, and those without
    // filters are passed over.
    if (std::cmp_greater_equal(nModuleId, m_Subscribers.size()))
        m_Subscribers.resize(nModuleId + 1);
    // The newest pointer also serves the filters that the module added earlier.
    m_Subscribers[nModuleId].pListener = pListener;
    m_Subscribers[nModuleId].filters.push_back({nClass, nCode});
    return 0;
}

int32_t CDispatcher::RemoveListener(int32_t nClass, int32_t nCode, int32_t nModuleId)
{
    if (nModuleId < 0 || std::cmp_greater_equal(nModuleId, m_Subscribers.size()))
        return -1;
    // Removes repeats of this exact pair. A wildcard filter stays, even if it covers the code.
    std::erase(m_Subscribers[nModuleId].filters, stFilter{nClass, nCode});
    return 0;
}

bool CDispatcher::Wants(size_t nModuleId, const stEvent& event) const
{
    return std::ranges::any_of(m_Subscribers[nModuleId].filters,
                               [&](const stFilter& filter) { return filter.Passes(event); });
}

int32_t CDispatcher::Send(const stEvent& event, int32_t nTargetId)
{
    for (const auto& [filter, watcher] : m_Watchers) {
        if (filter.Passes(event))
            watcher(event);
    }
    int32_t nResult = EVENT_CONTINUE;
    // By index, with the size read anew, because a handler may subscribe and so resize the table.
    for (size_t nId = 0; nId < m_Subscribers.size(); ++nId) {
        if ((nTargetId == EVERY_MODULE || std::cmp_equal(nId, nTargetId)) && Wants(nId, event))
            nResult = m_Subscribers[nId].pListener->OnEvent(&event);
    }
    return nResult;
}

void CDispatcher::Post(const stEvent& event, int32_t nTargetId)
{
    m_Posted.push_back({event, nTargetId});
}

void CDispatcher::DeliverPosted()
{
    // Still filled means that a handler called this during a delivery; swapping now would pull the
    // vector from under the loop below.
    if (!m_Delivering.empty())
        return;
    for (int nRound = 0; nRound < MAX_ROUNDS_PER_FRAME && !m_Posted.empty(); ++nRound) {
        // Handlers now post into the emptied buffer, which the next round delivers. What remains
        // after the last round waits for the next call.
        m_Delivering.swap(m_Posted);
        for (const stPosted& posted : m_Delivering)
            Send(posted.event, posted.nTargetId);
        m_Delivering.clear();
    }
}

void CDispatcher::Watch(int32_t nClass, int32_t nCode, Watcher watcher)
{
    m_Watchers.emplace_back(stFilter{nClass, nCode}, std::move(watcher));
}
