#include "entrygate/login/ServerList.h"

#include "entrygate/launcher/ArborLoginData.h"
#include "kernel/Log.h"
#include "kernel/Scramble.h"
#include "kernel/Var.h"
#include "kernel/Wire.h"

#include <optional>

namespace {

std::string RowKey(std::string_view world, int32_t nZone)
{
    return std::string(world) + Unscramble(SCRAMBLED("-")) + std::to_string(nZone);
}

const CVar* OfType(const CVar* pVar, EVarType eType)
{
    return pVar && pVar->GetType() == eType ? pVar : nullptr;
}

std::optional<stServerEntry> RowFromScript(const CVar& table)
{
    const auto member = [&](const char* pszKey, EVarType eType) {
        return OfType(table.GetTableItem(Unscramble(pszKey)), eType);
    };
    const CVar* pWorld = member(SCRAMBLED("world"), VAR_STRING);
    const CVar* pName = member(SCRAMBLED("name"), VAR_STRING);
    const CVar* pZone = member(SCRAMBLED("zone"), VAR_FLOAT);
    const CVar* pAddresses = member(SCRAMBLED("addresses"), VAR_ARRAY);
    const CVar* pAddress = pAddresses ? OfType(pAddresses->GetItem(0), VAR_STRING) : nullptr;
    if (!pWorld || !pName || !pZone || !pAddress)
        return std::nullopt;

    stServerEntry row;
    CopyText(row.szAddress, pAddress->GetString());
    CopyText(row.szZoneName, pName->GetString());
    CopyText(row.szWorldName, pWorld->GetString());
    row.nZone = pZone->GetFloat();
    row.strKey = RowKey(pWorld->GetString(), row.nZone);
    return row;
}

/// The launcher names a world as "platform;world;".
stServerEntry RowFromLauncher(const stArborServer& server, std::string_view worldText)
{
    const stServerAddress address = ChooseAddress(server);
    const auto worldPieces = Split(worldText, ';');
    stServerEntry row;
    CopyText(row.szAddress, Format(Unscramble(SCRAMBLED("%s:%d")), address.strHost.c_str(), address.nPort));
    CopyText(row.szZoneName, TextOf(server.szName));
    CopyText(row.szWorldName, worldPieces.size() > 1 ? worldPieces[1] : "");
    row.nZoneWord = server.nZoneWord;
    row.nZone = row.ZoneId();
    row.strKey = RowKey(worldText, row.nZone);
    return row;
}

} // namespace

CServerList CServerList::Build(const char* pszFile, IScript* pScript)
{
    CServerList list;
    CVarArray servers(Unscramble(SCRAMBLED("ServerList")));
    if (!pScript || !LoadFromScript(servers, pszFile, *pScript)) {
        LogMessage(Unscramble(SCRAMBLED("Cannot load the server list %s")), pszFile);
        return list;
    }
    for (const auto& pElement : servers.GetChildren()) {
        if (auto row = OfType(pElement.get(), VAR_TABLE) ? RowFromScript(*pElement) : std::nullopt)
            list.m_vecRows.push_back(std::move(*row));
    }
    return list;
}

void CServerList::Rebuild(const stArborLoginData& launcher)
{
    m_vecRows.clear();
    m_nCurrent = 0;
    for (const stArborServer& server : launcher.Servers()) {
        m_vecRows.push_back(RowFromLauncher(server, TextOf(launcher.szWorld)));
        if (Count() == launcher.nChosenServer)
            m_nCurrent = Count() - 1;
    }
}

const stServerEntry& CServerList::RowOrEmpty(int32_t nIndex) const
{
    static const stServerEntry EMPTY_ROW;
    return IsRow(nIndex) ? m_vecRows[nIndex] : EMPTY_ROW;
}

const char* CServerList::GetServerTitle() const
{
    // Static, because callers keep the text while the list may be replaced.
    static char szTitle[sizeof(stServerEntry::szWorldName) + sizeof(stServerEntry::szZoneName)];
    SafeSprintf(szTitle, sizeof(szTitle), Unscramble(SCRAMBLED("%s;%s")), GetWorldName(), GetZoneName());
    return szTitle;
}

const stServerEntry* CServerList::FindZoneRow(std::string_view world, int32_t nZone) const
{
    const auto found = std::ranges::find_if(
        m_vecRows, [&](const stServerEntry& row) { return row.nZone == nZone && world == row.szWorldName; });
    return found == m_vecRows.end() ? nullptr : &*found;
}

void CServerList::SetCurrent(int32_t nIndex)
{
    if (IsRow(nIndex))
        m_nCurrent = nIndex;
}

bool CServerList::SelectZoneRow(std::string_view world, int32_t nZone)
{
    if (nZone == 0 || nZone == ZONE_BETWEEN_WORLDS)
        return true;
    const stServerEntry* pRow = FindZoneRow(world, nZone);
    if (pRow)
        m_nCurrent = static_cast<int32_t>(pRow - m_vecRows.data());
    return pRow != nullptr;
}
