#pragma once

class CGameHost;

/// The in-game module's own Lua functions. The question and the settings register theirs themselves.
void RegisterPlayCoreFunctions(CGameHost& host);
