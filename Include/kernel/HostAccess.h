#pragma once

// Finding modules and logging, for code that holds the kernel. Whatever is missing on the way, nothing happens.

#include "host/IKernel.h"

#include <cstring>
#include <type_traits>

inline IModuleMgr* ModuleMgrOf(IKernel* pHost)
{
    return pHost ? pHost->GetModuleMgr() : nullptr;
}

inline IModuleContainer* FindSystem(IKernel* pHost, const char* pszName)
{
    IModuleMgr* pMgr = ModuleMgrOf(pHost);
    return pMgr ? pMgr->GetSystem(pszName) : nullptr;
}

/// Looks in an owner or a system. An interface knows the name of its module.
template <class I>
I* FindModule(IModuleContainer* pContainer, const char* pszName = I::ModuleName())
{
    return pContainer ? static_cast<I*>(pContainer->GetModule(pszName)) : nullptr;
}

template <class I>
I* FindModule(IKernel* pHost, const char* pszName = I::ModuleName())
{
    return FindModule<I>(ModuleMgrOf(pHost), pszName);
}

/// Looks each of them up. True when none is missing.
template <class... I>
bool FindAll(IKernel* pHost, I*&... pModules)
{
    ((pModules = FindModule<I>(pHost)), ...);
    return (pModules && ...);
}

inline bool IsInState(IKernel* pHost, const char* pszState)
{
    IModuleMgr* pMgr = ModuleMgrOf(pHost);
    const char* pszCurrent = pMgr ? pMgr->GetStateName() : nullptr;
    return pszCurrent && std::strcmp(pszCurrent, pszState) == 0;
}

/// Reports that something the caller counted on is missing. Source and line are fixed diagnostic codes that the
/// support tools know, so they do not follow the code when it moves.
inline void LogAssert(IKernel* pHost, const char* pszSource, int32_t nLine)
{
    if (ILogger* pLogger = pHost ? pHost->GetAssertLogger() : nullptr)
        pLogger->Log("StarvaleLog", "Assert File:%s Line:%d", pszSource, nLine);
}

/// FindModule, with a LogAssert when the module is missing.
template <class I>
I* ExpectModule(IKernel* pHost, const char* pszName, const char* pszSource, int32_t nLine)
{
    I* pModule = FindModule<I>(pHost, pszName);
    if (!pModule)
        LogAssert(pHost, pszSource, nLine);
    return pModule;
}

template <class I>
I* ExpectModule(IKernel* pHost, const char* pszSource, int32_t nLine)
{
    return ExpectModule<I>(pHost, I::ModuleName(), pszSource, nLine);
}

template <class... TArgs>
void LogLine(IKernel* pHost, int32_t nLevel, const char* pszSource, int32_t nLine, const char* pszFormat, TArgs... args)
{
    static_assert((std::is_scalar_v<TArgs> && ...), "printf takes numbers and pointers only");
    if (ILogger* pLogger = pHost ? pHost->GetLogger() : nullptr)
        pLogger->LogLevel(nLevel, pszSource, nLine, pszFormat, args...);
}
