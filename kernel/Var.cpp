#include "kernel/Var.h"

#include "host/IScript.h"
#include "kernel/Lua.h"

namespace {

constexpr char SOURCE[] = ".\\variant";
constexpr size_t MAX_KEY_LENGTH = 255;
constexpr size_t MAX_DEPTH = 32;
/// A few tables that each hold the next one twice unfold into more values than memory has room for.
constexpr int32_t MAX_VALUES = 100000;
constexpr int STACK_ROOM = 4; // a key, a value and what the script module needs to look at them

std::unique_ptr<CVar> MakeVar(int32_t nKind, const char* pszName)
{
    switch (nKind) {
    case VAR_FLOAT:
        return std::make_unique<CVarFloat>(pszName);
    case VAR_STRING:
        return std::make_unique<CVarString>(pszName);
    case VAR_ARRAY:
        return std::make_unique<CVarArray>(pszName);
    case VAR_TABLE:
        return std::make_unique<CVarTable>(pszName);
    case VAR_FUNC:
        return std::make_unique<CVarFunc>(pszName);
    default:
        return nullptr;
    }
}

bool IsContainer(const CVar& var)
{
    return var.GetType() == VAR_ARRAY || var.GetType() == VAR_TABLE;
}

/// A number is not turned into text where it lies, which would derail lua_next.
std::optional<std::string> KeyText(lua_State* L, int nIndex)
{
    if (lua_type(L, nIndex) == LUA_TNUMBER)
        return std::to_string(LuaInt<int64_t>(L, nIndex));
    if (lua_type(L, nIndex) == LUA_TSTRING)
        return std::string(std::string_view(LuaText(L, nIndex)).substr(0, MAX_KEY_LENGTH));
    return std::nullopt;
}

} // namespace

// CVar

void CVar::ReadGlobal(IScript& script)
{
    lua_State* L = script.GetLuaState();
    const CLuaStackGuard guard(L);
    LuaGetField(L, LUA_GLOBALSINDEX, m_strName);
    ReadTop(script);
}

void CVar::WriteGlobal(IScript& script)
{
    lua_State* L = script.GetLuaState();
    const CLuaStackGuard guard(L);
    LuaGetField(L, LUA_GLOBALSINDEX, m_strName);
    m_bFailed = !CanReplaceTop(script);
    if (m_bFailed)
        return;
    LuaPush(L, m_strName.c_str());
    Push(script);
    lua_rawset(L, LUA_GLOBALSINDEX);
}

int32_t CVar::GetFloat() const
{
    if (!Verify(GetType() == VAR_FLOAT, "GetType() == VAR_FLOAT", SOURCE, 27))
        return 0;
    return SaturatedInt(static_cast<const CVarFloat*>(this)->GetValue());
}

const char* CVar::GetString() const
{
    if (!Verify(GetType() == VAR_STRING, "GetType() == VAR_STRING", SOURCE, 45))
        return "";
    return static_cast<const CVarString*>(this)->GetValue().c_str();
}

CVar* CVar::GetItem(int32_t nIndex) const
{
    if (!Verify(GetType() == VAR_ARRAY, "GetType() == VAR_ARRAY", SOURCE, 51))
        return nullptr;
    const auto& children = static_cast<const CVarArray*>(this)->GetChildren();
    return nIndex >= 0 && std::cmp_less(nIndex, children.size()) ? children[nIndex].get() : nullptr;
}

CVar* CVar::GetTableItem(std::string_view key) const
{
    if (!Verify(GetType() == VAR_TABLE, "GetType() == VAR_TABLE", SOURCE, 57))
        return nullptr;
    const auto& children = static_cast<const CVarTable*>(this)->GetChildren();
    const auto found = children.find(key);
    return found == children.end() ? nullptr : found->second.get();
}

bool LoadFromScript(CVar& var, const char* pszFile, IScript& script)
{
    if (!Verify(script.RunFile(pszFile) != SCRIPT_FAILED, "0", SOURCE, 643))
        return false;
    var.ReadGlobal(script);
    return true;
}

// Numbers, strings and functions

bool CVarFloat::CanReplaceTop(IScript& script) const
{
    return lua_isnumber(script.GetLuaState(), -1) != 0;
}

void CVarFloat::ReadTop(IScript& script)
{
    m_bFailed = !CanReplaceTop(script);
    if (!m_bFailed)
        m_dValue = lua_tonumber(script.GetLuaState(), -1);
}

void CVarFloat::Push(IScript& script)
{
    lua_pushnumber(script.GetLuaState(), m_dValue);
}

bool CVarString::CanReplaceTop(IScript& script) const
{
    return lua_isstring(script.GetLuaState(), -1) != 0;
}

