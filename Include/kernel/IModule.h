#pragma once

#include <cstdint>

struct IEventDispatcher;
struct IKernel;
struct IModuleOwner;
struct stEvent;

constexpr int32_t NO_MODULE_ID = -1; ///< a module's id until the host has registered it
constexpr int32_t NO_ROUTE = -1;     ///< the result of posting or sending when there is nobody to carry the event

/// What the host knows of every module. The order of the operations is the host's binary interface.
///
/// An event takes one of three routes: to the owner, to every listener, or to the one module with a given id.
/// A send has run the handlers when it returns, so it may carry the address of a local; a post only queues.
struct IModule {
    /// A result below 0 makes the factory fail.
    virtual int32_t Init(IKernel* pHost, IModuleOwner* pOwner) = 0;
    /// A registered module asks its owner to unload it; any other releases itself.
    virtual int32_t Shutdown() = 0;
    /// Deletes the module.
    virtual void Release() = 0;
    virtual IModuleOwner* GetOwner() = 0;
    virtual void SetName(const char* pszName) = 0;
    virtual const char* GetName() = 0;
    virtual void SetId(int32_t nId) = 0;
    virtual int32_t GetId() = 0;
    virtual int32_t IsEnabled() = 0;
    virtual int32_t GetVersion() = 0;

    virtual int32_t PostToOwner(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0,
                                intptr_t p4 = 0, bool bFlag = false) = 0;
    virtual int32_t SendToOwner(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0,
                                intptr_t p4 = 0) = 0;
    virtual int32_t PostEvent(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0,
                              intptr_t p4 = 0, bool bFlag = false) = 0;
    virtual int32_t SendEvent(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0,
                              intptr_t p4 = 0) = 0;
    virtual int32_t PostToHost(int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0,
                               intptr_t p3 = 0, intptr_t p4 = 0, bool bFlag = false) = 0;
    virtual int32_t SendToHost(int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0,
                               intptr_t p3 = 0, intptr_t p4 = 0) = 0;

    virtual int32_t Invoke(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = 0;
};

struct IEventListener {
    virtual int32_t Subscribe(IEventDispatcher* pDispatcher) = 0;
    virtual int32_t Unsubscribe(IEventDispatcher* pDispatcher) = 0;
    virtual int32_t OnEvent(const stEvent* pEvent) = 0;
};

struct IUpdateAble {
    /// Called once a frame with the time since the frame before.
    virtual int32_t Update(int32_t nElapsedMs) = 0;
};

struct IRenderAble {
    /// Called once a frame, after every module's Update.
    virtual int32_t Render() = 0;
};

/// The signature of the libraries' exports. The caller owns the module until it calls Release.
using ModuleFactory = IModule* (*)(IKernel* pHost, IModuleOwner* pOwner, const char* pszName);
