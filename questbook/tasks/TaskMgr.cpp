// Building the tasks, finding them, and keeping the state lists.

#include "questbook/tasks/TaskMgr.h"

#include "questbook/QuestBook.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/Prerequisites.h"
#include "questbook/tasks/TaskKinds.h"
#include "questbook/tasks/TaskNpc.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

// A row with no accept NPC, or with TASK_FLAG_NOT_AT_NPC set, can still be available; it is only
// kept out of m_vecAvailableAtNpc.
bool IsOfferedAtNpc(const stTaskDescRow& row)
{
    return row.nAcceptNpcId > 0 && (row.nFlags & TASK_FLAG_NOT_AT_NPC) == 0;
}

// Decides by the state passed in and not by the task's own, because OnTaskStateChanged asks about
// both the new and the old state. Open tasks tick for their time window, running ones for their
// timer, complete ones only if they submit themselves; in other states time changes nothing.
bool NeedsTick(const CTask& task, int32_t nState)
{
    switch (nState) {
    case TASK_UNAVAILABLE:
    case TASK_AVAILABLE:
        return task.GetDesc()->HasTimeWindow();
    case TASK_IN_PROGRESS:
        return task.HasTimer();
    case TASK_COMPLETE:
        return task.GetDesc()->nSubmitMode == SUBMIT_AUTOMATICALLY;
    default:
        return false;
    }
}

} // namespace

CTaskMgr::CTaskMgr(CQuestBook& book) : m_Book(book) {}

CTaskMgr::~CTaskMgr() = default;

// Loading

void CTaskMgr::LoadAllTasks()
{
    // A second call must do nothing: it would file every id in the indexes again and add the state
    // listener twice.
    if (std::exchange(m_bLoaded, true))
        return;
    IDataTable* pTable = m_Book.ResMgr().GetDescTable();
    for (int32_t i = 0, nCount = RowCount(pTable); i < nCount; ++i) {
        if (const auto* pRow = RowAt<stTaskDescRow>(pTable, i))
            AddTask(*pRow);
    }
    // The listener looks its task up without a null check, so the tasks are built first. Capturing
    // this is sound because m_Listeners is a member and goes with the manager.
    m_Listeners.state.Add([this](int32_t nTaskId, int32_t, int32_t nNewState, int32_t nOldState) {
        OnTaskStateChanged(nTaskId, nNewState, nOldState);
    });
}

void CTaskMgr::AddTask(const stTaskDescRow& row)
{
    m_mapTasks[int32_t{row.nId}] = CreateTaskByType(row);
    IndexTask(row);
    IndexConditions(row);
    AddPeriodTask(row.nId, row.nResetPeriod);
}

// The submit mode is tested before the type, so a practice row that submits itself becomes a
// CAutoSubmitTask and GetPracticeTask then returns null. Royal rows are exempt from that test and
// end up as plain CTask.
std::unique_ptr<CTask> CTaskMgr::CreateTaskByType(const stTaskDescRow& row)
{
    if (row.nSubmitMode == SUBMIT_AUTOMATICALLY && row.nType != TASK_TYPE_ROYAL)
        return std::make_unique<CAutoSubmitTask>(m_Book, row);
    switch (row.nType) {
    case TASK_TYPE_PRACTICE:
        return std::make_unique<CPracticeTask>(m_Book, row);
    case TASK_TYPE_RANDOM_ENTRANCE:
        return std::make_unique<CRandomEntranceTask>(m_Book, row);
    case TASK_TYPE_FAMILY:
        return std::make_unique<CFamilyTask>(m_Book, row);
    case TASK_TYPE_BORDER:
    case TASK_TYPE_BORDER_DEFENCE:
        return std::make_unique<CBorderTask>(m_Book, row);
    case TASK_TYPE_MENTOR:
        return std::make_unique<CMemTorTask>(m_Book, row);
    default:
        return std::make_unique<CTask>(m_Book, row);
    }
}

