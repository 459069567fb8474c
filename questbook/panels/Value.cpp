/*
 * Copies trees of values and pushes them to Lua. A table owns its children and stores a copy of
 * each value it is given, so the caller's value can go away afterwards. Pushing walks the tree in
 * depth, with each nested table finished before it is set in its parent.
 */
#include "questbook/panels/Value.h"

#include "kernel/Lua.h"

namespace {

// The cast is not checked at run time: GetType must name the value's real class.
template <class T>
ValuePtr CopyAs(const CValue& value)
{
    return std::make_unique<T>(static_cast<const T&>(value));
}

ValuePtr CopyOf(const CValue& value)
{
    switch (value.GetType()) {
    case VALUE_INT:
        return CopyAs<CValueInt>(value);
    case VALUE_FLOAT:
        return CopyAs<CValueFloat>(value);
    case VALUE_STRING:
        return CopyAs<CValueString>(value);
    case VALUE_TABLE:
        return CopyAs<CValueTable>(value);
    default:
        return nullptr;
    }
}

template <class TMap>
int32_t InsertCopy(TMap& map, const typename TMap::key_type& key, const CValue& value)
{
    // An existing key keeps its old value. Inserting under key 5 twice gives 0 and then REFUSED.
    ValuePtr pCopy = CopyOf(value);
    return pCopy && map.try_emplace(key, std::move(pCopy)).second ? 0 : CValueTable::REFUSED;
}

template <class TMap>
void PushChildren(lua_State* L, CLuaTable& table, const TMap& map)
{
    for (const auto& [key, pChild] : map) {
        // The child must be on top of the stack when SetFromTop stores it under its key.
        pChild->PushToLua(L);
        table.SetFromTop(key);
    }
}

} // namespace

void CValueInt::PushToLua(lua_State* L) const
{
    lua_pushinteger(L, m_nValue);
}

void CValueFloat::PushToLua(lua_State* L) const
{
    lua_pushnumber(L, m_fValue);
}

void CValueString::PushToLua(lua_State* L) const
{
    LuaPushValue(L, m_strValue);
}

// Needed because the maps hold unique pointers, which cannot be copied. A child table comes back
// here through CopyOf, so the whole tree is duplicated.
CValueTable::CValueTable(const CValueTable& other) : CValue(other)
{
    for (const auto& [nKey, pChild] : other.m_mapIndexed)
        InsertIndexed(nKey, *pChild);
    for (const auto& [strName, pChild] : other.m_mapNamed)
        InsertNamed(*pChild, strName);
}

void CValueTable::PushToLua(lua_State* L) const
{
    // Both maps go into this one Lua table. Their order is not defined, as they are unordered.
    CLuaTable table(L);
    PushChildren(L, table, m_mapIndexed);
    PushChildren(L, table, m_mapNamed);
}

int32_t CValueTable::InsertIndexed(int32_t nKey, const CValue& value)
{
    return InsertCopy(m_mapIndexed, nKey, value);
}

int32_t CValueTable::InsertNamed(const CValue& value, const std::string& strName)
{
    return InsertCopy(m_mapNamed, strName, value);
}

int32_t CValueTable::SetNamedString(const std::string& strName, std::string_view text)
{
    return InsertNamed(CValueString(text), strName);
}

void CValueTable::Clear()
{
    m_mapIndexed.clear();
    m_mapNamed.clear();
}

void AppendValueCopy(ValueList& list, const CValue& value)
{
    if (ValuePtr pCopy = CopyOf(value))
        list.push_back(std::move(pCopy));
}
