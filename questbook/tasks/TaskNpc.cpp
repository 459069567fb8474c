/*
 * Collects the tasks that one NPC gives out or takes back, and derives its mark from their states.
 * The constructor fills and sorts the entries and sets the first mark without an event. From then
 * on a state change of any listed task recomputes the mark, and an event goes out only if it
 * differs.
 */
#include "questbook/tasks/TaskNpc.h"

#include "questbook/QuestBook.h"

namespace {

// Ranks finished tasks 0, available 1 and in progress 2; any other state is not found and gets 3.
ptrdiff_t ListingRank(const CTask* pTask)
{
    constexpr int32_t FIRST_STATES[] = {TASK_FINISHED, TASK_AVAILABLE, TASK_IN_PROGRESS};
    return std::ranges::find(FIRST_STATES, pTask->GetState()) - FIRST_STATES;
}

} // namespace

CTaskNpc2::CTaskNpc2(CQuestBook& book, int32_t nNpcId) : m_Book(book), m_nNpcId(nNpcId)
{
    for (const int32_t nTaskId : book.TaskMgr().GetAcceptNpcTasks(nNpcId))
        AddNpcTask(nTaskId, &stEntry::bAcceptedHere);
    for (const int32_t nTaskId : book.TaskMgr().GetSubmitNpcTasks(nNpcId))
        AddNpcTask(nTaskId, &stEntry::bSubmittedHere);
    // Sorted only once, so later state changes do not reorder the list. Equal ranks keep accepted
    // tasks before those only submitted here.
    std::ranges::stable_sort(m_vecEntries, {}, [](const stEntry& entry) { return ListingRank(entry.pTask); });
    UpdateMark(true);
}

void CTaskNpc2::AddNpcTask(int32_t nTaskId, bool stEntry::*pRole)
{
    CTask* pTask = m_Book.FindTask(nTaskId);
    // A task both accepted and submitted here gets one entry with both flags, and only one
    // receiver.
    auto entry = std::ranges::find(m_vecEntries, pTask, &stEntry::pTask);
    if (entry == m_vecEntries.end()) {
        entry = m_vecEntries.insert(entry, {pTask});
        pTask->StateReceivers().Add([this](int32_t, int32_t, int32_t, int32_t) { UpdateMark(false); });
    }
    (*entry).*pRole = true;
}

int32_t CTaskNpc2::GetTaskId(int32_t nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_vecEntries[nIndex].pTask->GetId() : NO_TASK;
}

std::vector<const CTask*> CTaskNpc2::GetTasks() const
{
    std::vector<const CTask*> vecTasks;
    for (const stEntry& entry : m_vecEntries)
        vecTasks.push_back(entry.pTask);
    return vecTasks;
}

ENpcMark CTaskNpc2::stEntry::Mark() const
{
    const int32_t nState = pTask->GetState();
    if (nState == TASK_COMPLETE && bSubmittedHere)
        return pTask->IsRepeatable() ? NPC_MARK_COMPLETE_AGAIN : NPC_MARK_COMPLETE;
    if (nState == TASK_AVAILABLE && bAcceptedHere)
        return pTask->IsRepeatable() ? NPC_MARK_AVAILABLE_AGAIN : NPC_MARK_AVAILABLE;
    return nState == TASK_IN_PROGRESS && bSubmittedHere ? NPC_MARK_IN_PROGRESS : NPC_MARK_NONE;
}

void CTaskNpc2::UpdateMark(bool bQuiet)
{
    int32_t nMark = NPC_MARK_NONE;
    for (const stEntry& entry : m_vecEntries) {
        const int32_t nOwn = entry.Mark();
        // The lowest mark value wins; NPC_MARK_NONE is kept out of the comparison.
        if (nOwn != NPC_MARK_NONE && (nMark == NPC_MARK_NONE || nOwn < nMark))
            nMark = nOwn;
    }
    if (std::exchange(m_nMark, nMark) != nMark && !bQuiet)
        m_Book.SendEvent(EVC_TASK, EV_TASK_NPC_MARK_CHANGED, m_nNpcId, nMark);
}
