// What the passing of time does to the tasks.

#include "questbook/QuestBook.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/Counter.h"
#include "questbook/tasks/TaskKinds.h"

namespace {

// In frames.
constexpr int32_t TICK_WRAP = 7200;
constexpr int32_t TIMER_PERIOD = 20;
constexpr int32_t ACTIVITY_PERIOD = 1200;
constexpr int32_t WINDOW_PERIOD = 3600;

/// The client rolls over early, so that the new day's tasks are offered when the server's midnight comes.
constexpr int32_t ROLLOVER_LEAD_SECONDS = 15;
constexpr int MONDAY = 1;

} // namespace

void CTaskMgr::TickTasks()
{
    m_nTick = (m_nTick + 1) % TICK_WRAP;
    if (m_nTick % TIMER_PERIOD != 0)
        return;
    TickTimers();
    CheckDayRollover();
    if (m_nTick % ACTIVITY_PERIOD == 0)
        m_Book.UILogic().activityList.CheckActivityStarts();
}

void CTaskMgr::TickTimers()
{
    m_vecTickedNow = GetTickingIds();
    for (const int32_t nId : m_vecTickedNow) {
        CTask* pTask = FindTask(nId);
        pTask->TimerTick();
        if (m_nTick % WINDOW_PERIOD == 0 && pTask->GetDesc()->HasTimeWindow())
            pTask->RefreshAvailability();
    }
}

/// Within the lead before midnight, the next tick rolls over. Should a full state come after that rollover and still
/// before midnight, it brings the old day's counts, and the day rolls over once more.
void CTaskMgr::NoteServerDate()
{
    if (const auto now = m_Book.Host().ServerTime())
        m_tmLastDate = now;
}

void CTaskMgr::CheckDayRollover()
{
    const auto today = m_Book.Host().ServerTime(ROLLOVER_LEAD_SECONDS);
    if (!today || !m_tmLastDate || today->nDay == m_tmLastDate->nDay)
        return;
    const platform::stLocalTime last = *std::exchange(m_tmLastDate, today);

    DoDailyReset();
    if (today->nWeekday == MONDAY && last.nWeekday != MONDAY) {
        ResetTasks(GetTypeTasks(TASK_TYPE_WEEKLY));
        ResetTasks(m_vecWeeklyReset);
    }
    if (today->nDay == 1)
        ResetTasks(m_vecMonthlyReset);
}

void CTaskMgr::DoDailyReset()
{
    m_Book.CounterMgr().ResetCounters();
    RefreshOpenTasks();
    m_nRingBase = 0;
    ResetTasks(m_vecDailyReset);
    if (CPracticeTask* pPractice = GetPracticeTask())
        pPractice->SetRunsUsed(0);
    if (FindTask(m_nPracticeTaskId))
        m_Book.PostEvent(EVC_TASK, EV_TASK_DAILY_RESET);
}

/// All are cleared before any refreshes, because they may be one another's prerequisites.
void CTaskMgr::ResetTasks(std::span<const int32_t> taskIds)
{
    for (const int32_t nId : taskIds)
        FindTask(nId)->ClearDone();
    Refresh(taskIds);
}