void CTaskMgr::IndexTask(const stTaskDescRow& row)
{
    const int32_t nId = row.nId;
    m_vecAllTasks.push_back(nId);
    m_mapAcceptNpcTasks[int32_t{row.nAcceptNpcId}].push_back(nId);
    m_mapSubmitNpcTasks[int32_t{row.nSubmitNpcId}].push_back(nId);
    // Only one practice task is remembered; with several such rows the last one in the table wins.
    if (row.nType == TASK_TYPE_PRACTICE)
        m_nPracticeTaskId = nId;
    if (IsAnyOf(row.nType, {TASK_TYPE_BORDER, TASK_TYPE_BORDER_DEFENCE, TASK_TYPE_WEEKLY}))
        m_mapTypeTasks[row.nType].push_back(nId);
    if (row.nGroupKey != 0)
        m_mapGroups[int32_t{row.nGroupKey}].push_back(nId);
}

/// Files the task under everything whose change can make it available.
void CTaskMgr::IndexConditions(const stTaskDescRow& row)
{
    const int32_t nId = row.nId;
    // The key is the prerequisite and the value is the task that waits for it. If task 12 requires
    // task 7, then 12 is filed under 7, and RefreshFollowUps(7) reaches it.
    for (const int32_t nPrerequisite : SplitPrerequisites(row).vecTaskIds)
        m_mapFollowUps[nPrerequisite].push_back(nId);
    if (row.nPointsItemId != 0)
        m_mapItemTasks[int32_t{row.nPointsItemId}].push_back(nId);
    if (IsAnyOf(row.nCondition, {CONDITION_FAMILY_RANK, CONDITION_FAMILY_LEVEL, CONDITION_NO_FAMILY,
                                 CONDITION_MARRIAGE_STAGE, CONDITION_UNMARRIED}))
        m_vecAttrCondTasks.push_back(nId);
    if (row.nCondition == CONDITION_IN_GUILD)
        m_vecGroupCondTasks.push_back(nId);
    if (row.nRequiredSex != 0)
        m_setProfileCondTasks.insert(nId);
}

// A row with another period joins no list. Tasks of TASK_TYPE_WEEKLY are reset through
// m_mapTypeTasks as well, whatever their period says.
void CTaskMgr::AddPeriodTask(int32_t nTaskId, int32_t nPeriod)
{
    if (nPeriod == RESET_DAILY)
        m_vecDailyReset.push_back(nTaskId);
    else if (nPeriod == RESET_WEEKLY)
        m_vecWeeklyReset.push_back(nTaskId);
    else if (nPeriod == RESET_MONTHLY)
        m_vecMonthlyReset.push_back(nTaskId);
}

// Finding

std::span<const int32_t> CTaskMgr::Find(const TaskIndex& index, int32_t nKey)
{
    // Looks up without operator[], so an unknown key gives an empty span and adds no entry. The
    // span points into the index itself and stays valid because the indexes are fixed after
    // loading.
    const auto found = index.find(nKey);
    return found == index.end() ? std::span<const int32_t>() : found->second;
}

CTask* CTaskMgr::FindTask(int32_t nTaskId) const
{
    const auto found = m_mapTasks.find(nTaskId);
    return found == m_mapTasks.end() ? nullptr : found->second.get();
}

CTask* CTaskMgr::GetActiveTaskAt(int32_t nIndex) const
{
    const TaskIds& vecIds = GetActiveIds();
    return nIndex >= 0 && nIndex < std::ssize(vecIds) ? FindTask(vecIds[nIndex]) : nullptr;
}

std::vector<CTask*> CTaskMgr::GetActiveTasks() const
{
    std::vector<CTask*> vecTasks;
    for (const int32_t nId : GetActiveIds())
        vecTasks.push_back(FindTask(nId));
    return vecTasks;
}

std::vector<CTask*> CTaskMgr::GetTasksInProgress() const
{
    std::vector<CTask*> vecTasks = GetActiveTasks();
    std::erase_if(vecTasks, [](const CTask* pTask) { return pTask->GetState() != TASK_IN_PROGRESS; });
    return vecTasks;
}

bool CTaskMgr::HasActiveTaskOfType(int32_t nType) const
{
    return std::ranges::any_of(GetActiveIds(), [&](int32_t nId) { return FindTask(nId)->GetType() == nType; });
}

CPracticeTask* CTaskMgr::GetPracticeTask() const
{
    // The cast gives null both when there is no practice task and when the remembered one was
    // built as another class.
    return dynamic_cast<CPracticeTask*>(FindTask(m_nPracticeTaskId));
}

