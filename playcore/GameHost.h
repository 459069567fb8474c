#pragma once

#include "host/IActorMgr.h"
#include "host/IAttributeMgr.h"
#include "host/IAvatarMgr.h"
#include "host/ICamera.h"
#include "host/IChatMgr.h"
#include "host/IDevice.h"
#include "host/IDisplay.h"
#include "host/IEffectMgr.h"
#include "host/IFamily.h"
#include "host/IGameUI.h"
#include "host/IItemMgr.h"
#include "host/ILogicMap.h"
#include "host/ILoginNet.h"
#include "host/IMapNames.h"
#include "host/INpcDialogMgr.h"
#include "host/IPurse.h"
#include "host/IResourceMgr.h"
#include "host/IScript.h"
#include "host/IServerClock.h"
#include "kernel/EventIds.h"
#include "kernel/ModuleHelper.h"
#include "kernel/UIEvents.h"
#include "modules/IHintCenter.h"
#include "modules/ILoadingMgr.h"
#include "modules/IPlayCore.h"
#include "modules/Send.h"

/// The source that the in-game module's log lines name.
constexpr char LOG_SOURCE[] = ".\\PlayCore";

enum EBoxKind : int32_t {
    BOX_NOTICE = 4,
    BOX_SESSION_ENDED = 15,
    BOX_KEEP_DISPLAY_MODE = 26,
};

/// The modules around the in-game module, from its start-up to its stop. Any of them may be null.
class CGameHost : public CSingleton<CGameHost> {
public:
    /// Looks the modules up, and reports each that is missing.
    explicit CGameHost(TModuleHelper<IPlayCore>& inGameModule);

    TModuleHelper<IPlayCore>& module;
    ILoginMgr* pLoginMgr;
    ILoadingMgr* pLoadingMgr;
    ILogicMap* pMap;
    ICamera* pCamera;
    IDevice* pDevice;
    IModuleContainer* pActorSystem;
    IGameUI* pUI;
    IDisplay* pDisplay;
    IChatMgr* pChat;
    IResourceMgr* pResources;
    IEffectMgr* pEffects;
    IItemMgr* pItems;
    IPurse* pPurse;
    IAttributeMgr* pAttributes;
    IHintCenter* pHintCenter;
    IServerClock* pClock;
    IAvatarMgr* pAvatars;
    IMapNames* pMapNames;
    INpcDialogMgr* pNpcDialog;
    ILoginNet* pLoginNet;
    IFamily* pFamily;
    IScript* pScript;

    /// The actor manager may come up after this module, so it is looked for until it is found.
    IActorMgr* Actors();
    IActor* Hero() { return MainActorOf(Actors()); }
    int32_t HeroLevel();
    int32_t FrameRate() const { return pDevice ? pDevice->GetFrameRate() : 0; }
    bool IsWindowOpen(EWindow eWindow) const { return pUI && pUI->IsWindowOpen(eWindow); }

    template <class... TArgs>
    void FireUIEvent(int32_t nEventId, const char* pszFormat = "", TArgs... args) const
    {
        if (pUI)
            pUI->FireUIEvent(nEventId, pszFormat, args...);
    }
    template <class... TArgs>
    void LogError(int32_t nLine, const char* pszFormat, TArgs... args) const
    {
        module.LogLine(LOG_LEVEL_ERROR, LOG_SOURCE, nLine, pszFormat, args...);
    }
    void ShowTipCode(int32_t nTipId) const;
    void ShowBox(const char* pszText, const char* pszCaption, EBoxKind eKind) const;
    void RegisterHook(EHookKind eKind, HookCallback pfnCallback, int32_t nKey = 0) const;
    /// Sends an EVC_GAME event to the actor manager alone.
    void TellActors(EGameEvent eCode, int32_t p1, int32_t p2 = 0, int32_t p3 = 0);
    /// Fits the interface and the display to the device's size.
    void FitToDevice(IDevice& device) const;

private:
    IActorMgr* m_pActors;
};
