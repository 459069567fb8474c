#include "entrygate/roles/RoleTables.h"

#include "host/IRecordLoader.h"
#include "kernel/HostAccess.h"
#include "kernel/Scramble.h"
#include "kernel/Wire.h"

namespace {

constexpr int32_t LINE_NO_LOOK_TABLE = 2778;

#pragma pack(push, 1)
/// The class table has one of these for each job.
struct stJobLevels {
    uint8_t nJob;
    stClassRow aLevels[150];
};
#pragma pack(pop)

} // namespace

int32_t LookValue(const stLookRow* pRow)
{
    return pRow ? LeadingInt(TextOf(pRow->szValue)) : 0;
}

void CRoleTables::Fetch(IKernel* pHost)
{
    m_pHost = pHost;
    auto* pRecords = FindModule<IRecordLoader>(pHost);
    if (!pRecords)
        return;
    m_pClassTable = pRecords->GetTable(Unscramble(SCRAMBLED("ClassLevels")));
    m_pItemTable = pRecords->GetTable(Unscramble(SCRAMBLED("ItemLooks")));
    m_pMountTable = pRecords->GetTable(Unscramble(SCRAMBLED("MountLooks")));
    m_pLookTable = pRecords->GetTable(Unscramble(SCRAMBLED("RoleLooks")));
}

const stClassRow* CRoleTables::GetClassRow(int32_t nJob, int32_t nLevel) const
{
    ILogger* pLogger = m_pHost ? m_pHost->GetAssertLogger() : nullptr;
    if (pLogger && !IsJob(nJob))
        pLogger->Log("StarvaleLog", "nProf=%d", nJob);
    if (pLogger && !m_pClassTable)
        pLogger->Log("StarvaleLog", "职业表格找不到");

    const bool bListed = IsJob(nJob) && nJob <= RowCount(m_pClassTable);
    const auto* pJob = bListed ? RowAt<stJobLevels>(m_pClassTable, nJob - 1) : nullptr;
    if (!pJob)
        return nullptr;
    const auto* pRow = std::ranges::find_if(pJob->aLevels, [&](const stClassRow& row) { return row.nLevel == nLevel; });
    return pRow == std::end(pJob->aLevels) ? nullptr : pRow;
}

const stItemLookRow* CRoleTables::GetItemRow(int32_t nItemId) const
{
    return RowCount(m_pItemTable) > 0 ? RowByKey<stItemLookRow>(m_pItemTable, nItemId) : nullptr;
}

int32_t CRoleTables::GetItemModel(int32_t nItemId, int32_t nSex, int32_t nJob) const
{
    const stItemLookRow* pRow = GetItemRow(nItemId);
    if (!pRow)
        return 0;
    return IsJob(nJob) ? LeadingInt(TextOf(pRow->aszModels[nSex == 1 ? 0 : 1][nJob - 1])) : -1;
}

template <class TMatches>
const stLookRow* CRoleTables::FirstLookWhere(int32_t nSex, int32_t nJob, TMatches matches) const
{
    return FirstRowWhere<stLookRow>(m_pLookTable, [&](const stLookRow& row) {
        return row.nSex == nSex && (row.nJob == nJob || row.nJob == 0) && matches(row);
    });
}

const stLookRow* CRoleTables::GetLook(int32_t nSex, int32_t nJob, int32_t nNumber, ELooks eWhich) const
{
    int32_t nSeen = 0;
    return FirstLookWhere(nSex, nJob, [&](const stLookRow& row) {
        return (eWhich == ELooks::All || !row.bHidden) && ++nSeen == nNumber;
    });
}

int32_t CRoleTables::CountClassRows(int32_t nSex, int32_t nJob) const
{
    int32_t nCount = 0;
    FirstLookWhere(nSex, nJob, [&](const stLookRow& row) {
        nCount += !row.bHidden;
        return false;
    });
    return nCount;
}

int32_t CRoleTables::FindClassRow(int32_t nSex, int32_t nJob, int32_t nValue) const
{
    if (!m_pLookTable)
        LogAssert(m_pHost, ".\\LoginMgr", LINE_NO_LOOK_TABLE);
    int32_t nPlace = -1;
    const stLookRow* pFound = FirstLookWhere(nSex, nJob, [&](const stLookRow& row) {
        nPlace += row.bHasValue != 0;
        return row.bHasValue && LookValue(&row) == nValue;
    });
    return pFound ? nPlace : -1;
}
