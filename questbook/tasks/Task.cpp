// What a task is, and the way from state to state.

#include "questbook/tasks/Task.h"

#include "questbook/QuestBook.h"
#include "questbook/tasks/Counter.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

constexpr size_t MAX_NAME_BYTES = 64;
constexpr int32_t TERRITORY_RING_LENGTH = 10; ///< before the server lengthens it

struct stRingLength {
    ETaskType eType;
    int32_t nLength;
};

// A type is a ring only by being listed here; IsRing and GetRingMax both go by this table.
constexpr stRingLength RING_LENGTHS[] = {
    {TASK_TYPE_FAMILY, 10}, {TASK_TYPE_PRACTICE, 5}, {TASK_TYPE_COUPLE, 5},
    {TASK_TYPE_PATROL, 3},  {TASK_TYPE_GUILD, 6},    {TASK_TYPE_TERRITORY, TERRITORY_RING_LENGTH},
};

const stRingLength* FindRing(int32_t nTaskType)
{
    const auto* pRing = std::ranges::find(RING_LENGTHS, nTaskType, &stRingLength::eType);
    return pRing == std::end(RING_LENGTHS) ? nullptr : pRing;
}

} // namespace

bool IsServerDescribedType(int32_t nTaskType)
{
    return IsAnyOf(nTaskType, {TASK_TYPE_FAMILY, TASK_TYPE_BOUNTY, TASK_TYPE_ERRAND, TASK_TYPE_HUNT, TASK_TYPE_PATROL,
                               TASK_TYPE_MENTOR, TASK_TYPE_SCROLL, TASK_TYPE_COUPLE, TASK_TYPE_GUILD, TASK_TYPE_ROYAL,
                               TASK_TYPE_TERRITORY});
}

CTask::CTask(CQuestBook& book, const stTaskDescRow& desc)
    : m_Book(book), m_pDesc(&desc), m_nId(desc.nId), m_nType(desc.nType)
{
    // These are final, so calling them during construction cannot miss an override in a derived
    // class. BindCounter and LoadName read the row, id and type, which are set by then.
    BuildObjectives();
    BindCounter();
    LoadName();
}

void CTask::LoadName()
{
    m_strName = ClipText(m_Book.ResMgr().GetTaskName(m_nId), MAX_NAME_BYTES);
}

const stTaskTextRow* CTask::GetTextRow() const
{
    // A server-described task has no text while no row matches m_nServerValue, so callers must be
    // ready for null. Other tasks point into the text manager's own row.
    if (!UsesServerDesc())
        return &m_Book.ResMgr().GetTaskTextRow(m_nId);
    const stServerTextRow* pRow = m_Book.ResMgr().FindServerTextRow(m_nServerValue);
    return pRow ? &pRow->texts : nullptr;
}

bool CTask::UsesServerDesc() const
{
    return IsServerDescribedType(m_nType);
}

bool CTask::IsSpecialType() const
{
    return IsAnyOf(m_nType, {TASK_TYPE_BOUNTY, TASK_TYPE_BORDER, TASK_TYPE_BORDER_DEFENCE, TASK_TYPE_CARAVAN,
                             TASK_TYPE_SIEGE, TASK_TYPE_FESTIVAL, TASK_TYPE_MENTOR, TASK_TYPE_GUILD});
}

// Rings and counters

bool CTask::IsRing() const
{
    return FindRing(m_nType) != nullptr;
}

int32_t CTask::GetRingMax() const
{
    const stRingLength* pRing = FindRing(m_nType);
    if (!pRing)
        return 0;
    // With a ring base of 5, a territory ring is 10 + 5 = 15 long; the other rings keep the length
    // in the table.
    return pRing->nLength + (m_nType == TASK_TYPE_TERRITORY ? m_Book.TaskMgr().GetRingBase() : 0);
}

void CTask::SetRingPosition(const stRingPosition& ring)
{
    m_nRingIndex = ring.nRingIndex;
    if (m_nType != TASK_TYPE_TERRITORY)
        return;
    // The base is kept by the task manager, so it changes the ring length of every territory task
    // and not just this one.
    m_Book.TaskMgr().SetRingBase(ring.nRingBase);
    RefreshAvailability();
    // The counter keeps its own copy of the maximum, and Increase stops there. Without this line,
    // a base raised from 0 to 5 would let HasRunsLeft expect 15 runs while the value stuck at 10.
    if (m_pCounter)
        m_pCounter->nMax = GetCounterMax();
}

void CTask::BindCounter()
{
    // Under a per-type rule, all tasks of the type share one counter, so a run of one uses up a
    // run of the others. The first to bind creates it with its own maximum; later ones find it.
    const bool bPerType = IsAnyOf(m_pDesc->nCountRule, {COUNT_TYPE_ACCEPTED, COUNT_TYPE_SUBMITTED});
    if (!bPerType && !IsAnyOf(m_pDesc->nCountRule, {COUNT_TASK_ACCEPTED, COUNT_TASK_SUBMITTED}))
        return;
    const int32_t nKind = bPerType ? COUNTER_OF_TYPE : COUNTER_OF_TASK;
    const int32_t nKey = bPerType ? m_nType : m_nId;
    m_pCounter = m_Book.CounterMgr().GetCounter(nKind, nKey);
    if (!m_pCounter)
        m_pCounter = m_Book.CounterMgr().CreateCounter(nKey, nKind, GetCounterMax());
}

int32_t CTask::GetCounterValue() const
{
    return m_pCounter ? m_pCounter->nValue : 0;
}

int32_t CTask::GetCounterMax() const
{
    return m_nType == TASK_TYPE_TERRITORY ? GetRingMax() : m_pDesc->nCounterMax;
}

