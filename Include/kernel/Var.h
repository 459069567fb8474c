#pragma once

// A tree of values that is read from the scripts' Lua state, or written to it. A value of the wrong Lua type never
// raises an error: it marks the value, and every parent of it, as failed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct IScript;

enum EVarType : int32_t {
    VAR_NONE = 0,
    VAR_FLOAT = 1,
    VAR_STRING = 2,
    VAR_ARRAY = 3,
    VAR_TABLE = 4,
    VAR_FUNC = 5,
};

class CVar {
public:
    /// The name is that of a Lua global, or the key inside the parent. It may be null.
    explicit CVar(const char* pszName) : m_strName(pszName ? pszName : "") {}
    virtual ~CVar() = default;
    CVar(const CVar&) = delete;
    CVar& operator=(const CVar&) = delete;

    virtual int32_t GetType() const = 0;
    virtual void ReadGlobal(IScript& script);
    /// Only replaces a global that has the value's type already.
    virtual void WriteGlobal(IScript& script);
    /// Leaves the stack as it is.
    virtual void ReadTop(IScript& script) = 0;
    /// An array or a table fills the Lua table on top of the stack instead.
    virtual void Push(IScript& script) = 0;

    // A value of another kind reports an assertion and gives 0, "" or null.
    int32_t GetFloat() const;
    const char* GetString() const;
    CVar* GetItem(int32_t nIndex) const;
    CVar* GetTableItem(std::string_view key) const;

    const std::string& GetName() const { return m_strName; }
    bool HasFailed() const { return m_bFailed; }

protected:
    std::string m_strName;
    bool m_bFailed = false;

private:
    virtual bool CanReplaceTop(IScript& script) const = 0;
};

class CVarFloat final : public CVar {
public:
    explicit CVarFloat(const char* pszName, double dValue = 0) : CVar(pszName), m_dValue(dValue) {}

    int32_t GetType() const override { return VAR_FLOAT; }
    void ReadTop(IScript& script) override;
    void Push(IScript& script) override;
    double GetValue() const { return m_dValue; }

private:
    bool CanReplaceTop(IScript& script) const override;

    double m_dValue;
};

class CVarString final : public CVar {
public:
    explicit CVarString(const char* pszName, std::string_view value = {}) : CVar(pszName), m_strValue(value) {}

    int32_t GetType() const override { return VAR_STRING; }
    void ReadTop(IScript& script) override;
    void Push(IScript& script) override;
    const std::string& GetValue() const { return m_strValue; }

private:
    bool CanReplaceTop(IScript& script) const override;

    std::string m_strValue;
};

/// A Lua function is only noticed; it cannot be written back.
class CVarFunc final : public CVar {
public:
    using CVar::CVar;

    int32_t GetType() const override { return VAR_FUNC; }
    void WriteGlobal(IScript& script) override;
    void ReadTop(IScript&) override { m_bFailed = false; }
    void Push(IScript& script) override;

private:
    bool CanReplaceTop(IScript&) const override { return false; }
};

/// What arrays and tables share. A table that holds itself, or is nested or repeated beyond reason, fails.
class CVarContainer : public CVar {
public:
    using CVar::CVar;

    void WriteGlobal(IScript& script) override;
    void ReadTop(IScript& script) override;

protected:
    struct stReading;

    /// Reads the value on top of the stack; null when it is of no kind.
    std::unique_ptr<CVar> ReadChild(IScript& script, const std::string& strName, stReading& reading);
    /// Pushes exactly one value, or nothing when it returns false.
    static bool PushChild(IScript& script, CVar& child);
    bool CanReplaceTop(IScript& script) const override;

private:
    virtual void Clear() = 0;
    virtual void ReadChildren(IScript& script, stReading& reading) = 0;
    void Read(IScript& script, stReading& reading);
};

class CVarArray final : public CVarContainer {
public:
    using CVarContainer::CVarContainer;

    int32_t GetType() const override { return VAR_ARRAY; }
    void Push(IScript& script) override;
    const std::vector<std::unique_ptr<CVar>>& GetChildren() const { return m_vecChildren; }

private:
    void Clear() override { m_vecChildren.clear(); }
    void ReadChildren(IScript& script, stReading& reading) override;

    std::vector<std::unique_ptr<CVar>> m_vecChildren;
};

class CVarTable final : public CVarContainer {
public:
    using Children = std::map<std::string, std::unique_ptr<CVar>, std::less<>>;
    using CVarContainer::CVarContainer;

    int32_t GetType() const override { return VAR_TABLE; }
    void Push(IScript& script) override;
    const Children& GetChildren() const { return m_mapChildren; }

private:
    void Clear() override { m_mapChildren.clear(); }
    void ReadChildren(IScript& script, stReading& reading) override;

    Children m_mapChildren;
};

/// Runs the file and reads the value's global. False, and nothing is read, when the file does not run.
bool LoadFromScript(CVar& var, const char* pszFile, IScript& script);
