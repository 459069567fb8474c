#pragma once

#include "playcore/GameHost.h"

/// For Lua: the colour mark that tells whether an attribute would rise or fall, were the item under the cursor put on
/// (or taken off, when it is worn) and the pending points spent.
int GetAttributeMark(CGameHost& host, lua_State* L);
