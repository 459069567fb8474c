#pragma once

#include "platform/Time.h"
#include "questbook/tasks/Task.h"
#include "questbook/tasks/TaskIdList.h"

#include <memory>
#include <unordered_set>

class CPracticeTask;
class CTaskNpc2;

using TaskIds = std::vector<int32_t>;

/// Owns a task for every row of the task table, and keeps them sorted by state and indexed by what refreshes them.
class CTaskMgr {
public:
    explicit CTaskMgr(CQuestBook& book);
    ~CTaskMgr();

    void LoadAllTasks();
    void ActivateAllTasks();
    void TickTasks();

    CTask* FindTask(int32_t nTaskId) const;
    CTask* GetActiveTaskAt(int32_t nIndex) const;
    CPracticeTask* GetPracticeTask() const;
    bool HasActiveTaskOfType(int32_t nType) const;
    /// Null for an NPC that has nothing to do with any task.
    CTaskNpc2* GetOrCreateTaskNpc(int32_t nNpcId);

    // The state lists, each in the order of entering it. Copy one before walking it with calls that change states.
    const TaskIds& GetActiveIds() const { return m_vecActive.Ids(); }
    const TaskIds& GetAvailableIds() const { return m_vecAvailable.Ids(); }
    const TaskIds& GetAvailableAtNpcIds() const { return m_vecAvailableAtNpc.Ids(); }
    const TaskIds& GetUnavailableIds() const { return m_vecUnavailable.Ids(); }
    const TaskIds& GetFinishedIds() const { return m_vecFinished.Ids(); }
    const TaskIds& GetTickingIds() const { return m_vecTicking.Ids(); }
    /// The tasks of GetActiveIds; a snapshot, so states may change while it is walked.
    std::vector<CTask*> GetActiveTasks() const;
    std::vector<CTask*> GetTasksInProgress() const;

    // The indexes, in the table's order. They do not change after loading.
    std::span<const int32_t> GetAcceptNpcTasks(int32_t nNpcId) const { return Find(m_mapAcceptNpcTasks, nNpcId); }
    std::span<const int32_t> GetSubmitNpcTasks(int32_t nNpcId) const { return Find(m_mapSubmitNpcTasks, nNpcId); }
    std::span<const int32_t> GetFollowUps(int32_t nTaskId) const { return Find(m_mapFollowUps, nTaskId); }
    /// For the border and weekly types only.
    std::span<const int32_t> GetTypeTasks(int32_t nType) const { return Find(m_mapTypeTasks, nType); }

    void RefreshOpenTasks();
    void RefreshFollowUps(int32_t nTaskId) { Refresh(GetFollowUps(nTaskId)); }
    void RefreshItemTasks(int32_t nItemId) { Refresh(Find(m_mapItemTasks, nItemId)); }
    void RefreshAttrCondTasks() { Refresh(m_vecAttrCondTasks); }
    void RefreshGroupCondTasks() { Refresh(m_vecGroupCondTasks); }
    void RefreshProfileCondTasks();
    void EnableBorderTasks(bool bEnabled);
    void FinishTaskGroup(int32_t nGroupKey);

    /// Takes today's date from the server's clock. No day rolls over before the first call.
    void NoteServerDate();
    /// How far the server has lengthened today's territory ring.
    int32_t GetRingBase() const { return m_nRingBase; }
    void SetRingBase(int32_t nRingBase) { m_nRingBase = nRingBase; }
    stTaskListeners& Listeners() { return m_Listeners; }

private:
    using TaskIndex = std::unordered_map<int32_t, TaskIds>;

    static std::span<const int32_t> Find(const TaskIndex& index, int32_t nKey);
    std::unique_ptr<CTask> CreateTaskByType(const stTaskDescRow& row);
    void AddTask(const stTaskDescRow& row);
    void IndexTask(const stTaskDescRow& row);
    void IndexConditions(const stTaskDescRow& row);
    void AddPeriodTask(int32_t nTaskId, int32_t nPeriod);
    void OnTaskStateChanged(int32_t nTaskId, int32_t nNewState, int32_t nOldState);
    void Refresh(std::span<const int32_t> taskIds);

    void TickTimers();
    void CheckDayRollover();
    void DoDailyReset();
    void ResetTasks(std::span<const int32_t> taskIds);

    CQuestBook& m_Book;
    stTaskListeners m_Listeners;
    std::optional<platform::stLocalTime> m_tmLastDate;
    bool m_bLoaded = false;
    int32_t m_nTick = 0;
    int32_t m_nRingBase = 0;
    std::unordered_map<int32_t, std::unique_ptr<CTask>> m_mapTasks;
    std::unordered_map<int32_t, std::unique_ptr<CTaskNpc2>> m_mapNpcs;
    int32_t m_nPracticeTaskId = NO_TASK;

    CTaskIdList m_vecAvailable;
    CTaskIdList m_vecActive;
    CTaskIdList m_vecAvailableAtNpc;
    CTaskIdList m_vecUnavailable;
    CTaskIdList m_vecFinished; ///< no task ever leaves it
    CTaskIdList m_vecTicking;
    TaskIds m_vecTickedNow; ///< keeps its room, so that a tick allocates nothing

    TaskIds m_vecAllTasks;
    TaskIndex m_mapSubmitNpcTasks;
    TaskIndex m_mapAcceptNpcTasks;
    TaskIndex m_mapFollowUps;
    TaskIndex m_mapItemTasks;
    TaskIndex m_mapTypeTasks;
    TaskIndex m_mapGroups;
    TaskIds m_vecAttrCondTasks;
    TaskIds m_vecGroupCondTasks;
    std::unordered_set<int32_t> m_setProfileCondTasks; ///< a row given twice is refreshed once
    TaskIds m_vecDailyReset;
    TaskIds m_vecWeeklyReset;
    TaskIds m_vecMonthlyReset;
};
