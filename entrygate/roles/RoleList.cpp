/*
 * Keeps the account's roles and the choice of one among them. Replace filters the server's entries
 * and converts each accepted one in two steps: NewRole fills what any role has, and PlayedRole
 * adds power, ratings and equipment. The selection is an index into the list, so replacing the
 * list or deleting from it chooses a role anew.
 */
#include "entrygate/roles/RoleList.h"

#include "entrygate/roles/RoleTables.h"
#include "kernel/Wire.h"

namespace {

bool DescribesRole(const stRoleEntry& entry)
{
    // The id is refused when both halves are zero or both have all bits set. One half alone may
    // have either value.
    const bool bHasId = (entry.nIdLow | entry.nIdHigh) != 0 && (entry.nIdLow & entry.nIdHigh) != UINT32_MAX;
    return entry.szName[0] != '\0' && bHasId && entry.nLastLogin > 0 && entry.nLevel > 0 && IsSex(entry.nSex);
}

/// What a role has from the moment of its creation.
stRoleInfo NewRole(const stRoleEntry& entry, const CRoleTables& tables)
{
    stRoleInfo role{};
    CopyText(role.szName, TextOf(entry.szName));
    role.nIdLow = entry.nIdLow;
    role.nIdHigh = entry.nIdHigh;
    role.nValue40 = entry.nServerValue;
    role.nHomeZone = entry.nHomeZone;
    role.nZone = entry.nZone;
    role.nLevel = entry.nLevel;
    role.nKey2 = entry.nJob;
    role.nKey = entry.nSex;
    // Class indices start at 1, so row 0 of the table is stored as 1.
    role.nClassIndex = tables.FindClassRow(entry.nSex, entry.nJob, entry.nLookValue) + 1;
    role.nLastLogin = entry.nLastLogin;
    role.nMapId = entry.nMapId;
    role.nValue290 = entry.nCostume;
    return role;
}

stRoleInfo PlayedRole(const stRoleEntry& entry, const CRoleTables& tables)
{
    stRoleInfo role = NewRole(entry, tables);
    role.nPower = entry.nPower;
    role.nValue292 = entry.nWearRating;
    role.nGmLevel = entry.nGmLevel;
    const auto items = Counted(entry.aItems, entry.nItemCount);
    for (size_t i = 0; i < items.size(); ++i) {
        // A worn-out item is skipped, but later items keep their positions: if item 1 has no uses
        // left, item 2 still goes to slot 2 and slot 1 stays as NewRole left it.
        if (items[i].bWearsOut && items[i].nUsesLeft <= 0)
            continue;
        role.anEquip[i] = static_cast<int32_t>(items[i].nItemId);
        role.anEquipValue[i] = items[i].nValue;
    }
    return role;
}

} // namespace

void CRoleList::Replace(std::span<const stRoleEntry> entries, const CRoleTables& tables)
{
    m_vecRoles.clear();
    for (const stRoleEntry& entry : entries) {
        if (DescribesRole(entry))
            m_vecRoles.push_back(PlayedRole(entry, tables));
    }
    ChooseDefaultRole();
}

void CRoleList::AddNew(const stRoleEntry& entry, const CRoleTables& tables)
{
    m_vecRoles.push_back(NewRole(entry, tables));
    Select(Count() - 1);
}

// Returns false and changes nothing when no role has the name. A deletion moves the later roles
// down, so earlier pointers and indices into the list must not be used afterwards.
bool CRoleList::Delete(std::string_view name)
{
    const stRoleInfo* pRole = Find(name);
    if (!pRole)
        return false;
    m_vecRoles.erase(m_vecRoles.begin() + (pRole - m_vecRoles.data()));
    ChooseDefaultRole();
    return true;
}

// The pointer leads into the list itself and holds only until a role is added or removed.
stRoleInfo* CRoleList::Find(std::string_view name)
{
    const auto found = std::ranges::find(m_vecRoles, name, [](const stRoleInfo& role) { return TextOf(role.szName); });
    return found == m_vecRoles.end() ? nullptr : &*found;
}

// Repairs a selection that points at no role before returning it, so the call can change the
// list's state.
int32_t CRoleList::GetSelectedIndex()
{
    if (!Selected())
        ChooseDefaultRole();
    return m_nSelectedRole;
}

void CRoleList::SetScroll(int32_t nFirstShown)
{
    m_nRoleScroll = nFirstShown > 0 ? std::min(nFirstShown, Count() - ROLES_ON_SCREEN) : 0;
}

// Takes the latest login, and the first of equals: logins of 100, 300 and 300 select index 1. An
// empty list selects -1, for which Selected returns null.
void CRoleList::ChooseDefaultRole()
{
    const auto latest = std::ranges::max_element(m_vecRoles, {}, &stRoleInfo::nLastLogin);
    Select(m_vecRoles.empty() ? -1 : static_cast<int32_t>(latest - m_vecRoles.begin()));
}
