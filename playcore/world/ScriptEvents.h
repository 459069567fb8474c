#pragma once

#include "playcore/GameHost.h"

// The Lua functions by which scripts raise the host's events.

int SendActorEvent(CGameHost& host, lua_State* L);
/// Refuses the events whose listeners would take the script's numbers for addresses.
int PostGlobalEvent(CGameHost& host, lua_State* L);
