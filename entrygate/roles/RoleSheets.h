#pragma once

// The tables in which the scripts get roles and jobs. Each function pushes one.

#include "kernel/Lua.h"
#include "modules/ILoginMgr.h"

#include <optional>

/// Without a role it has the same keys, with zeros and empty texts.
void PushRoleSheet(lua_State* L, ILoginMgr& loginMgr, const stRoleInfo* pRole, const std::string& strLastPlace);
void PushNewRoleSheet(lua_State* L, ILoginMgr& loginMgr, const stRoleInfo& role);
void PushJobSheet(lua_State* L, ILoginMgr& loginMgr, int32_t nJob);

/// Takes the player's choices from the table at that index. False, with the role unchanged, when the name is too long.
bool ReadNewRoleSheet(lua_State* L, int nTable, stRoleInfo& role);
