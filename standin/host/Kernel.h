#pragma once

#include "standin/host/Dispatcher.h"
#include "standin/host/Logger.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

enum class ERoute { Owner, Manager, Directed };

/// An event that a module posted or sent.
struct stModuleEvent {
    ERoute eRoute;
    bool bPosted;
    int32_t nSenderId;
    int32_t nTargetId; ///< EVERY_MODULE unless it is directed
    stEvent event;
};

/// What the modules see of the host: the kernel and the module manager, over a table of modules by name.
/// CHost adds their life cycle.
class CKernel : public IKernel, public IModuleMgr {
public:
    CDispatcher dispatcher;
    CLogger log;
    CLogger assertLog;
    TRecord<stModuleEvent> events;

    int32_t nTime = 0; ///< frames advance it
    void* hMainWnd = nullptr;
    bool bFrameLimited = false;
    bool bHasModuleMgr = true;
    bool bHasLoggers = true;

    /// Makes a module or a system impossible to find, whether it is added before or after.
    void LeaveOut(std::string_view name) { m_LeftOut.emplace(name); }
    void BringBack(std::string_view name) { m_LeftOut.erase(std::string(name)); }

    /// The recorded events of one class, or of all, as texts; the whole record is then forgotten. They read
    /// "post 2900:13(7)", "send owner 2200:9(1, 1)" or "send LoginMgr 2200:4(3)", without trailing zeros.
    std::vector<std::string> TakeEvents(int32_t nClass = EVENT_ANY);

    IModuleMgr* GetModuleMgr() override { return bHasModuleMgr ? this : nullptr; }
    int32_t PostTo(int32_t nSenderId, int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2,
                   intptr_t p3, intptr_t p4, bool bFlag) override;
    int32_t SendTo(int32_t nSenderId, int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2,
                   intptr_t p3, intptr_t p4) override;
    ILogger* GetLogger() override { return bHasLoggers ? &log : nullptr; }
    ILogger* GetAssertLogger() override { return bHasLoggers ? &assertLog : nullptr; }
    void* GetMainWnd() override { return hMainWnd; }
    int32_t GetTime() override { return nTime; }
    bool IsFrameLimited() override { return bFrameLimited; }
    void SetFrameLimited(bool bLimited) override { bFrameLimited = bLimited; }

    IModule* GetModule(const char* pszName) override;
    /// A system finds the module "System.Name", or else plain "Name".
    IModuleContainer* GetSystem(const char* pszName) override;
    int32_t PostEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2, intptr_t p3,
                      intptr_t p4, bool bFlag) override;
    int32_t SendEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2, intptr_t p3,
                      intptr_t p4) override;
    int32_t SendEventTo(int32_t nSenderId, int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2,
                        intptr_t p3, intptr_t p4) override;

    IModuleOwner* GetOwner() { return &m_Owner; }

protected:
    /// A name keeps its slot, and with it its id, while modules come and go.
    struct stSlot {
        std::string strName;
        int32_t nId = NO_MODULE_ID;
        IModule* pModule = nullptr;
        IUpdateAble* pUpdate = nullptr;
        IRenderAble* pRender = nullptr;
        ModuleFactory pfnCreate = nullptr; ///< null for a stand-in
        const char* pszStage = nullptr;    ///< null: loaded throughout
        bool bStarted = false;
    };

    CKernel() = default;
    ~CKernel() = default;

    stSlot& SlotFor(std::string_view name);
    stSlot* FindSlot(std::string_view name);
    /// Unsubscribes the slot's module and releases it.
    void Vacate(stSlot& slot);

    std::deque<stSlot> m_Slots; ///< by id, from 1

private:
    struct stOwner final : IModuleOwner {
        explicit stOwner(CKernel& owning) : kernel(owning) {}
        IModule* GetModule(const char* pszName) override { return kernel.GetModule(pszName); }
        int32_t PostEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2, intptr_t p3,
                          intptr_t p4, bool bFlag) override;
        int32_t SendEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2, intptr_t p3,
                          intptr_t p4) override;
        int32_t UnloadModule(const char* pszName, int32_t nId) override;

        CKernel& kernel;
    };
    struct stSystem final : IModuleContainer {
        stSystem(CKernel& owning, std::string_view name) : kernel(owning), strName(name) {}
        IModule* GetModule(const char* pszName) override;

        CKernel& kernel;
        std::string strName;
    };

    int32_t Route(const stModuleEvent& routed);
    std::string Describe(const stModuleEvent& routed) const;

    stOwner m_Owner{*this};
    std::map<std::string_view, stSlot*> m_SlotsByName;
    std::map<std::string, stSystem, std::less<>> m_Systems;
    std::set<std::string, std::less<>> m_LeftOut;
};

inline stEvent MakeEvent(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0,
                         intptr_t p4 = 0)
{
    return {{}, nClass, nCode, {p1, p2, p3, p4}};
}
