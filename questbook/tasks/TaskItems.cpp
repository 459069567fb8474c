/*
 * Links items to tasks in both directions. The task listeners refresh the marks of a task's items
 * when it is accepted, fails, is given up, is activated while in progress, or has an objective
 * change; all of them end in Mark, which hands the id to the marks module. In the other direction,
 * UseTaskItem turns the use of an item into a refusal tip, a use request or a hint panel. The
 * index of collected items is built separately from the task table and answers which tasks want an
 * item.
 */
#include "questbook/tasks/TaskItems.h"

#include "host/IItemMarks.h"
#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/Prerequisites.h"
#include "questbook/tasks/TaskHints.h"
#include "questbook/tasks/TaskTips.h"

namespace {

constexpr size_t MAX_ITEM_LIST_BYTES = 127;
/// The ids of things in the world that can be marked themselves.
constexpr std::string_view MARKABLE_ID_PREFIX = "48";

constexpr int16_t USE_STARTS_TASK = 73;
enum ETaskItemUse : uint8_t { TASK_ITEM_USED_AT_ONCE = 6, TASK_ITEM_ASKS_FIRST = 13 };

std::vector<int32_t> IdsOf(const stItemList& list)
{
    return SplitIds(TextOf(list.szIds, MAX_ITEM_LIST_BYTES));
}

/// Every item whose mark may hang on the task's progress, some of them 0.
std::vector<int32_t> ProgressItemIds(const CTask& task)
{
    // A task described by the server takes its first item list alone, and none while it has no
    // variant.
    if (task.UsesServerDesc())
        return task.GetVariant() ? IdsOf(task.GetVariant()->aItemLists[0]) : std::vector<int32_t>();

    std::vector<int32_t> vecIds;
    for (const stItemList& list : task.GetDesc()->aItemLists)
        std::ranges::copy(IdsOf(list), std::back_inserter(vecIds));
    // The item stands in a different field for each kind: the second target when gathering, the
    // target itself when defeating.
    for (const stObjectiveRecord& objective : task.GetDesc()->aObjectives) {
        if (objective.nKind == OBJECTIVE_GATHER)
            vecIds.push_back(int32_t{objective.nSecondTarget});
        else if (objective.nKind == OBJECTIVE_DEFEAT)
            vecIds.push_back(int32_t{objective.nTarget});
    }
    return vecIds;
}

int32_t RefusalOf(const CTask& task)
{
    if (task.IsActive())
        return TIP_TASK_ALREADY_ACCEPTED;
    // A maximum below 1 means no limit: 2 of 2 runs gives TIP_NO_RUNS_LEFT, but 5 of 0 gives
    // TIP_TASK_UNAVAILABLE.
    const bool bUsedUp = task.GetCounterMax() >= 1 && task.GetCounterValue() >= task.GetCounterMax();
    return bUsedUp ? TIP_NO_RUNS_LEFT : TIP_TASK_UNAVAILABLE;
}

} // namespace

std::vector<int32_t> GetObjectiveItemIds(const CTask& task, int32_t nIndex)
{
    const stTaskObjective* pObjective = task.GetObjective(nIndex);
    if (!pObjective)
        return {};
    // Item lists run parallel to the objectives, so one index serves both.
    std::vector<int32_t> vecIds =
        IdsOf(task.UsesServerDesc() ? task.GetVariant()->aItemLists[nIndex] : task.GetDesc()->aItemLists[nIndex]);
    const int32_t nTarget = pObjective->nTarget;
    // A target to defeat is added when its id starts with the prefix: 4801 is, 5480 is not.
    if (pObjective->nKind == OBJECTIVE_DEFEAT && std::to_string(nTarget).starts_with(MARKABLE_ID_PREFIX))
        vecIds.push_back(nTarget);
    return vecIds;
}

bool ObjectiveNeedsItem(const CTask& task, int32_t nItemId)
{
    for (int32_t i = 0; i < std::ssize(task.GetObjectives()); ++i) {
        if (!task.GetObjective(i)->IsDone() && std::ranges::count(GetObjectiveItemIds(task, i), nItemId) != 0)
            return true;
    }
    return false;
}