bool CTask::HasRunsLeft() const
{
    // A task without a counter can be run without limit. Otherwise the value, which may be shared,
    // is compared with this task's own maximum.
    return !m_pCounter || GetCounterValue() < GetCounterMax();
}

void CTask::CountRun(ECountRule ePerType, ECountRule ePerTask)
{
    // Each row counts at one moment only: a task that counts submissions is passed over when
    // OnAccepted calls this.
    if (m_pCounter && IsAnyOf(m_pDesc->nCountRule, {ePerType, ePerTask}))
        m_pCounter->Increase();
}

// States

void CTask::SetState(int32_t nNewState)
{
    // The new state is stored before anyone is told, so a listener that asks GetState already sees
    // it. Listeners are told even when the state stays the same, first the manager's and then the
    // task's own.
    const int32_t nOldState = std::exchange(m_nState, nNewState);
    m_Book.TaskMgr().Listeners().state.Notify(m_nId, m_nInstanceId, nNewState, nOldState);
    m_vecStateReceivers.Notify(m_nId, m_nInstanceId, nNewState, nOldState);
    // CanAccept allows one active border task at a time, so the others must be tested again when
    // this one starts or stops being active.
    if (m_nType == TASK_TYPE_BORDER && IsActiveState(nNewState) != IsActiveState(nOldState))
        RefreshOtherBorderTasks();
}

void CTask::Announce(TaskListeners stTaskListeners::*pListeners) const
{
    (m_Book.TaskMgr().Listeners().*pListeners).Notify(m_nId, m_nInstanceId);
}

void CTask::RefreshOtherBorderTasks() const
{
    for (const int32_t nOtherId : m_Book.TaskMgr().GetTypeTasks(TASK_TYPE_BORDER)) {
        if (nOtherId != m_nId)
            m_Book.FindTask(nOtherId)->RefreshAvailability();
    }
}

bool CTask::CanAccept() const
{
    return m_Book.CanAcceptTask(m_nId);
}

void CTask::RefreshAvailability()
{
    // Only these two states are touched, so a refresh cannot disturb a task that is running or
    // finished. Becoming available is announced; the way back is seen through the state listeners
    // alone.
    if (m_nState == TASK_UNAVAILABLE && CanAccept()) {
        SetState(TASK_AVAILABLE);
        Announce(&stTaskListeners::available);
    } else if (m_nState == TASK_AVAILABLE && !CanAccept()) {
        SetState(TASK_UNAVAILABLE);
    }
}

void CTask::SetEnabled(bool bEnabled)
{
    m_bEnabled = bEnabled;
    RefreshAvailability();
}

void CTask::Activate()
{
    if (m_nState != TASK_NEW)
        return;
    // RefreshAvailability ignores a new task, so it must be made unavailable first. The
    // announcement comes last, when the resulting state is settled.
    SetState(TASK_UNAVAILABLE);
    RefreshAvailability();
    Announce(&stTaskListeners::activated);
}

void CTask::LoadFromServer(const stFullState& state, int32_t nBlock)
{
    if (nBlock < 0 || nBlock >= std::ssize(state.aBlocks))
        return;
    const stTaskBlock& block = state.aBlocks[nBlock];
    if (block.nStatus == BLOCK_IN_PROGRESS)
        SetState(TASK_IN_PROGRESS);
    else if (block.nStatus == BLOCK_COMPLETE)
        SetState(TASK_COMPLETE);
    else if (block.nStatus == BLOCK_FAILED)
        SetState(TASK_FAILED);

    // The state set above stays even if no variant can be attached, but then no progress is loaded
    // and nothing is announced.
    if (!AttachVariant(block))
        return;
    LoadProgress(block);
    Announce(&stTaskListeners::activated);
}

void CTask::OnAccepted(const stAcceptPayload& payload)
{
    CountRun(COUNT_TYPE_ACCEPTED, COUNT_TASK_ACCEPTED);
    if (!AttachVariant(payload.block))
        return;
    if (HasTimer())
        m_dwTimerStart = platform::Ticks();
    // The ring position is set before the state changes, so that listeners told of the acceptance
    // read the new index and length.
    if (IsRing())
        SetRingPosition(payload.entry.ring);
    SetState(TASK_IN_PROGRESS);
    Announce(&stTaskListeners::accepted);
}

void CTask::OnCompleted()
{
    SetState(TASK_COMPLETE);
    Announce(&stTaskListeners::completed);
}

void CTask::OnFailed()
{
    SetState(TASK_FAILED);
    Announce(&stTaskListeners::failed);
}

void CTask::OnGivenUp()
{
    // Unavailable is a needed stop on the way, since only from there can the refresh offer the
    // task again. Listeners for giving up run in between.
    SetState(TASK_UNAVAILABLE);
    Announce(&stTaskListeners::givenUp);
    RefreshAvailability();
}

void CTask::OnSubmitted()
{
    m_bDone = true;
    CountRun(COUNT_TYPE_SUBMITTED, COUNT_TASK_SUBMITTED);
    SetState(TASK_FINISHED);
    Announce(&stTaskListeners::submitted);
    // A repeatable task goes from finished to unavailable and, if CanAccept agrees, to available.
    // It stays marked as done, so it can be offered and done at once.
    if (IsRepeatable()) {
        SetState(TASK_UNAVAILABLE);
        DetachVariant();
        RefreshAvailability();
    }
    m_Book.TaskMgr().RefreshFollowUps(m_nId);
}

void CTask::MarkDone()
{
    // Unlike OnSubmitted, this counts no run and announces no submission, and a repeatable task
    // keeps its state.
    m_bDone = true;
    if (!IsRepeatable())
        SetState(TASK_FINISHED);
}
