#pragma once

#include "playcore/GameHost.h"

// Lua functions about the main actor, besides its table.

int GetLevelLimit(CGameHost& host, lua_State* L);
int GetNamePlatePosition(CGameHost& host, lua_State* L);
/// Asks the server to free a role that is stuck.
int ResetRolePosition(CGameHost& host, lua_State* L);
