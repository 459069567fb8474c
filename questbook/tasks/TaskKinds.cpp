/*
 * Refines CTask for tasks that submit themselves, keep run data or count daily runs; the overrides
 * call the base method first, so they work on the updated state.
 */
#include "questbook/tasks/TaskKinds.h"

#include "questbook/QuestBook.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/TaskNetworkLogic.h"

void CAutoSubmitTask::LoadFromServer(const stFullState& state, int32_t nBlock)
{
    CTask::LoadFromServer(state, nBlock);
    if (GetState() == TASK_COMPLETE)
        m_dwCompleteTick = platform::Ticks();
}

void CAutoSubmitTask::OnCompleted()
{
    CTask::OnCompleted();
    m_dwCompleteTick = platform::Ticks();
}

void CAutoSubmitTask::TimerTick()
{
    CTask::TimerTick();
    // Waits for a later tick than the one of completion, then sends again at each timer tick while
    // the task stays complete.
    if (GetState() == TASK_COMPLETE && m_dwCompleteTick != platform::Ticks())
        m_Book.NetLogic().SendBareSubmit(GetId());
}

void CPlacedTask::OnAccepted(const stAcceptPayload& payload)
{
    CTask::OnAccepted(payload);
    m_RunData = payload.entry.runData;
}

void CPracticeTask::LoadFromServer(const stFullState& state, int32_t nBlock)
{
    CTask::LoadFromServer(state, nBlock);
    SetRunsUsed(state.nPracticeRunsUsed);
}

void CPracticeTask::SetRunsUsed(int32_t nRunsUsed)
{
    constexpr int64_t RUNS_PER_DAY = 2;
    // Two used runs leave 0 and three leave -1, as nothing stops at zero; the 64-bit subtraction
    // cannot overflow.
    m_nDailyLeft = ClampedInt32(RUNS_PER_DAY - nRunsUsed);
}
