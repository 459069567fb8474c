#pragma once

#include "entrygate/login/LoginMessages.h"

#include <span>
#include <string_view>
#include <vector>

class CRoleTables;

constexpr int32_t ROLES_ON_SCREEN = 3;

/// The zone in which the role enters the world.
inline int32_t ZoneOf(const stRoleInfo& role)
{
    return role.nZone >= 1 ? role.nZone : role.nHomeZone;
}

/// The account's roles, of which one is selected.
class CRoleList {
public:
    /// Takes the entries that describe a role, and selects the one that was played last.
    void Replace(std::span<const stRoleEntry> entries, const CRoleTables& tables);
    /// A role that has just been created; it becomes the selected one.
    void AddNew(const stRoleEntry& entry, const CRoleTables& tables);
    bool Delete(std::string_view name);

    int32_t Count() const { return static_cast<int32_t>(m_vecRoles.size()); }
    stRoleInfo* At(int32_t nIndex) { return nIndex >= 0 && nIndex < Count() ? &m_vecRoles[nIndex] : nullptr; }
    stRoleInfo* Find(std::string_view name);

    void Select(int32_t nIndex) { m_nSelectedRole = nIndex; }
    stRoleInfo* Selected() { return At(m_nSelectedRole); }
    /// -1 without roles.
    int32_t GetSelectedIndex();

    void SetScroll(int32_t nFirstShown);
    int32_t GetScroll() const { return m_nRoleScroll; }

private:
    void ChooseDefaultRole();

    std::vector<stRoleInfo> m_vecRoles;
    int32_t m_nSelectedRole = 0;
    int32_t m_nRoleScroll = 0;
};
