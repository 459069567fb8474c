// The tables and their rows.

#include "questbook/texts/TaskResMgr.h"

#include "questbook/QuestBook.h"

namespace {

constexpr const char* MISSING_TEXT_ROW = "/C30任务/C16%d /C30在表（KRIII-任务文字配置.xls）中无法找到文字配置！";
constexpr stTaskTextRow FALLBACK_TEXT_ROW{0, "", "", "", "", "", "", "", "", "", "", ""};

/// A count from a table is not trusted with the size of a list.
constexpr int32_t MAX_UNITS = 255;

constexpr int32_t CLASS_SINGLE_PIECE = 1;
constexpr int32_t CLASS_TASK_TOKEN = 5;
constexpr uint8_t CATEGORY_TASK_TOKEN = 66;

/// Appends the entry once for each of its units, each with a count of 1.
template <class TEntry>
void AppendUnits(std::vector<TEntry>& vecOut, TEntry entry)
{
    const int32_t nUnits = std::min(int32_t{entry.nCount}, MAX_UNITS);
    const int32_t nRest = entry.nCount - nUnits;
    entry.nCount = 1;
    vecOut.insert(vecOut.end(), nUnits, entry);
    vecOut.back().nCount += nRest;
}

/// Task tokens have no place in the bag; the server takes them back by itself.
bool IsHandedIn(const stTaskHost& host, const stTaskObjective& objective)
{
    constexpr int32_t IDS_PER_SERIES = 100000;
    constexpr int32_t TOKEN_SERIES = 202;

    if (!objective.CollectsItems())
        return false;
    if (objective.nTarget < FIRST_ITEM_ID)
        return objective.nTarget == ANY_ITEM_OF_GROUP ? objective.nSecondTarget > 0 : objective.nTarget > 0;
    const stItemInfo* pInfo = host.ItemInfo(objective.nTarget);
    return pInfo && pInfo->nCategory != CATEGORY_TASK_TOKEN && objective.nTarget / IDS_PER_SERIES != TOKEN_SERIES;
}

int32_t ClassOf(const stTaskHost& host, int32_t nItemId)
{
    return host.pItems ? host.pItems->GetItemClass(nItemId) : 0;
}

void AppendNeeded(const stTaskHost& host, const stNeededItem& needed, std::vector<stNeededItem>& vecOut)
{
    const stItemInfo* pInfo = host.ItemInfo(needed.nItemId);
    if (pInfo && pInfo->nStackSize == 1)
        AppendUnits(vecOut, needed);
    else
        vecOut.push_back(needed);
}

} // namespace

