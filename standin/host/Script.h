#pragma once

#include "host/IScript.h"
#include "standin/host/HostModule.h"
#include "standin/host/Recording.h"

#include <map>
#include <string>
#include <string_view>

/// "Script": a real Lua 5.1 state, without the libraries that reach the machine (io, os, package).
class CScript final : public THostModule<IScript> {
public:
    /// Scripts that RunFile finds before it looks on disk.
    std::map<std::string, std::string, std::less<>> files;
    /// What RunFile and RunText could not run, and why.
    TRecord<std::string> errors;

    CScript();
    ~CScript() override;

    /// Runs an expression or a block and gives its results as DumpLuaValues writes them, or "error: " and the reason.
    std::string Eval(std::string_view code);

    int32_t RunFile(const char* pszPath) override;
    int32_t RunText(const char* pszCode) override { return Run(pszCode, "=text"); }
    int32_t GetTopKind() override;
    lua_State* GetLuaState() override { return m_pState; }

    void SetFunctionField(const char* pszKey, LuaFunction pfnValue, int32_t nTableIndex) override;
    void SetIntField(const char* pszKey, int32_t nValue) override;
    void SetBoolField(const char* pszKey, bool bValue) override;
    void SetStringField(const char* pszKey, const char* pszValue) override;
    void SetIntAt(int32_t nIndex, int32_t nValue) override;
    void SetStringAt(int32_t nIndex, const char* pszValue) override;
    int32_t GetIntField(const char* pszKey) override;
    const char* GetStringField(const char* pszKey) override;

private:
    int32_t Run(std::string_view code, const char* pszChunkName);

    lua_State* m_pState;
    std::string m_strField;
};
