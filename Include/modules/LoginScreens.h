#pragma once

#include "kernel/IModule.h"

struct ILoginMgr;
struct IScript;

struct IAccountLogin : IModule, IEventListener, IUpdateAble {
    virtual void ShowAccountScreen() = 0; // slot 17
    virtual IScript* GetScriptHost() = 0;
    virtual ILoginMgr* GetLoginMgr() = 0;
};

struct IServerLogin : IModule, IEventListener, IUpdateAble {
    virtual void ShowServerScreen() = 0; // slot 17
    virtual IScript* GetScriptHost() = 0;
    virtual ILoginMgr* GetLoginMgr() = 0;
};

/// The host calls these around its drawing of a frame; the first comes before the scene.
struct IGameSystemHook {
    virtual int32_t Hook0(int32_t nArg) = 0;
    virtual int32_t Hook1(int32_t nArg) = 0;
    virtual int32_t Hook2(int32_t nArg) = 0;
    virtual int32_t Hook3(int32_t nArg) = 0;
    virtual int32_t Hook4(int32_t nArg) = 0;
    virtual int32_t Hook5(int32_t nArg) = 0;
};

struct IActorLogin : IModule, IEventListener, IUpdateAble, IGameSystemHook {
    virtual void ShowRolePanel() = 0; // slot 17
    virtual IScript* GetScript() = 0;
    virtual ILoginMgr* GetLoginMgr() = 0;
};