void CVarString::ReadTop(IScript& script)
{
    m_bFailed = !CanReplaceTop(script);
    if (m_bFailed)
        return;
    lua_State* L = script.GetLuaState();
    const CLuaStackGuard guard(L);
    lua_pushvalue(L, -1); // a number would turn into text where it lies
    m_strValue = LuaText(L, -1);
}

void CVarString::Push(IScript& script)
{
    lua_pushstring(script.GetLuaState(), m_strValue.c_str());
}

void CVarFunc::WriteGlobal(IScript&)
{
    AssertFailed("0", SOURCE, 235);
}

void CVarFunc::Push(IScript&)
{
    AssertFailed("0", SOURCE, 251);
}

// Arrays and tables

struct CVarContainer::stReading {
    std::vector<const void*> vecOpenTables;
    int32_t nValuesLeft = MAX_VALUES;

    bool CanOpen(const void* pTable) const
    {
        return nValuesLeft > 0 && vecOpenTables.size() < MAX_DEPTH &&
               std::find(vecOpenTables.begin(), vecOpenTables.end(), pTable) == vecOpenTables.end();
    }
};

bool CVarContainer::CanReplaceTop(IScript& script) const
{
    lua_State* L = script.GetLuaState();
    return lua_gettop(L) > 0 && lua_istable(L, -1) && lua_checkstack(L, STACK_ROOM);
}

void CVarContainer::WriteGlobal(IScript& script)
{
    lua_State* L = script.GetLuaState();
    const CLuaStackGuard guard(L);
    LuaGetField(L, LUA_GLOBALSINDEX, m_strName);
    Push(script);
}

void CVarContainer::ReadTop(IScript& script)
{
    stReading reading;
    Read(script, reading);
}

void CVarContainer::Read(IScript& script, stReading& reading)
{
    lua_State* L = script.GetLuaState();
    Clear();
    m_bFailed = !CanReplaceTop(script) || !reading.CanOpen(lua_topointer(L, -1));
    if (m_bFailed)
        return;

    const CLuaStackGuard guard(L);
    reading.vecOpenTables.push_back(lua_topointer(L, -1));
    ReadChildren(script, reading);
    reading.vecOpenTables.pop_back();
}

std::unique_ptr<CVar> CVarContainer::ReadChild(IScript& script, const std::string& strName, stReading& reading)
{
    std::unique_ptr<CVar> pChild = MakeVar(script.GetTopKind(), strName.c_str());
    if (!pChild)
        return nullptr;

    --reading.nValuesLeft;
    if (IsContainer(*pChild))
        static_cast<CVarContainer&>(*pChild).Read(script, reading);
    else
        pChild->ReadTop(script);
    m_bFailed |= pChild->HasFailed();
    return pChild;
}

bool CVarContainer::PushChild(IScript& script, CVar& child)
{
    if (IsContainer(child))
        lua_newtable(script.GetLuaState());
    child.Push(script);
    return child.GetType() != VAR_FUNC;
}

void CVarArray::ReadChildren(IScript& script, stReading& reading)
{
    lua_State* L = script.GetLuaState();
    for (int i = 1;; ++i) {
        lua_rawgeti(L, -1, i);
        if (script.GetTopKind() == VAR_NONE)
            return;
        std::unique_ptr<CVar> pChild = ReadChild(script, std::to_string(i), reading);
        m_bFailed |= !pChild || pChild->GetType() == VAR_FUNC;
        if (pChild)
            m_vecChildren.push_back(std::move(pChild));
        lua_pop(L, 1);
    }
}

void CVarArray::Push(IScript& script)
{
    m_bFailed = !CanReplaceTop(script);
    for (size_t i = 0; !m_bFailed && i < m_vecChildren.size(); ++i) {
        if (Verify(m_vecChildren[i] != nullptr, "pvar", SOURCE, 428) && PushChild(script, *m_vecChildren[i]))
            lua_rawseti(script.GetLuaState(), -2, static_cast<int>(i + 1));
    }
}

void CVarTable::ReadChildren(IScript& script, stReading& reading)
{
    lua_State* L = script.GetLuaState();
    for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1)) {
        const std::optional<std::string> key = KeyText(L, -2);
        if (!key) {
            m_bFailed = true;
            return;
        }
        if (std::unique_ptr<CVar> pChild = ReadChild(script, *key, reading))
            m_mapChildren[*key] = std::move(pChild);
    }
}

void CVarTable::Push(IScript& script)
{
    lua_State* L = script.GetLuaState();
    m_bFailed = !CanReplaceTop(script);
    if (m_bFailed)
        return;
    for (const auto& [strKey, pChild] : m_mapChildren) {
        const CLuaStackGuard guard(L);
        lua_pushstring(L, strKey.c_str());
        if (PushChild(script, *pChild))
            lua_rawset(L, -3);
    }
}