CTaskNpc2* CTaskMgr::GetOrCreateTaskNpc(int32_t nNpcId)
{
    // Tested before m_mapNpcs is touched, so that asking about an unrelated NPC leaves no empty
    // entry behind.
    if (!m_mapAcceptNpcTasks.contains(nNpcId) && !m_mapSubmitNpcTasks.contains(nNpcId))
        return nullptr;
    // The object is made on the first request and then kept, since its tasks hold receivers that
    // point to it. The unique_ptr keeps its address fixed when the map grows.
    std::unique_ptr<CTaskNpc2>& pNpc = m_mapNpcs[nNpcId];
    if (!pNpc)
        pNpc = std::make_unique<CTaskNpc2>(m_Book, nNpcId);
    return pNpc.get();
}

// Changing

void CTaskMgr::OnTaskStateChanged(int32_t nTaskId, int32_t nNewState, int32_t nOldState)
{
    const CTask& task = *FindTask(nTaskId);
    // The new state is asked first: a task that belongs both before and after is never removed,
    // and a change between two states foreign to the list leaves it alone. From TASK_AVAILABLE to
    // TASK_IN_PROGRESS, for example, m_vecAvailable takes the Remove branch.
    const auto update = [&](CTaskIdList& list, auto belongs) {
        if (belongs(nNewState))
            list.Add(nTaskId);
        else if (belongs(nOldState))
            list.Remove(nTaskId);
    };
    update(m_vecAvailable, [](int32_t nState) { return nState == TASK_AVAILABLE; });
    update(m_vecActive, IsActiveState);
    update(m_vecUnavailable, [](int32_t nState) { return nState == TASK_UNAVAILABLE; });
    update(m_vecAvailableAtNpc,
           [&](int32_t nState) { return nState == TASK_AVAILABLE && IsOfferedAtNpc(*task.GetDesc()); });
    update(m_vecTicking, [&](int32_t nState) { return NeedsTick(task, nState); });
    // Repeatable tasks stay out, because nothing takes an id off this list again.
    if (nNewState == TASK_FINISHED && !task.IsRepeatable())
        m_vecFinished.Add(nTaskId);
}

void CTaskMgr::ActivateAllTasks()
{
    // Walks the fixed table order and not a state list, so Activate is free to change states.
    for (const int32_t nId : m_vecAllTasks)
        FindTask(nId)->Activate();
}

// The ids must not come straight from a state list, which a refresh can change during the walk.
// Spans of the indexes or a copy will do.
void CTaskMgr::Refresh(std::span<const int32_t> taskIds)
{
    for (const int32_t nId : taskIds)
        FindTask(nId)->RefreshAvailability();
}

void CTaskMgr::RefreshOpenTasks()
{
    // A copy of both lists, because a refresh can move tasks between them. Each task open at the
    // start is thus visited, even if it changes lists on the way.
    TaskIds vecOpen = GetUnavailableIds();
    vecOpen.insert(vecOpen.end(), GetAvailableIds().begin(), GetAvailableIds().end());
    Refresh(vecOpen);
}

void CTaskMgr::RefreshProfileCondTasks()
{
    for (const int32_t nId : m_setProfileCondTasks)
        FindTask(nId)->RefreshAvailability();
}

void CTaskMgr::EnableBorderTasks(bool bEnabled)
{
    // The weekly type shares the type index but is left out here.
    for (const int32_t nType : {TASK_TYPE_BORDER, TASK_TYPE_BORDER_DEFENCE}) {
        for (const int32_t nId : GetTypeTasks(nType))
            FindTask(nId)->SetEnabled(bEnabled);
    }
}

// Tasks that are running or waiting to be submitted fail, and the rest of the group is marked
// done. In a group of three with one in progress, that one gets OnFailed and the other two
// MarkDone. Key 0 means no group and is never indexed, so it does nothing.
void CTaskMgr::FinishTaskGroup(int32_t nGroupKey)
{
    for (const int32_t nId : Find(m_mapGroups, nGroupKey)) {
        CTask* pTask = FindTask(nId);
        if (IsAnyOf(pTask->GetState(), {TASK_IN_PROGRESS, TASK_COMPLETE}))
            pTask->OnFailed();
        else
            pTask->MarkDone();
    }
}
