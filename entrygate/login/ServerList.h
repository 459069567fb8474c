#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct IScript;
struct stArborLoginData;

/// The zone of a role that is in none of its world's own.
constexpr int32_t ZONE_BETWEEN_WORLDS = 80;

/// One zone of a world.
struct stServerEntry {
    char szAddress[128] = {};
    char szZoneName[32] = {};
    char szWorldName[32] = {};
    int32_t nZone = 1;
    std::string strKey;
    int32_t nZoneWord = 0; ///< only the launcher gives one

    int32_t WorldId() const { return nZoneWord & 0xFF; }
    int32_t ZoneId() const { return nZoneWord >> 8 & 0xFF; }
};

/// The game servers, of which one is current.
class CServerList {
public:
    /// Runs a configuration script and takes each complete row that it defines. Without a script object it is empty.
    static CServerList Build(const char* pszFile, IScript* pScript);
    /// Replaces the rows with the launcher's. May ask a name server.
    void Rebuild(const stArborLoginData& launcher);

    int32_t Count() const { return static_cast<int32_t>(m_vecRows.size()); }
    const std::vector<stServerEntry>& GetRows() const { return m_vecRows; }
    /// An empty row when there is none.
    const stServerEntry* GetCurrentRow() const { return &RowOrEmpty(m_nCurrent); }
    const std::string& GetRowKey(int32_t nIndex) const { return RowOrEmpty(nIndex).strKey; }
    const char* GetWorldName() const { return GetCurrentRow()->szWorldName; }
    const char* GetZoneName() const { return GetCurrentRow()->szZoneName; }
    /// Valid until the next call.
    const char* GetServerTitle() const;
    const stServerEntry* FindZoneRow(std::string_view world, int32_t nZone) const;

    void SetCurrent(int32_t nIndex);
    /// False, with the current row kept, when the list lacks a zone that it ought to have.
    bool SelectZoneRow(std::string_view world, int32_t nZone);

private:
    bool IsRow(int32_t nIndex) const { return nIndex >= 0 && nIndex < Count(); }
    const stServerEntry& RowOrEmpty(int32_t nIndex) const;

    std::vector<stServerEntry> m_vecRows;
    int32_t m_nCurrent = 0;
};
