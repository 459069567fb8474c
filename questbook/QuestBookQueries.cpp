// The host's questions about tasks, NPCs and items.

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/TaskActor.h"
#include "questbook/tasks/TaskEffects.h"
#include "questbook/tasks/TaskItems.h"
#include "questbook/tasks/TaskKinds.h"
#include "questbook/tasks/TaskNpc.h"
#include "questbook/texts/TaskResMgr.h"

#include <map>

namespace {

// Has two uses: GetTaskState returns it for an id without a task, and CountNpcTasksInState takes
// it to mean that the state does not matter.
constexpr int32_t NO_STATE = -1;

} // namespace

// Tasks

int32_t CQuestBook::GetActiveTaskCount()
{
    return static_cast<int32_t>(m_pTaskMgr->GetActiveIds().size());
}

bool CQuestBook::HasActiveTaskNamed(const char* pszName)
{
    // A null name gives false before anything is compared. The found task is used without a test
    // because its id comes from the manager's own active list.
    return pszName && std::ranges::any_of(m_pTaskMgr->GetActiveIds(),
                                          [&](int32_t nId) { return FindTask(nId)->GetName() == pszName; });
}

int32_t CQuestBook::GetTaskState(int32_t nTaskId)
{
    const CTask* pTask = FindTask(nTaskId);
    return pTask ? pTask->GetState() : NO_STATE;
}

bool CQuestBook::IsTaskDone(int32_t nTaskId)
{
    const CTask* pTask = FindTask(nTaskId);
    return pTask && pTask->IsDone();
}

bool CQuestBook::IsPracticeTask(int32_t nTaskId)
{
    const CTask* pTask = FindTask(nTaskId);
    return pTask && pTask->GetType() == TASK_TYPE_PRACTICE;
}

int32_t CQuestBook::GetPracticeRunsLeft()
{
    const CPracticeTask* pPractice = m_pTaskMgr->GetPracticeTask();
    // A 0 can mean that the runs are used up or that there is no practice task.
    return pPractice ? pPractice->GetDailyLeft() : 0;
}

int32_t CQuestBook::GetObjectiveProgress(int32_t nTaskId, int32_t nIndex)
{
    const CTask* pTask = FindTask(nTaskId);
    // An unknown task and an index without an objective both end in 0, the same answer as an
    // objective not yet begun.
    const stTaskObjective* pObjective = pTask ? pTask->GetObjective(nIndex) : nullptr;
    return pObjective ? pObjective->nCurrent : 0;
}

int32_t CQuestBook::GetObjectivePrevious(int32_t nTaskId, int32_t nIndex)
{
    const CTask* pTask = FindTask(nTaskId);
    const stTaskObjective* pObjective = pTask ? pTask->GetObjective(nIndex) : nullptr;
    return pObjective ? pObjective->nPrevious : 0;
}

const char* CQuestBook::GetTaskNameAndLevel(int32_t nTaskId, int32_t* pnLevel)
{
    const stTaskDescRow* pRow = m_pResMgr->FindDescRow(nTaskId);
    // The level is set to 0 for an unknown task, so the caller's variable does not keep an old
    // value.
    if (pnLevel)
        *pnLevel = pRow ? pRow->nLevel : 0;
    return m_pResMgr->GetTaskName(nTaskId);
}

int32_t CQuestBook::GetFollowUps(int32_t nTaskId, std::vector<int32_t>& vecTaskIds)
{
    // Appends, and the returned number includes entries that were there before. Two old entries
    // and three follow-ups give 5.
    std::ranges::copy(m_pTaskMgr->GetFollowUps(nTaskId), std::back_inserter(vecTaskIds));
    return static_cast<int32_t>(vecTaskIds.size());
}

int32_t CQuestBook::LevelValue(int32_t nFactor) const
{
    if (!m_Host.Player())
        return 0;
    // The row is looked up by the player's level, with a key two bytes wide.
    const auto* pRow = RowByKey<stLevelRow>(m_Host.pResources, TABLE_LEVELS, m_Host.PlayerLevel(), sizeof(int16_t));
    // Multiplied in 64 bits and then limited. A base of 10000000 times 375 is 3750000000, which
    // would overflow an int32 with its maximum of 2147483647.
    return pRow ? ClampedInt32(int64_t{pRow->nExperienceBase} * nFactor) : 0;
}

// NPCs and actors

ITaskNpc* CQuestBook::GetTaskNpc(int32_t nNpcId)
{
    // The lookup may create the NPC's entry, so it is withheld while the module is not running.
    // The other NPC queries that use it must expect null.
    return m_bRunning ? m_pTaskMgr->GetOrCreateTaskNpc(nNpcId) : nullptr;
}

bool CQuestBook::IsNpcMarkNotReady(int32_t nNpcId)
{
    // Also true for an NPC without a mark and while the module is not running, not just for one
    // whose tasks are unfinished.
    return GetNpcMarkState(nNpcId) != NPC_MARK_COMPLETE;
}

int32_t CQuestBook::GetNpcMarkState(int32_t nNpcId)
{
    // Lifts results below NPC_MARK_NONE to that value. A caller that has to tell an unknown NPC
    // apart uses GetNpcMarkStateOr.
    return std::max<int32_t>(GetNpcMarkStateOr(nNpcId), NPC_MARK_NONE);
}

int32_t CQuestBook::GetNpcMarkStateOr(int32_t nNpcId)
{
    const ITaskNpc* pNpc = GetTaskNpc(nNpcId);
    return pNpc ? pNpc->GetMarkState() : NPC_MARK_UNKNOWN;
}

bool CQuestBook::NpcHasTasks(int32_t nNpcId)
{
    return CountNpcTasksInState(nNpcId, NO_STATE) > 0;
}

