#pragma once

#include "kernel/IModule.h"

struct lua_State;
using LuaFunction = int (*)(lua_State*);

constexpr int32_t SCRIPT_FAILED = -2;

/// The Lua state of the user interface. The field operations work on the table at the top of its stack, and do
/// nothing when that is no table.
struct IScript : IModule {
    static const char* ModuleName() { return "Script"; }

    /// Both give 0, or SCRIPT_FAILED.
    virtual int32_t RunFile(const char* pszPath) = 0; // slot 18
    virtual int32_t RunText(const char* pszCode) = 0;
    /// 0 for nil, 1 number, 2 string, 3 array, 4 other table, 5 function, 6 anything else.
    virtual int32_t GetTopKind() = 0;     // slot 22
    virtual lua_State* GetLuaState() = 0; // slot 23

    virtual void SetFunctionField(const char* pszKey, LuaFunction pfnValue, int32_t nTableIndex) = 0; // slot 44
    virtual void SetIntField(const char* pszKey, int32_t nValue) = 0;                                 // slot 46
    virtual void SetBoolField(const char* pszKey, bool bValue) = 0;
    virtual void SetStringField(const char* pszKey, const char* pszValue) = 0;
    virtual void SetIntAt(int32_t nIndex, int32_t nValue) = 0;
    virtual void SetStringAt(int32_t nIndex, const char* pszValue) = 0;
    /// 0 when the field is no number.
    virtual int32_t GetIntField(const char* pszKey) = 0; // slot 52
    /// Empty when the field is no text; valid until the next call.
    virtual const char* GetStringField(const char* pszKey) = 0;
};