CTaskResMgr::CTaskResMgr(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

void CTaskResMgr::LoadTaskTables()
{
    const auto fetch = [&](const char* pszName) {
        return m_Host.pRecords ? m_Host.pRecords->GetTable(Unscramble(pszName)) : nullptr;
    };
    m_Tables = {
        .pDescs = fetch(SCRAMBLED("TaskDesc")),
        .pTexts = fetch(SCRAMBLED("TaskText")),
        .pNpcs = fetch(SCRAMBLED("TaskNpc")),
        .pMonsters = fetch(SCRAMBLED("TaskMonster")),
        .pItems = fetch(SCRAMBLED("TaskItem")),
        .pVariants = fetch(SCRAMBLED("TaskVariant")),
        .pServerTexts = fetch(SCRAMBLED("TaskVariantText")),
        .pChains = fetch(SCRAMBLED("TaskChain")),
        .pGrades = fetch(SCRAMBLED("TaskGrade")),
        .pRewards = fetch(SCRAMBLED("TaskReward")),
    };
}

const stTaskDescRow* CTaskResMgr::FindDescRow(int32_t nTaskId) const
{
    return RowByKey<stTaskDescRow>(m_Tables.pDescs, nTaskId);
}

const stTaskNpcRow* CTaskResMgr::FindNpcRow(int32_t nNpcId) const
{
    return RowByKey<stTaskNpcRow>(m_Tables.pNpcs, nNpcId);
}

const stServerTextRow* CTaskResMgr::FindServerTextRow(int32_t nKey) const
{
    return RowByKey<stServerTextRow>(m_Tables.pServerTexts, nKey);
}

const stGradeRow* CTaskResMgr::FindGradeRow(int32_t nKey) const
{
    return RowByKey<stGradeRow>(m_Tables.pGrades, nKey);
}

const stTaskItemRow* CTaskResMgr::FindItemRow(int32_t nId) const
{
    if (const auto* pRow = RowByKey<stTaskItemRow>(m_Tables.pItems, nId))
        return pRow;
    return FirstRowWhere<stTaskItemRow>(m_Tables.pItems, [&](const auto& row) { return row.nSecondId == nId; });
}

const stServerVariantRow* CTaskResMgr::FindServerVariantRow(int32_t nVariantKey, int32_t nTaskId) const
{
    return FirstRowWhere<stServerVariantRow>(
        m_Tables.pVariants, [&](const auto& row) { return row.nKey == nVariantKey && row.nTaskId == nTaskId; });
}

const stRewardRow* CTaskResMgr::FindRewardRow(int32_t nLevel, int32_t nKey) const
{
    for (int32_t i = 0, nCount = RowCount(m_Tables.pRewards); i < nCount; ++i) {
        const auto* pRow = RowAt<stRewardRow>(m_Tables.pRewards, i);
        if (!pRow || (pRow->nKey == nKey && pRow->nMaxLevel >= nLevel))
            return pRow;
    }
    return nullptr;
}

int32_t CTaskResMgr::FindTaskByAcceptNpc(int32_t nNpcId) const
{
    for (const int32_t nTaskId : m_Book.TaskMgr().GetAcceptNpcTasks(nNpcId)) {
        if (m_Book.FindTask(nTaskId)->GetType() == TASK_TYPE_BOUNTY)
            return nTaskId;
    }
    return NO_TASK;
}

const stTaskTextRow& CTaskResMgr::GetTaskTextRow(int32_t nTaskId) const
{
    if (const auto* pRow = RowByKey<stTaskTextRow>(m_Tables.pTexts, nTaskId))
        return *pRow;
    if (m_Tables.pTexts && m_Host.pChat)
        m_Host.pChat->AddWarningText(MISSING_TEXT_ROW, nTaskId);
    return FALLBACK_TEXT_ROW;
}

const char* CTaskResMgr::GetTaskName(int32_t nTaskId) const
{
    const char* pszName = GetTaskTextRow(nTaskId).pszName;
    return pszName ? pszName : "";
}

std::vector<stObjectiveRecord> CTaskResMgr::GetObjectiveItems(int32_t nTaskId) const
{
    std::vector<stObjectiveRecord> vecRecords;
    const stTaskDescRow* pRow = FindDescRow(nTaskId);
    if (!pRow)
        return vecRecords;
    for (const stObjectiveRecord& objective : pRow->aObjectives) {
        if (objective.nKind != OBJECTIVE_COLLECT || objective.nTarget <= 0 || objective.nCount <= 0)
            continue;
        if (ClassOf(m_Host, objective.nTarget) == CLASS_SINGLE_PIECE)
            AppendUnits(vecRecords, objective);
        else
            vecRecords.push_back(objective);
    }
    return vecRecords;
}

stNeededItems CTaskResMgr::CollectRewardItems(int32_t nTaskId) const
{
    stNeededItems items;
    const CTask* pTask = m_Book.FindTask(nTaskId);
    if (!pTask)
        return items;
    for (const stTaskObjective& objective : pTask->GetObjectives()) {
        if (!IsHandedIn(m_Host, objective))
            continue;
        const bool bKept = ClassOf(m_Host, objective.nTarget) == CLASS_TASK_TOKEN;
        const stNeededItem needed{objective.nTarget, objective.nCount,
                                  bKept ? stNeededItem::KEPT : stNeededItem::HANDED_IN, objective.nSecondTarget};
        AppendNeeded(m_Host, needed, items.vecKept);
        if (!bKept)
            AppendNeeded(m_Host, needed, items.vecGiven);
    }
    return items;
}
