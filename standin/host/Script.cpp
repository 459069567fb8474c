/*
 * Runs Lua code on a state of its own and lets modules read and fill tables on its stack. Eval
 * returns the results or the error as text, while Run and RunFile note failures in errors and
 * return a code. The setters skip a value that is not a table, and the getters then give 0 or an
 * empty text.
 */
#include "standin/host/Script.h"

#include "kernel/Lua.h"
#include "platform/Files.h"
#include "standin/host/LuaDump.h"

namespace {

enum EValueKind : int32_t { KIND_NIL, KIND_NUMBER, KIND_STRING, KIND_ARRAY, KIND_TABLE, KIND_FUNCTION, KIND_OTHER };

bool HasTableOnTop(lua_State* L)
{
    return lua_gettop(L) > 0 && lua_istable(L, -1) && lua_checkstack(L, 2);
}

template <class TKey, class TValue>
void SetInTopTable(lua_State* L, TKey key, TValue value)
{
    if (!HasTableOnTop(L))
        return;
    // With key and value pushed, the table is at -3. The raw set takes both off again and calls no
    // metamethod.
    LuaPush(L, key, value);
    lua_rawset(L, -3);
}

/// Whether the table on top has the keys 1 to n, at least one, and no others.
bool IsArrayOnTop(lua_State* L)
{
    size_t nKeys = 0;
    lua_checkstack(L, 2);
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1))
        ++nKeys;
    // {10, 20} has 2 keys and length 2; {10, x=1} has 2 keys but length 1. An empty table is no
    // array.
    return nKeys > 0 && nKeys == lua_objlen(L, -1);
}

bool Load(lua_State* L, std::string_view code, const char* pszChunkName)
{
    return luaL_loadbuffer(L, code.data(), code.size(), pszChunkName) == 0;
}

} // namespace

CScript::CScript() : m_pState(luaL_newstate())
{
    for (const lua_CFunction pfnOpen : {luaopen_base, luaopen_table, luaopen_string, luaopen_math})
        lua_cpcall(m_pState, pfnOpen, nullptr);
}

CScript::~CScript()
{
    lua_close(m_pState);
}

std::string CScript::Eval(std::string_view code)
{
    const CLuaStackGuard guard(m_pState);
    const int nFirst = lua_gettop(m_pState) + 1;
    bool bLoaded = Load(m_pState, "return " + std::string(code), "=eval");
    if (!bLoaded) {
        // The failed attempt left its message at nFirst, where the results are to start, and it
        // would be dumped as one of them. "x = 5" comes this way, as "return x = 5" does not
        // parse.
        lua_pop(m_pState, 1);
        bLoaded = Load(m_pState, code, "=eval");
    }
    if (!bLoaded || lua_pcall(m_pState, 0, LUA_MULTRET, 0) != 0)
        return std::string("error: ") + LuaText(m_pState, -1);
    return DumpLuaValues(m_pState, nFirst);
}

int32_t CScript::Run(std::string_view code, const char* pszChunkName)
{
    const CLuaStackGuard guard(m_pState);
    // Lua 5.1 does not verify compiled chunks, so a damaged one could crash it.
    if (code.starts_with(LUA_SIGNATURE[0]))
        lua_pushliteral(m_pState, "compiled scripts are refused");
    else if (Load(m_pState, code, pszChunkName) && lua_pcall(m_pState, 0, 0, 0) == 0)
        return 0;
    // Each way here has left a message on top: the refusal, the syntax error or the runtime error.
    errors.Add(LuaText(m_pState, -1));
    return SCRIPT_FAILED;
}

int32_t CScript::RunFile(const char* pszPath)
{
    const auto found = files.find(pszPath);
    // The "=" makes Lua show the path as it stands in its messages.
    if (const auto code = found != files.end() ? found->second : platform::ReadWholeFile(pszPath))
        return Run(*code, (std::string("=") + pszPath).c_str());
    errors.Add(std::string("cannot read ") + pszPath);
    return SCRIPT_FAILED;
}

int32_t CScript::GetTopKind()
{
    // Index -1 means nothing on an empty stack, so that case is taken as nil first.
    switch (lua_gettop(m_pState) > 0 ? lua_type(m_pState, -1) : LUA_TNIL) {
    case LUA_TNIL:
        return KIND_NIL;
    case LUA_TNUMBER:
        return KIND_NUMBER;
    case LUA_TSTRING:
        return KIND_STRING;
    case LUA_TTABLE:
        return IsArrayOnTop(m_pState) ? KIND_ARRAY : KIND_TABLE;
    case LUA_TFUNCTION:
        return KIND_FUNCTION;
    default:
        return KIND_OTHER;
    }
}

void CScript::SetFunctionField(const char* pszKey, LuaFunction pfnValue, int32_t nTableIndex)
{
    if (lua_gettop(m_pState) == 0 || !lua_checkstack(m_pState, 3))
        return;
    const CLuaStackGuard guard(m_pState);
    // The copy is made before anything else is pushed, so an index counted from the top still
    // fits, and it puts the table where rawset expects it.
    lua_pushvalue(m_pState, nTableIndex);
    if (!HasTableOnTop(m_pState))
        return;
    lua_pushstring(m_pState, pszKey);
    lua_pushcfunction(m_pState, pfnValue);
    lua_rawset(m_pState, -3);
}

void CScript::SetIntField(const char* pszKey, int32_t nValue)
{
    SetInTopTable(m_pState, pszKey, nValue);
}

void CScript::SetBoolField(const char* pszKey, bool bValue)
{
    SetInTopTable(m_pState, pszKey, bValue);
}

void CScript::SetStringField(const char* pszKey, const char* pszValue)
{
    SetInTopTable(m_pState, pszKey, pszValue);
}

void CScript::SetIntAt(int32_t nIndex, int32_t nValue)
{
    SetInTopTable(m_pState, nIndex, nValue);
}

void CScript::SetStringAt(int32_t nIndex, const char* pszValue)
{
    SetInTopTable(m_pState, nIndex, pszValue);
}

int32_t CScript::GetIntField(const char* pszKey)
{
    if (!HasTableOnTop(m_pState))
        return 0;
    const CLuaStackGuard guard(m_pState);
    LuaGetField(m_pState, -1, pszKey);
    return LuaInt(m_pState, -1);
}

const char* CScript::GetStringField(const char* pszKey)
{
    if (!HasTableOnTop(m_pState))
        return "";
    const CLuaStackGuard guard(m_pState);
    LuaGetField(m_pState, -1, pszKey);
    // Copied, because the guard takes the value off the stack and Lua may then collect it. The
    // pointer holds until the next GetStringField that finds a table.
    m_strField = LuaText(m_pState, -1);
    return m_strField.c_str();
}
