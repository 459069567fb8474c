#pragma once

#include "kernel/IModule.h"

/// Anything that finds modules by name: the module manager, a module's owner, or one of the host's systems.
struct IModuleContainer {
    /// Null when there is no such module.
    virtual IModule* GetModule(const char* pszName) = 0;
};

/// A container that also carries events to every listener.
struct IEventRoute : IModuleContainer {
    virtual int32_t PostEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2, intptr_t p3,
                              intptr_t p4, bool bFlag) = 0;
    virtual int32_t SendEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2, intptr_t p3,
                              intptr_t p4) = 0;
};

struct IModuleOwner : IEventRoute {
    /// Unloads the module and releases it.
    virtual int32_t UnloadModule(const char* pszName, int32_t nId) = 0;
};

struct IModuleMgr : IEventRoute {
    virtual IModuleContainer* GetSystem(const char* pszName) = 0;
    /// The current stage; one of the STATE_ names.
    virtual const char* GetStateName() = 0;
    /// Goes on to the next stage. Below 0: refused.
    virtual int32_t SwitchState(const char* pszName) = 0;
    /// Goes back to an earlier stage. Below 0: refused.
    virtual int32_t GotoState(const char* pszName) = 0;
    virtual int32_t SendEventTo(int32_t nSenderId, int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1 = 0,
                                intptr_t p2 = 0, intptr_t p3 = 0, intptr_t p4 = 0) = 0;
    /// Hands an event back to the host, which keeps it for the modules of the next stage.
    virtual int32_t ForwardEvent(const stEvent* pEvent, int32_t nFlags) = 0;
};

constexpr const char* STATE_ACCOUNT_LOGIN = "stateLogin";
constexpr const char* STATE_ROLE_SELECTION = "stateRole";
constexpr const char* STATE_GAME = "stateGame";

struct IEventDispatcher {
    /// Code 0 means every code of the class.
    virtual int32_t AddListener(int32_t nClass, int32_t nCode, int32_t nModuleId, IEventListener* pListener) = 0;
    virtual int32_t RemoveListener(int32_t nClass, int32_t nCode, int32_t nModuleId) = 0;
};

constexpr int32_t LOG_LEVEL_DEBUG = 2;
constexpr int32_t LOG_LEVEL_INFO = 3;
constexpr int32_t LOG_LEVEL_ERROR = 4;

/// The formats are printf's. Outside text is passed as an argument, never as the format.
struct ILogger {
    /// Everything logged so far.
    virtual const char* GetText() = 0;
    virtual void Log(const char* pszChannel, const char* pszFormat, ...) = 0;
    virtual void LogLevel(int32_t nLevel, const char* pszSource, int32_t nLine, const char* pszFormat, ...) = 0;
};

struct IKernel {
    virtual IModuleMgr* GetModuleMgr() = 0;
    virtual int32_t PostTo(int32_t nSenderId, int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1,
                           intptr_t p2, intptr_t p3, intptr_t p4, bool bFlag) = 0;
    virtual int32_t SendTo(int32_t nSenderId, int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1,
                           intptr_t p2, intptr_t p3, intptr_t p4) = 0;
    /// For levelled lines; may be null.
    virtual ILogger* GetLogger() = 0;
    /// For failure lines, and the log that goes into a crash report; may be null.
    virtual ILogger* GetAssertLogger() = 0;
    virtual void* GetMainWnd() = 0;
    /// The host's clock, in milliseconds.
    virtual int32_t GetTime() = 0;
    /// Whether the main loop paces itself. The settings keep this the inverse of the display's own switch.
    virtual bool IsFrameLimited() = 0;
    virtual void SetFrameLimited(bool bLimited) = 0;
};
