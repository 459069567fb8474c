#pragma once

// A tree of values that reaches a script as one nested table.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct lua_State;

enum EValueType : int32_t { VALUE_INT = 0, VALUE_FLOAT = 1, VALUE_STRING = 2, VALUE_TABLE = 3 };

class CValue {
public:
    virtual ~CValue() = default;
    virtual int32_t GetType() const = 0;
    /// Pushes exactly one value.
    virtual void PushToLua(lua_State* L) const = 0;
};

using ValuePtr = std::unique_ptr<CValue>;
using ValueList = std::vector<ValuePtr>;

class CValueInt final : public CValue {
public:
    explicit CValueInt(int32_t nValue) : m_nValue(nValue) {}
    int32_t GetType() const override { return VALUE_INT; }
    void PushToLua(lua_State* L) const override;

private:
    int32_t m_nValue;
};

class CValueFloat final : public CValue {
public:
    explicit CValueFloat(float fValue) : m_fValue(fValue) {}
    int32_t GetType() const override { return VALUE_FLOAT; }
    void PushToLua(lua_State* L) const override;

private:
    float m_fValue;
};

class CValueString final : public CValue {
public:
    explicit CValueString(std::string_view text) : m_strValue(text) {}
    int32_t GetType() const override { return VALUE_STRING; }
    void PushToLua(lua_State* L) const override;

private:
    std::string m_strValue;
};

/// Its children are copies of what it is given. Adding one gives 0, or REFUSED for a key that is taken and for a value
/// of an unknown type.
class CValueTable final : public CValue {
public:
    static constexpr int32_t REFUSED = -1;

    CValueTable() = default;
    CValueTable(const CValueTable& other);

    int32_t GetType() const override { return VALUE_TABLE; }
    void PushToLua(lua_State* L) const override;

    int32_t InsertIndexed(int32_t nKey, const CValue& value);
    int32_t InsertNamed(const CValue& value, const std::string& strName);
    int32_t SetNamedInt(const std::string& strName, int32_t nValue) { return InsertNamed(CValueInt(nValue), strName); }
    int32_t SetNamedString(const std::string& strName, std::string_view text);
    bool HasIndexed(int32_t nKey) const { return m_mapIndexed.contains(nKey); }
    bool HasNamed(const std::string& strName) const { return m_mapNamed.contains(strName); }
    void Clear();

private:
    std::unordered_map<int32_t, ValuePtr> m_mapIndexed;
    std::unordered_map<std::string, ValuePtr> m_mapNamed;
};

/// Appends nothing for a value of an unknown type.
void AppendValueCopy(ValueList& list, const CValue& value);

inline void ClearValueList(ValueList& list)
{
    list.clear();
}
