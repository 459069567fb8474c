#pragma once

#include "playcore/GameHost.h"

/// For Lua: a table that stays empty, and whose fields are read from the main actor whenever a script asks.
int NewActorTable(CGameHost& host, lua_State* L);
