#pragma once

#include "playcore/GameHost.h"

// The Lua functions by which scripts keep numbers of their own.

int LuaGetRoleConfig(CGameHost& host, lua_State* L);
int LuaSetRoleConfig(CGameHost& host, lua_State* L);

// These reach the profile files in the game's folder and below it, and no others.
int LuaReadProfileInt(lua_State* L);
int LuaWriteProfileInt(lua_State* L);