bool CQuestBook::NpcListsTask(int32_t nNpcId, int32_t nTaskId)
{
    const ITaskNpc* pNpc = GetTaskNpc(nNpcId);
    // The null test sits in the loop condition, so a missing NPC gives no passes and the answer
    // false.
    for (int32_t i = 0; pNpc && i < pNpc->GetCount(); ++i) {
        if (pNpc->GetTaskId(i) == nTaskId)
            return true;
    }
    return false;
}

int32_t CQuestBook::CountNpcTasksInState(int32_t nNpcId, int32_t nState)
{
    const ITaskNpc* pNpc = GetTaskNpc(nNpcId);
    int32_t nCount = 0;
    // Each comparison adds 0 or 1. Listed tasks in states 2, 3 and 2 give 2 when asked for state
    // 2, and 3 when asked with NO_STATE.
    for (int32_t i = 0; pNpc && i < pNpc->GetCount(); ++i)
        nCount += nState == NO_STATE || GetTaskState(pNpc->GetTaskId(i)) == nState;
    return nCount;
}

int32_t CQuestBook::GetNpcOfferedTask(int32_t nNpcId)
{
    const int32_t nTaskId = m_pResMgr->FindTaskByAcceptNpc(nNpcId);
    // The NPC's task is returned only if it passes the acceptance check with levels included, so
    // NO_TASK can also mean that the player may not take it yet.
    return CanAcceptTask(nTaskId) ? nTaskId : NO_TASK;
}

void CQuestBook::AddNpcTaskOptions(stNpcDialog* pDialog, int32_t nNpcId)
{
    if (pDialog)
        m_pResMgr->AddNpcTaskOptions(*pDialog, nNpcId);
}

bool CQuestBook::HasActorEffects(int32_t nActorId)
{
    // The flag is tested first, so the effects are not asked while the module is stopped.
    return m_bRunning && m_pEffects->HasActorEffects(nActorId);
}

bool CQuestBook::IsTaskActorSpawned(int32_t nActorId)
{
    return m_pTaskActor->IsTaskActor(nActorId);
}

// Items

bool CQuestBook::CheckItemCounts(int32_t nTaskId, int32_t nCount, const int32_t* pnItemIds, const int32_t* pnAmounts)
{
    // Holds what is still missing per item. Objectives for the same item are added up, so 3 and 2
    // of one item make 5, in 64 bits to leave room for the sums.
    std::map<int32_t, int64_t> mapMissing;
    for (const stObjectiveRecord& objective : m_pResMgr->GetObjectiveItems(nTaskId))
        mapMissing[int32_t{objective.nTarget}] += objective.nCount;
    for (int32_t i = 0; pnItemIds && pnAmounts && i < nCount; ++i) {
        // Items the task does not ask for are ignored, and an id given twice is subtracted twice.
        if (const auto found = mapMissing.find(pnItemIds[i]); found != mapMissing.end())
            found->second -= pnAmounts[i];
    }
    // The amounts must match exactly: with 5 required, 4 leaves 1 and 6 leaves -1, and both fail.
    // A task without item objectives passes with whatever is given.
    return std::ranges::all_of(mapMissing, [](const auto& entry) { return entry.second == 0; });
}

bool CQuestBook::IsItemNeeded(int32_t nItemId)
{
    // Looked up once before the walk. Without a row only the item's own id is compared; with one,
    // an objective asking for its second id counts too.
    const stTaskItemRow* pRow = m_pResMgr->FindItemRow(nItemId);
    return m_bRunning && std::ranges::any_of(m_pTaskMgr->GetActiveIds(), [&](int32_t nTaskId) {
               const CTask& task = *FindTask(nTaskId);
               return ObjectiveNeedsItem(task, nItemId) || (pRow && ObjectiveNeedsItem(task, pRow->nSecondId));
           });
}

bool CQuestBook::IsTaskItem(int32_t nItemId)
{
    const stTaskItemRow* pRow = m_pResMgr->FindItemRow(nItemId);
    return pRow && pRow->bTaskItem;
}

bool CQuestBook::GetItemTasks(int32_t nItemId, std::vector<int32_t>& vecTaskIds)
{
    const TaskIds* pTaskIds = m_pItems->FindItemTasks(nItemId);
    // The caller's vector is replaced on success and left untouched when the item has no tasks.
    if (pTaskIds)
        vecTaskIds = *pTaskIds;
    return pTaskIds != nullptr;
}

// The user interface

void CQuestBook::SetUserValue(int32_t nValue, const char* pszText)
{
    m_nUserValue = nValue;
    // One byte of the target array is left for the terminator. A null text is stored as an empty
    // one.
    m_strUserText = ClipText(OrEmpty(pszText), sizeof(stUserValue::szText) - 1);
}

void CQuestBook::GetUserValue(stUserValue* pValue)
{
    if (!pValue)
        return;
    pValue->nValue = m_nUserValue;
    CopyText(pValue->szText, m_strUserText);
}

int32_t CQuestBook::GetUILogicFlags()
{
    // The bool becomes 0 or 1, so the chapters being shown is the one thing reported here.
    return m_pUILogic->chapters.IsShown();
}

bool CQuestBook::QueryActivityList(int32_t nActivityKey, stActivityRow* pRow, bool bCheckLevel)
{
    return m_pUILogic->activityList.IsActivityOpen(nActivityKey, pRow, bCheckLevel);
}

bool CQuestBook::UILogicCall(int32_t nItemId, const char* pszName, int32_t nObjectiveId)
{
    // A null name is passed on as an empty one, and the hand-in slots give the answer.
    return m_pUILogic->handInSlots.IsNeeded(nItemId, OrEmpty(pszName), nObjectiveId);
}
