/*
 * Writes Lua values as text and leaves the stack as it was. DumpLuaValues hands each stack
 * position to Value, which passes tables to Table; that sorts the fields, whose keys and values
 * have gone through Value or Text in turn. Indexes must be counted from the bottom of the stack,
 * since each level pushes keys and values that would shift one counted from the top.
 */
#include "standin/host/LuaDump.h"

#include "kernel/Lua.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

class CDumper {
public:
    explicit CDumper(lua_State* L) : m_pState(L) {}

    std::string Value(int nIndex)
    {
        switch (lua_type(m_pState, nIndex)) {
        case LUA_TBOOLEAN:
            return LuaBool(m_pState, nIndex) ? "true" : "false";
        case LUA_TNUMBER:
            return Text(nIndex);
        case LUA_TSTRING:
            return '\'' + Text(nIndex) + '\'';
        case LUA_TTABLE:
            return Table(nIndex);
        default:
            return luaL_typename(m_pState, nIndex);
        }
    }

private:
    /// Sorts numbers by value, before every other key.
    struct stField {
        bool bNamed;
        double dKey;
        std::string strKey;
        std::string strValue;

        bool operator<(const stField& other) const
        {
            return std::tie(bNamed, dKey, strKey) < std::tie(other.bNamed, other.dKey, other.strKey);
        }
    };

    // Converts a copy, because lua_next must find its key unchanged.
    std::string Text(int nIndex)
    {
        const CLuaStackGuard guard(m_pState);
        lua_checkstack(m_pState, 1);
        lua_pushvalue(m_pState, nIndex);
        size_t nLength = 0;
        const char* pText = lua_tolstring(m_pState, -1, &nLength);
        return {pText, nLength};
    }

    std::vector<stField> SortedFields(int nTable)
    {
        std::vector<stField> fields;
        lua_checkstack(m_pState, 2);
        for (lua_pushnil(m_pState); lua_next(m_pState, nTable); lua_pop(m_pState, 1)) {
            // With the table at 1, the key is at 2 and its value at 3. Fixed positions stay right
            // while nested tables push more.
            const int nKey = lua_gettop(m_pState) - 1;
            const int nType = lua_type(m_pState, nKey);
            fields.push_back({nType != LUA_TNUMBER, nType == LUA_TNUMBER ? lua_tonumber(m_pState, nKey) : 0,
                              nType == LUA_TSTRING ? Text(nKey) : '[' + Value(nKey) + ']', Value(nKey + 1)});
        }
        std::sort(fields.begin(), fields.end());
        return fields;
    }

    std::string Table(int nIndex)
    {
        const void* pTable = lua_topointer(m_pState, nIndex);
        // Only the tables now being written are listed, so a table inside itself ends here, while
        // one that appears twice side by side is written out twice.
        if (std::ranges::find(m_Enclosing, pTable) != m_Enclosing.end())
            return "{...}";
        m_Enclosing.push_back(pTable);
        std::string text;
        double dNextInSequence = 1;
        for (const stField& field : SortedFields(nIndex)) {
            // Keys 0, 1, 2 and 9 come in that order: 0 is shown because 1 was due, 1 and 2 are
            // left out, and 9 is shown because 3 was due.
            const bool bInSequence = !field.bNamed && field.dKey == dNextInSequence;
            dNextInSequence += bInSequence ? 1 : 0;
            text += (text.empty() ? "" : ", ") + (bInSequence ? "" : field.strKey + '=') + field.strValue;
        }
        m_Enclosing.pop_back();
        return '{' + text + '}';
    }

    lua_State* m_pState;
    std::vector<const void*> m_Enclosing;
};

} // namespace

std::string DumpLuaValues(lua_State* L, int nFirst)
{
    std::string text;
    for (int nIndex = nFirst; nIndex <= lua_gettop(L); ++nIndex)
        text += (nIndex == nFirst ? "" : ", ") + CDumper(L).Value(nIndex);
    return text;
}
