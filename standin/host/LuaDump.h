#pragma once

#include <string>

struct lua_State;

/// The values from nFirst to the top of the stack, as one line: `7, 'text', nil, {1, 2, [9]=true, key='x'}`.
/// A table shows its keys in sorted order, numbers first, and leaves out 1, 2, 3. Texts stand as they are, unescaped.
std::string DumpLuaValues(lua_State* L, int nFirst);
