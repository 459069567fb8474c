/*
 * Turns the three reminder tables into pages, one for a level and a job. ListLevels gathers the
 * levels that have a row for the job, and BuildPage fills the six sections of one level, each from
 * a single row that FindRow picks. A page keeps bare pointers to table rows and items, so it must
 * be dropped before the modules that own them go away.
 */
#include "playcore/hintcenter/levelup/LevelPage.h"

#include "kernel/Wire.h"

#include <set>

namespace {

constexpr int32_t TABLE_REMINDER_GROUPS = 59;
constexpr int32_t TABLE_REMINDER_ITEMS = 60;
constexpr int32_t TABLE_REMINDER_TEXTS = 61;

IDataTable* TableOf(IResourceMgr* pResources, int32_t nTable)
{
    return pResources ? pResources->GetTable(nTable) : nullptr;
}

} // namespace

CLevelTables::CLevelTables(IResourceMgr* pResources, IItemMgr* pItems, int32_t nJob)
    : m_pTexts(TableOf(pResources, TABLE_REMINDER_TEXTS)), m_pGroups(TableOf(pResources, TABLE_REMINDER_GROUPS)),
      m_pNamedItems(TableOf(pResources, TABLE_REMINDER_ITEMS)), m_pItems(pItems), m_nJob(nJob)
{
}

std::vector<int32_t> CLevelTables::ListLevels() const
{
    // The set sorts and removes duplicates: rows for 20, 10 and 20 give 10, 20.
    std::set<int32_t> levels;
    for (IDataTable* pTable : {m_pTexts, m_pGroups, m_pNamedItems}) {
        for (int32_t i = 0; i < RowCount(pTable); ++i) {
            const auto* pHead = RowAt<stRulRowHead>(pTable, i);
            if (pHead && IsForJob(*pHead))
                levels.insert(int32_t{pHead->nLevel});
        }
    }
    return {levels.begin(), levels.end()};
}

stRulLevelRecord CLevelTables::BuildPage(int32_t nLevel) const
{
    stRulLevelRecord page{nLevel};
    for (const ERulSection eSection : {SECTION_FEATURES, SECTION_SKILLS, SECTION_ADVICE})
        FillTexts(page, eSection);
    FillGroups(page);
    for (const ERulSection eSection : {SECTION_EQUIPMENT, SECTION_PETS})
        FillNamedItems(page, eSection);
    return page;
}

/// Also notes the row in the page.
template <class TRow>
const TRow* CLevelTables::FindRow(IDataTable* pTable, stRulLevelRecord& page, ERulSection eSection) const
{
    // The first match wins, so where a row for every job and one for this job share a section and
    // level, their order in the table decides.
    const TRow* pRow = FirstRowWhere<TRow>(pTable, [&](const TRow& row) {
        return row.head.nSection == eSection && row.head.nLevel == page.nLevel && IsForJob(row.head);
    });
    // Stored even when null; the count then stays 0, which keeps readers from using the row.
    page.sections[eSection].pRow = pRow;
    return pRow;
}

void CLevelTables::FillTexts(stRulLevelRecord& page, ERulSection eSection) const
{
    if (const auto* pRow = FindRow<stRulTextRow>(m_pTexts, page, eSection)) {
        // The count later bounds the index into this same array, so a row's texts have to be
        // filled from the front.
        for (const auto& szText : pRow->aszTexts)
            page.sections[eSection].nCount += szText[0] != '\0';
    }
}

void CLevelTables::FillGroups(stRulLevelRecord& page) const
{
    const auto* pRow = FindRow<stRulGroupRow>(m_pGroups, page, SECTION_ITEM_GROUPS);
    for (size_t i = 0; pRow && i < page.groupItems.size(); ++i) {
        const stRulGroupRow::stEntry& entry = pRow->aEntries[i];
        // An entry without a title adds neither to the count nor to the items, but the others keep
        // their index in groupItems.
        if (entry.szTitle[0] == '\0')
            continue;
        ++page.sections[SECTION_ITEM_GROUPS].nCount;
        for (const int32_t nItemId : Counted(entry.anItemIds, INT32_MAX)) {
            // An id of 0 or less is an empty place. An id that finds no item still adds a null, so
            // the list keeps its length.
            if (nItemId > 0)
                page.groupItems[i].push_back(FindItem(nItemId));
        }
    }
}

void CLevelTables::FillNamedItems(stRulLevelRecord& page, ERulSection eSection) const
{
    const auto* pRow = FindRow<stRulItemRow>(m_pNamedItems, page, eSection);
    if (!pRow)
        return;
    stRulSection& section = page.sections[eSection];
    for (const stRulItemRow::stEntry& entry : pRow->aEntries) {
        if (entry.szName[0] != '\0' && entry.nItemId > 0)
            section.vecItems.push_back(FindItem(entry.nItemId));
    }
    section.nCount = static_cast<int32_t>(section.vecItems.size());
}
