#pragma once

#include "host/IMapNames.h"
#include "host/INamedRecords.h"
#include "host/IRecordLoader.h"
#include "host/IResourceMgr.h"
#include "standin/host/HostModule.h"
#include "standin/host/modules/CallLog.h"

#include <array>
#include <deque>
#include <map>
#include <span>
#include <unordered_map>

/// Each row is a block of exactly its size, so that a sanitizer sees any read past its end.
class CDataTable final : public IDataTable {
public:
    /// Gives the stored row, which stays where it is.
    uint8_t* AddRow(std::span<const uint8_t> row);
    template <class TRow>
    TRow* AddRecord(const TRow& row)
    {
        return reinterpret_cast<TRow*>(AddRow({reinterpret_cast<const uint8_t*>(&row), sizeof(row)}));
    }
    /// Keeps a text for a row to point at.
    const char* Keep(std::string_view text) { return m_Texts.emplace_back(text).c_str(); }
    /// Empty outside the table.
    std::span<const uint8_t> RowBytes(int32_t nIndex) const;
    /// Overwrites a row in place with one of the same size, as if the table had been loaded so.
    void ReplaceRow(int32_t nIndex, std::span<const uint8_t> row);

    const void* FindRow(int32_t nKey, int32_t nKeySize) override;
    const void* GetRow(int32_t nIndex) override;
    int32_t GetRowCount() override { return static_cast<int32_t>(m_Rows.size()); }

private:
    void Index(std::span<const uint8_t> row);

    std::deque<std::vector<uint8_t>> m_Rows;
    std::deque<std::string> m_Texts;
    std::array<std::unordered_map<uint32_t, const void*>, 4> m_ByKey; ///< for keys of 1 to 4 bytes
};

struct stRecordLoader final : THostModule<IRecordLoader> {
    std::map<std::string, CDataTable, std::less<>> tables;

    IDataTable* GetTable(const char* pszName) override { return Lookup(tables, pszName); }
};

struct stResourceMgr final : THostModule<IResourceMgr> {
    std::map<int32_t, CDataTable> tables;
    /// For a table that is known by name too; these come first.
    std::map<int32_t, IDataTable*> sharedTables;
    CDataTable npcs;
    CDataTable monsters;
    std::map<int32_t, int32_t> tableOfId;
    std::map<int32_t, std::string> npcNames;
    std::map<int32_t, std::string> texts;

    void AddMap(uint16_t nMapId, std::string_view name);

    const void* FindRow(int32_t nTable, int32_t nKey, int32_t nKeySize) override
    {
        return RowByKey<void>(GetTable(nTable), nKey, nKeySize);
    }
    IDataTable* GetTable(int32_t nTable) override { return LookupOr(sharedTables, nTable, Lookup(tables, nTable)); }
    const stMapRow* GetMapRow(int32_t nMapId) override { return RowByKey<stMapRow>(GetTable(TABLE_MAPS), nMapId, 2); }
    const void* GetNpcRow(int32_t nId) override { return npcs.FindRow(nId, 4); }
    const void* GetMonsterRow(int32_t nId) override { return monsters.FindRow(nId, 4); }
    int32_t GetTableOfId(int32_t nId) override { return LookupOr(tableOfId, nId, -1); }
    const char* GetNpcName(int32_t nId) override { return LookupText(npcNames, nId); }
    const char* GetText(int32_t nId, int32_t) override { return LookupText(texts, nId); }
};

struct stNamedRecords final : THostModule<INamedRecords> {
    std::map<int32_t, stNamedRecord> records;

    void Add(int32_t nId, std::string_view name);
    const stNamedRecord* FindRecord(int32_t nId) override { return Lookup(records, nId); }
};

struct stMapNames final : THostModule<IMapNames> {
    std::map<int32_t, std::string> names;
    int32_t nTimesAsked = 0;

    const char* GetMapName(int32_t nMapId) override
    {
        ++nTimesAsked;
        return LookupText(names, nMapId);
    }
};
