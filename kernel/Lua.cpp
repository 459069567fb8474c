#include "kernel/Lua.h"

#include "kernel/Log.h"

namespace {

bool IsOfKind(lua_State* L, int nIndex, char cKind)
{
    switch (cKind) {
    case 'n':
        return lua_isnumber(L, nIndex);
    case 's':
        return lua_isstring(L, nIndex);
    case 'b':
        return lua_isboolean(L, nIndex);
    case 't':
        return lua_istable(L, nIndex);
    case 'f':
        return lua_isfunction(L, nIndex);
    default:
        return cKind == '?';
    }
}

template <class TKey>
int PushField(lua_State* L, int nTable, TKey key)
{
    lua_checkstack(L, 1);
    if (!lua_istable(L, nTable)) {
        lua_pushnil(L);
        return LUA_TNIL;
    }
    const bool bFromTop = nTable < 0 && nTable > LUA_REGISTRYINDEX;
    LuaPushValue(L, key);
    lua_rawget(L, bFromTop ? nTable - 1 : nTable);
    return lua_type(L, -1);
}

} // namespace

bool LuaArgsBeginWith(lua_State* L, std::string_view kinds)
{
    if (std::cmp_less(lua_gettop(L), kinds.size()))
        return false;
    int nIndex = 0;
    for (const char cKind : kinds) {
        if (!IsOfKind(L, ++nIndex, cKind))
            return false;
    }
    return true;
}

int LuaGetField(lua_State* L, int nTable, std::string_view key)
{
    return PushField(L, nTable, key);
}

int LuaGetField(lua_State* L, int nTable, int nKey)
{
    return PushField(L, nTable, nKey);
}

bool LuaCall(lua_State* L, int nArgs, int nResults)
{
    if (lua_pcall(L, nArgs, nResults, 0) == 0)
        return true;
    // Not LogMessage, which keeps every distinct text: a script could make it grow without end.
    LogMessageAlways("Lua error: %s", LuaText(L, -1));
    lua_pop(L, 1);
    return false;
}
