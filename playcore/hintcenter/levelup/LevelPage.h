#pragma once

#include "host/IItemMgr.h"
#include "host/IResourceMgr.h"

#include <array>
#include <vector>

enum ERulSection : int32_t {
    SECTION_FEATURES = 0,
    SECTION_SKILLS = 1,
    SECTION_ITEM_GROUPS = 2,
    SECTION_EQUIPMENT = 3,
    SECTION_PETS = 4,
    SECTION_ADVICE = 5,
    SECTION_COUNT = 6,
};

#pragma pack(push, 1)
struct stRulRowHead {
    uint8_t nSection;
    int16_t nLevel;
    uint8_t nJob; ///< 0: every job
};

struct stRulTextRow {
    stRulRowHead head;
    char aszTexts[30][1024];
};

struct stRulGroupRow {
    struct stEntry {
        char szTitle[64];
        int32_t anItemIds[8];
        char szText[1024];
    };
    stRulRowHead head;
    stEntry aEntries[5];
};
static_assert(sizeof(stRulGroupRow::stEntry) == 1120);

struct stRulItemRow {
    struct stEntry {
        char szName[32];
        int32_t nItemId;
        char szGetWay[1024];
    };
    stRulRowHead head;
    stEntry aEntries[32];
};
static_assert(sizeof(stRulItemRow::stEntry) == 1060);
#pragma pack(pop)

/// The rows are the resource module's and the items the item module's; an item may be null.
struct stRulSection {
    const void* pRow = nullptr;
    int32_t nCount = 0;
    std::vector<IItem*> vecItems; ///< one for each entry of a section of named items
};

/// What one reminder level brings.
struct stRulLevelRecord {
    int32_t nLevel = 0;
    std::array<stRulSection, SECTION_COUNT> sections;
    std::array<std::vector<IItem*>, 5> groupItems; ///< of SECTION_ITEM_GROUPS, by entry
};

/// Reads the three reminder tables as they apply to one job.
class CLevelTables {
public:
    /// Either module may be null.
    CLevelTables(IResourceMgr* pResources, IItemMgr* pItems, int32_t nJob);

    bool AreAllPresent() const { return m_pTexts && m_pGroups && m_pNamedItems; }
    /// Ascending, each once.
    std::vector<int32_t> ListLevels() const;
    stRulLevelRecord BuildPage(int32_t nLevel) const;

private:
    bool IsForJob(const stRulRowHead& head) const { return head.nJob == 0 || head.nJob == m_nJob; }
    template <class TRow>
    const TRow* FindRow(IDataTable* pTable, stRulLevelRecord& page, ERulSection eSection) const;
    IItem* FindItem(int32_t nItemId) const { return m_pItems ? m_pItems->FindSpecimen(nItemId) : nullptr; }

    void FillTexts(stRulLevelRecord& page, ERulSection eSection) const;
    void FillGroups(stRulLevelRecord& page) const;
    void FillNamedItems(stRulLevelRecord& page, ERulSection eSection) const;

    IDataTable* m_pTexts;
    IDataTable* m_pGroups;
    IDataTable* m_pNamedItems;
    IItemMgr* m_pItems;
    int32_t m_nJob;
};
