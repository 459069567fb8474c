// The options that an NPC's tasks add to its dialog.

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/TaskNpc.h"
#include "questbook/texts/DialogEntries.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

constexpr const char* COUNTED_LABEL = SCRAMBLED("%s（%d/%d）");
constexpr const char* FAMILY_TITLE = SCRAMBLED("家族日常任务");
constexpr const char* PRACTICE_TITLE = SCRAMBLED("修炼任务");
constexpr const char* DAILY_PREFIX = SCRAMBLED("[日常]");
constexpr const char* TEAM_PREFIX = SCRAMBLED("[组队]");
constexpr const char* STORY_PREFIX = SCRAMBLED("[主线]");
constexpr const char* SIDE_PREFIX = SCRAMBLED("[支线]");

std::string CountedLabel(const char* pszTitle, int32_t nCount, int32_t nMax)
{
    return Fill(COUNTED_LABEL, pszTitle, nCount, nMax);
}

std::string OptionLabel(const CTask& task, bool bSubmit)
{
    const auto withRuns = [&](const char* pszTitle) {
        return CountedLabel(pszTitle, task.GetCounterValue(), task.GetCounterMax());
    };
    switch (task.GetType()) {
    case TASK_TYPE_FAMILY:
        return withRuns(bSubmit ? "家族任务" : Unscramble(FAMILY_TITLE));
    case TASK_TYPE_TERRITORY:
        return withRuns(bSubmit ? "领地任务" : "领地日常任务");
    case TASK_TYPE_PRACTICE:
        return CountedLabel(Unscramble(PRACTICE_TITLE), task.GetRingIndex(), task.GetRingMax());
    case TASK_TYPE_DAILY:
        return Unscramble(DAILY_PREFIX) + (bSubmit ? withRuns(task.GetName().c_str()) : task.GetName());
    default:
        return std::string(task.GetDesc()->bTeamLabel ? Unscramble(TEAM_PREFIX) : "") +
               Unscramble(task.GetType() == TASK_TYPE_STORY ? STORY_PREFIX : SIDE_PREFIX) + task.GetName();
    }
}

/// The tasks that the server describes come first, and within both groups the complete before the available.
bool CompareNpcTaskRows(const CTask* pFirst, const CTask* pSecond)
{
    const auto rank = [](const CTask* pTask) {
        return std::pair(!pTask->UsesServerDesc(), pTask->GetState() != TASK_COMPLETE);
    };
    return rank(pFirst) < rank(pSecond);
}

EDialogIcon OptionIcon(const CTask& task, bool bSubmit)
{
    if (bSubmit)
        return task.IsRepeatable() ? DIALOG_ICON_COMPLETE_AGAIN : DIALOG_ICON_COMPLETE;
    return task.IsRepeatable() ? DIALOG_ICON_AVAILABLE_AGAIN : DIALOG_ICON_AVAILABLE;
}

} // namespace

std::vector<const stTaskDescRow*> CTaskResMgr::CollectNpcTaskRows(int32_t nNpcId) const
{
    const CTaskNpc2* pNpc = m_Tables.pDescs ? m_Book.TaskMgr().GetOrCreateTaskNpc(nNpcId) : nullptr;
    if (!pNpc)
        return {};
    std::vector<const CTask*> vecTasks = pNpc->GetTasks();
    std::ranges::stable_sort(vecTasks, CompareNpcTaskRows);

    std::vector<const stTaskDescRow*> vecRows;
    for (const CTask* pTask : vecTasks) {
        if (pTask->GetState() == TASK_AVAILABLE || pTask->GetState() == TASK_COMPLETE)
            vecRows.push_back(pTask->GetDesc());
    }
    return vecRows;
}

void CTaskResMgr::AddNpcTaskOptions(stNpcDialog& dialog, int32_t nNpcId)
{
    m_nNextEntryId = FIRST_ENTRY_ID;
    for (const stTaskDescRow* pRow : CollectNpcTaskRows(nNpcId))
        AddTaskOption(dialog, *m_Book.FindTask(pRow->nId), nNpcId);
}

void CTaskResMgr::AddTaskOption(stNpcDialog& dialog, const CTask& task, int32_t nNpcId)
{
    const stTaskDescRow& row = *task.GetDesc();
    const bool bSubmit = task.GetState() == TASK_COMPLETE;
    const bool bOffered = bSubmit ? row.nSubmitNpcId == nNpcId : row.nAcceptNpcId == nNpcId && !task.IsSpecialType();
    stNpcDialogEntry* pEntry = bOffered ? AddEntry(dialog, DIALOG_ROOT_ID, m_nNextEntryId++) : nullptr;
    if (!pEntry)
        return;

    const ETaskCommand eAccept = task.UsesServerDesc() ? TASK_COMMAND_ACCEPT_VARIANT : TASK_COMMAND_ACCEPT;
    LinkToTask(*pEntry, bSubmit ? TASK_COMMAND_SUBMIT : eAccept, row);
    pEntry->nHandler = DIALOG_HANDLER_TASK;
    pEntry->nIcon = OptionIcon(task, bSubmit);
    CopyText(pEntry->szLabel, OptionLabel(task, bSubmit));
}
