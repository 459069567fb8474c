// The server's account of all the player's tasks.

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/Counter.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/tasks/TutorialMarkers.h"

/// What is done and what is running come before the activation, which works out from them what is available.
void CTaskNetworkLogic::OnFullState(const stFullState& state)
{
    // The first block's task becomes the selected one. An empty state has no block to read at
    // index 0, so the count is tested first and the selection is left alone.
    if (state.nBlockCount > 0)
        m_Book.UILogic().lists.SelectTask(state.aBlocks[0].nTaskId);
    ApplyCounters(state);
    m_Book.TaskMgr().NoteServerDate();
    ApplyDoneBits(state);
    ApplyBlocks(state);
    m_Book.TaskMgr().ActivateAllTasks();
    // Ring positions and run data go in after LoadFromServer has run for the blocks, so what an
    // entry holds is written last.
    ApplyEntries(state);
    if (state.bBorderOpen)
        m_Book.TaskMgr().EnableBorderTasks(true);
    OnPracticeRuns(state.nPracticeRunsUsed);

    m_Book.PostEvent(EVC_TASK, EV_TASK_FULL_STATE);
    m_Book.Markers().RefreshForBeginner();
    OpenTraceList();
}

void CTaskNetworkLogic::ApplyCounters(const stFullState& state)
{
    // The value is floored at 0, while the maximum is raised to a larger value and never lowered.
    // Against a maximum of 3, a record of 5 gives 5 of 5 and a record of -1 gives 0 of 3. Records
    // without a counter are skipped.
    for (const stCounterRecord& record : Counted(state.aCounters, state.nCounterCount)) {
        const int32_t nValue = record.nValue;
        if (stCounter* pCounter = m_Book.CounterMgr().GetCounter(record.nKind, record.nId)) {
            pCounter->nMax = std::max(pCounter->nMax, nValue);
            pCounter->nValue = std::max(0, nValue);
        }
    }
}

void CTaskNetworkLogic::ApplyDoneBits(const stFullState& state)
{
    int32_t nTaskId = 0;
    for (const uint8_t nByte : Counted(state.anDoneBits, state.nDoneBytes)) {
        // Bits run from the highest to the lowest and task ids count up from 0, so 0x40 in the
        // second byte is task 9. The id advances on clear bits too, or every later task would
        // shift.
        for (unsigned nBit = 0x80; nBit != 0; nBit >>= 1, ++nTaskId) {
            if (nByte & nBit)
                ApplyDone(nTaskId);
        }
    }
}

void CTaskNetworkLogic::ApplyDone(int32_t nTaskId)
{
    constexpr int32_t LINE_UNKNOWN_TASK = 410;

    CTask* pTask = m_Book.FindTask(nTaskId);
    if (!pTask)
        return m_Book.LogLine(LOG_LEVEL_INFO, ".\\QuestBook", LINE_UNKNOWN_TASK,
                              Unscramble(SCRAMBLED("Task %d is done but has no description")), nTaskId);
    pTask->MarkDone();
    // One finished task can close its whole group, so the group key comes from the description of
    // the task just marked.
    if (pTask->GetDesc()->FinishesGroup())
        m_Book.TaskMgr().FinishTaskGroup(pTask->GetDesc()->nGroupKey);
}

void CTaskNetworkLogic::ApplyBlocks(const stFullState& state)
{
    const auto blocks = Counted(state.aBlocks, state.nBlockCount);
    for (int32_t i = 0; i < std::ssize(blocks); ++i) {
        // The task gets the whole state and its block's index, so i must stay the position in
        // aBlocks even when earlier blocks named unknown tasks.
        if (CTask* pTask = m_Book.FindTask(blocks[i].nTaskId))
            pTask->LoadFromServer(state, i);
    }
}

void CTaskNetworkLogic::ApplyEntries(const stFullState& state)
{
    for (const stTaskEntry& entry : Counted(state.aEntries, state.nEntryCount)) {
        CTask* pTask = m_Book.FindTask(entry.ring.nTaskId);
        if (!pTask)
            continue;
        pTask->SetRingPosition(entry.ring);
        // The other task types take the ring position alone; run data is meant for tasks whose
        // place changes with each run.
        if (IsAnyOf(entry.ring.nTaskType, {TASK_TYPE_PRACTICE, TASK_TYPE_RANDOM_ENTRANCE}))
            pTask->SetRunData(entry.runData);
    }
}
