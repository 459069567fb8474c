#pragma once

// All that it takes to be a module:
//
//     class CGifts : public TModule<CGifts, IGifts> {
//     public:
//         static EventMap GetClassEventMap();
//         int32_t Update(int32_t nElapsedMs) override;
//
//     private:
//         int32_t OnModulesReady(const stEvent* pEvent);
//     };
//
//     CGifts::EventMap CGifts::GetClassEventMap()
//     {
//         static constexpr EventRow ROWS[] = {
//             {EVC_SYS, EV_SYS_MODULES_READY, &CGifts::OnModulesReady},
//         };
//         return {ROWS};
//     }
//
//     EXPORT_MODULE(CreateGifts, CGifts)
//
// An exception that leaves the constructor, a handler, Update or Render is logged and never reaches the host.

#include "kernel/EventIds.h"
#include "kernel/EventMap.h"
#include "kernel/Guard.h"
#include "kernel/HostAccess.h"
#include "kernel/ModuleFactory.h"
#include "kernel/Singleton.h"

#include <string>

/// Implements IModule for the module interface I.
template <class I>
class TModuleHelper : public I {
public:
    static constexpr int32_t MODULE_VERSION = 0x100;

    virtual ~TModuleHelper() = default;

    int32_t Init(IKernel* pHost, IModuleOwner* pOwner) override
    {
        m_nId = NO_MODULE_ID;
        m_pHost = pHost;
        m_pOwner = pOwner;
        return 0;
    }

    int32_t Shutdown() override
    {
        IModuleOwner* pOwner = GetOwner();
        if (pOwner && GetId() != NO_MODULE_ID)
            return pOwner->UnloadModule(GetName(), GetId());
        Release();
        return 0;
    }

    void Release() override { delete this; }
    IModuleOwner* GetOwner() override { return m_pOwner; }
    void SetName(const char* pszName) override { m_strName = pszName ? pszName : ""; }
    const char* GetName() override { return m_strName.c_str(); }
    void SetId(int32_t nId) override { m_nId = nId; }
    int32_t GetId() override { return m_nId; }
    int32_t IsEnabled() override { return 1; }
    int32_t GetVersion() override { return MODULE_VERSION; }

    int32_t PostToOwner(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0,
                        intptr_t p4 = 0, bool bFlag = false) override
    {
        IModuleOwner* pOwner = GetOwner();
        return pOwner ? pOwner->PostEvent(GetId(), nClass, nCode, p1, p2, p3, p4, bFlag) : NO_ROUTE;
    }

    int32_t SendToOwner(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0,
                        intptr_t p4 = 0) override
    {
        IModuleOwner* pOwner = GetOwner();
        return pOwner ? pOwner->SendEvent(GetId(), nClass, nCode, p1, p2, p3, p4) : NO_ROUTE;
    }

    int32_t PostEvent(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0, intptr_t p4 = 0,
                      bool bFlag = false) override
    {
        IModuleMgr* pMgr = GetModuleMgr();
        return pMgr ? pMgr->PostEvent(GetId(), nClass, nCode, p1, p2, p3, p4, bFlag) : NO_ROUTE;
    }

    int32_t SendEvent(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0,
                      intptr_t p4 = 0) override
    {
        IModuleMgr* pMgr = GetModuleMgr();
        return pMgr ? pMgr->SendEvent(GetId(), nClass, nCode, p1, p2, p3, p4) : NO_ROUTE;
    }

    int32_t PostToHost(int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0,
                       intptr_t p3 = 0, intptr_t p4 = 0, bool bFlag = false) override
    {
        return m_pHost ? m_pHost->PostTo(GetId(), nTargetId, nClass, nCode, p1, p2, p3, p4, bFlag) : NO_ROUTE;
    }

    int32_t SendToHost(int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0,
                       intptr_t p3 = 0, intptr_t p4 = 0) override
    {
        return m_pHost ? m_pHost->SendTo(GetId(), nTargetId, nClass, nCode, p1, p2, p3, p4) : NO_ROUTE;
    }

    int32_t Invoke(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override { return 0; }

    // The helpers of HostAccess.h, on this module's kernel.

    IKernel* GetHost() const { return m_pHost; }
    IModuleMgr* GetModuleMgr() const { return ModuleMgrOf(m_pHost); }
    bool IsInState(const char* pszState) const { return ::IsInState(m_pHost, pszState); }
    void LogAssert(const char* pszSource, int32_t nLine) const { ::LogAssert(m_pHost, pszSource, nLine); }

    template <class TFound>
    TFound* FindModule(const char* pszName = TFound::ModuleName()) const
    {
        return ::FindModule<TFound>(m_pHost, pszName);
    }

    template <class TFound>
    TFound* FindSystemModule(const char* pszSystem, const char* pszName = TFound::ModuleName()) const
    {
        return ::FindModule<TFound>(FindSystem(m_pHost, pszSystem), pszName);
    }

    template <class TFound>
    TFound* ExpectModule(const char* pszName, const char* pszSource, int32_t nLine) const
    {
        return ::ExpectModule<TFound>(m_pHost, pszName, pszSource, nLine);
    }

    template <class TFound>
    TFound* ExpectModule(const char* pszSource, int32_t nLine) const
    {
        return ::ExpectModule<TFound>(m_pHost, pszSource, nLine);
    }

    template <class... TArgs>
    void LogLine(int32_t nLevel, const char* pszSource, int32_t nLine, const char* pszFormat, TArgs... args) const
    {
        ::LogLine(m_pHost, nLevel, pszSource, nLine, pszFormat, args...);
    }

private:
    int32_t m_nId = NO_MODULE_ID;
    std::string m_strName;
    IModuleOwner* m_pOwner = nullptr;
    IKernel* m_pHost = nullptr;
};

/// The base of module class T with interface I: IModule, the single instance, and IEventListener over the table that
/// T's public `static EventMap GetClassEventMap()` gives.
template <class T, class I>
class TModule : public TModuleHelper<I>, public CSingleton<T> {
public:
    using EventRow = stEventMapEntry<T>;
    using EventMap = stEventMap<T>;

    int32_t Subscribe(IEventDispatcher* pDispatcher) override
    {
        if (!pDispatcher)
            return NO_ROUTE;
        GetEventMap().ForEachSubscription(
            [&](const EventRow& row) { pDispatcher->AddListener(row.nClass, row.nCode, this->GetId(), this); });
        return 0;
    }

    int32_t Unsubscribe(IEventDispatcher* pDispatcher) override
    {
        if (!pDispatcher)
            return NO_ROUTE;
        GetEventMap().ForEachSubscription(
            [&](const EventRow& row) { pDispatcher->RemoveListener(row.nClass, row.nCode, this->GetId()); });
        return 0;
    }

    int32_t OnEvent(const stEvent* pEvent) override
    {
        if (!pEvent)
            return EVENT_CONTINUE;
        return Guarded([&] { return GetEventMap().Dispatch(static_cast<T&>(*this), *pEvent); }, EVENT_CONTINUE);
    }

private:
    EventMap GetEventMap() const { return T::GetClassEventMap(); }
};