// Call it once: it only appends, so a second call would enter every task again. A task with two
// objectives for one item is listed twice under it.
void CTaskItems::IndexCollectedItems()
{
    IResourceMgr* pResources = m_Book.Host().pResources;
    IDataTable* pTable = pResources ? pResources->GetTable(TABLE_TASKS) : nullptr;
    for (int32_t i = 0, nCount = RowCount(pTable); i < nCount; ++i) {
        const auto* pRow = RowAt<stTaskDescRow>(pTable, i);
        if (!pRow)
            continue;
        for (const stObjectiveRecord& objective : pRow->aObjectives) {
            if (objective.CollectsItems())
                m_mapItemTasks[int32_t{objective.nTarget}].push_back(int32_t{pRow->nId});
        }
    }
}

const std::vector<int32_t>* CTaskItems::FindItemTasks(int32_t nItemId) const
{
    const auto found = m_mapItemTasks.find(nItemId);
    return found == m_mapItemTasks.end() ? nullptr : &found->second;
}

// Marks

void CTaskItems::RegisterItemMarks()
{
    // The listeners capture this object, which must therefore live as long as they can be called.
    // They dereference the found task directly, so each id passed must belong to a task in the
    // book.
    stTaskListeners& listeners = m_Book.TaskMgr().Listeners();
    listeners.objective.Add([this](int32_t nTaskId, int32_t, const stTaskObjective& objective, int32_t nPrevious) {
        OnObjectiveChanged(*m_Book.FindTask(nTaskId), objective, nPrevious);
    });
    for (TaskListeners* pList : {&listeners.accepted, &listeners.failed, &listeners.givenUp})
        pList->Add([this](int32_t nTaskId, int32_t) { MarkAllItems(*m_Book.FindTask(nTaskId)); });
    listeners.activated.Add([this](int32_t nTaskId, int32_t) {
        if (m_Book.GetTaskState(nTaskId) == TASK_IN_PROGRESS)
            MarkAllItems(*m_Book.FindTask(nTaskId));
    });
}

void CTaskItems::MarkAllItems(const CTask& task)
{
    for (int32_t i = 0; i < std::ssize(task.GetObjectives()); ++i) {
        for (const int32_t nItemId : GetObjectiveItemIds(task, i))
            Mark(nItemId);
    }
}

void CTaskItems::OnObjectiveChanged(const CTask& task, const stTaskObjective& objective, int32_t nPrevious)
{
    // An unfinished objective whose count has moved, say from 2 to 3, leaves the marks as they
    // are. Once it is done, the items of the whole task are refreshed, since ProgressItemIds is
    // not limited to one objective.
    if (!objective.IsDone() && nPrevious != objective.nCount)
        return;
    for (const int32_t nItemId : ProgressItemIds(task)) {
        if (nItemId != 0)
            Mark(nItemId);
    }
}

void CTaskItems::Mark(int32_t nItemId)
{
    // The module is looked up at the first mark and then kept; while it is not found, each further
    // mark tries again.
    if (!m_pItemMarkModule)
        m_pItemMarkModule = m_Book.FindModule<IItemMarks>();
    if (m_pItemMarkModule && m_Book.IsRunning())
        m_pItemMarkModule->RefreshMark(nItemId);
}

// Items that start a task

bool CTaskItems::UseTaskItem(IItem& item, int32_t nContainer, int32_t nSlot)
{
    const stItemInfo* pInfo = item.IsReal() ? item.GetInfo() : nullptr;
    if (!pInfo || pInfo->nUseKind != USE_STARTS_TASK)
        return false;
    const CTask* pTask = m_Book.FindTask(pInfo->nTaskId);
    // The item is of the kind that starts a task, so the use counts as handled even though the
    // task is unknown.
    if (!pTask)
        return true;

    const stTaskHost& host = m_Book.Host();
    // Comes before any use request, so a refused item is not used up.
    if (pTask->GetState() != TASK_AVAILABLE) {
        host.ShowTipCode(RefusalOf(*pTask));
        return true;
    }
    if (pInfo->nUseMode == TASK_ITEM_USED_AT_ONCE && host.pItems)
        host.pItems->UseItem(nContainer, nSlot, 0);
    if (pInfo->nUseMode == TASK_ITEM_ASKS_FIRST) {
        // The slot travels as the panel's value and ties the hint to this item. Without an
        // activity row no hint opens, yet the use still counts as handled.
        if (const stActivityRow* pActivity = m_Book.UILogic().activityList.FindActivity(pTask->GetId()))
            m_Book.Hints().ShowHint(TextOf(pActivity->szHint), nSlot);
    }
    // Any other use mode returns false and leaves the item to the caller.
    return pInfo->nUseMode == TASK_ITEM_USED_AT_ONCE || pInfo->nUseMode == TASK_ITEM_ASKS_FIRST;
}
