#pragma once

// The Lua stack, used safely. Nothing here raises a Lua error, which would jump over C++ destructors: tables are
// read and written raw, and scripts run under lua_pcall. Do not use luaL_check* or lua_call beside it.

#include "kernel/Guard.h"
#include "kernel/Scramble.h"

#include <lua.hpp>

#include <cctype>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

// Reading

/// Whether the arguments begin with these kinds, a letter each: n number, s string, b boolean, t table, f function,
/// ? anything. As everywhere in Lua, a number will do for a string, and a string of digits for a number.
bool LuaArgsBeginWith(lua_State* L, std::string_view kinds);

/// Whether the arguments are of these kinds and there are no more.
inline bool LuaArgsAre(lua_State* L, std::string_view kinds)
{
    return std::cmp_equal(lua_gettop(L), kinds.size()) && LuaArgsBeginWith(L, kinds);
}

/// Cuts off the fraction. A number beyond T's range gives the nearer end of it, and NaN gives 0.
template <std::integral T = int32_t>
T SaturatedInt(double dValue)
{
    using Limits = std::numeric_limits<T>;
    if (std::isnan(dValue))
        return 0;
    if (dValue <= static_cast<double>(Limits::min()))
        return Limits::min();
    return dValue >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<T>(dValue);
}

/// 0 for anything but a number; see SaturatedInt for one that does not fit.
template <std::integral T = int32_t>
T LuaInt(lua_State* L, int nIndex)
{
    return SaturatedInt<T>(lua_tonumber(L, nIndex));
}

/// Nothing, unless the value is a number whose whole part fits T.
template <std::integral T = int32_t>
std::optional<T> LuaIntIfFits(lua_State* L, int nIndex)
{
    using Limits = std::numeric_limits<T>;
    const double dWhole = std::trunc(lua_tonumber(L, nIndex));
    if (lua_isnumber(L, nIndex) && dWhole >= static_cast<double>(Limits::min()) &&
        dWhole < std::ldexp(1.0, Limits::digits))
        return static_cast<T>(dWhole);
    return std::nullopt;
}

/// 0 for anything but a finite number.
inline double LuaNumber(lua_State* L, int nIndex)
{
    const double dValue = lua_tonumber(L, nIndex);
    return std::isfinite(dValue) ? dValue : 0.0;
}

/// Lua's own truth: only nil and false are false, and 0 is true.
inline bool LuaBool(lua_State* L, int nIndex)
{
    return lua_toboolean(L, nIndex) != 0;
}

/// Never null: "" for anything but a string or a number. Valid while the value stays on the stack.
inline const char* LuaText(lua_State* L, int nIndex)
{
    const char* pszText = lua_tostring(L, nIndex);
    return pszText ? pszText : "";
}

/// Pushes table[key], or nil when the value at nTable is no table. Returns the pushed value's LUA_T type.
int LuaGetField(lua_State* L, int nTable, std::string_view key);
int LuaGetField(lua_State* L, int nTable, int nKey);

// Pushing

/// nullptr, and a null text, become nil.
template <class T>
void LuaPushValue(lua_State* L, const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        lua_pushboolean(L, value);
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        lua_pushnumber(L, static_cast<lua_Number>(value));
    else if constexpr (std::is_convertible_v<T, const char*>)
        lua_pushstring(L, value);
    else
        lua_pushlstring(L, value.empty() ? "" : value.data(), value.size());
}

/// Pushes numbers, booleans and texts and returns how many: `return LuaPush(L, nId, strName);`.
/// They are taken by value, because a field of a packed record cannot be bound to a reference.
template <class... TValues>
int LuaPush(lua_State* L, TValues... values)
{
    if (!lua_checkstack(L, sizeof...(values)))
        return 0;
    (LuaPushValue(L, values), ...);
    return sizeof...(values);
}

/// Fills a table on the stack: `CLuaTable(L).Set("nId", nId).Set("szName", strName); return 1;`.
class CLuaTable {
public:
    /// Pushes a new table, which stays on the stack.
    explicit CLuaTable(lua_State* L) : m_pState(L)
    {
        lua_checkstack(L, WORKING_ROOM);
        lua_newtable(L);
        m_nIndex = lua_gettop(L);
    }

    template <class TKey, class TValue>
    CLuaTable& Set(TKey key, TValue value)
    {
        LuaPushValue(m_pState, key);
        LuaPushValue(m_pState, value);
        lua_rawset(m_pState, m_nIndex);
        return *this;
    }

    /// Sets the element after the last one appended, from 1.
    template <class TValue>
    CLuaTable& Append(TValue value)
    {
        return Set(++m_nLength, value);
    }

    /// Pops the top of the stack, usually a finished inner table, into a field.
    template <class TKey>
    CLuaTable& SetFromTop(TKey key)
    {
        LuaPushValue(m_pState, key);
        lua_insert(m_pState, -2);
        lua_rawset(m_pState, m_nIndex);
        return *this;
    }

    CLuaTable& AppendFromTop() { return SetFromTop(++m_nLength); }

private:
    static constexpr int WORKING_ROOM = 3; // the table, a key and a value

    lua_State* m_pState;
    int m_nIndex = 0;
    int m_nLength = 0;
};

// Calling

/// Puts the stack back to the height that it had.
class CLuaStackGuard {
public:
    explicit CLuaStackGuard(lua_State* L) : m_pState(L), m_nTop(lua_gettop(L)) {}
    ~CLuaStackGuard() { lua_settop(m_pState, m_nTop); }
    CLuaStackGuard(const CLuaStackGuard&) = delete;
    CLuaStackGuard& operator=(const CLuaStackGuard&) = delete;

private:
    lua_State* m_pState;
    int m_nTop;
};

/// Calls the function that lies below its nArgs arguments. When that fails, the error is logged and nothing is left
/// in their place.
bool LuaCall(lua_State* L, int nArgs, int nResults);

/// Calls a global function, which may be missing. On success its nResults results are on the stack.
template <class... TArgs>
bool LuaCallGlobal(lua_State* L, std::string_view name, int nResults, TArgs... args)
{
    if (!L || !lua_checkstack(L, 1 + nResults))
        return false;
    LuaGetField(L, LUA_GLOBALSINDEX, name);
    return LuaCall(L, LuaPush(L, args...), nResults);
}

// Registering

struct stLuaFunction {
    const char* pszName; ///< plain or SCRAMBLED
    lua_CFunction pfnCall;

    /// A plain name begins with a letter, which no scrambled text does.
    const char* PlainName() const { return std::isalpha(pszName[0]) ? pszName : Unscramble(pszName); }
};

/// Registers a constexpr array of stLuaFunction with "GameUI", if there is one:
/// `RegisterLuaFunctions<HOTKEY_FUNCTIONS>(m_pGameUI, GetId())`. A function that throws returns no results.
template <const auto& FUNCTIONS, class TGameUI>
void RegisterLuaFunctions(TGameUI* pGameUI, int32_t nModuleId)
{
    if (!pGameUI)
        return;
    [&]<size_t... ROW>(std::index_sequence<ROW...>)
    {
        (pGameUI->RegisterLuaFunction(FUNCTIONS[ROW].PlainName(), GUARDED<FUNCTIONS[ROW].pfnCall>, nModuleId), ...);
    }
    (std::make_index_sequence<std::size(FUNCTIONS)>());
}
