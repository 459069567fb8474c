#pragma once

#include "host/IActorMgr.h"
#include "host/IChatMgr.h"
#include "host/IDevice.h"
#include "host/IDisplay.h"
#include "host/IGameUI.h"
#include "host/IGuideMgr.h"
#include "host/IImageLib.h"
#include "host/IInputMgr.h"
#include "host/IItemMgr.h"
#include "host/ILinkMgr.h"
#include "host/ILogicMap.h"
#include "host/INpcDialogMgr.h"
#include "host/IPointsMgr.h"
#include "host/IRecordLoader.h"
#include "host/IResourceMgr.h"
#include "host/ISceneMgr.h"
#include "host/IServerClock.h"
#include "host/ITeamMgr.h"
#include "host/IVFile.h"
#include "kernel/Text.h"
#include "modules/IHintCenter.h"
#include "modules/ILoginMgr.h"
#include "platform/Time.h"

/// The row of the tip centre's parameters that the task tips use.
constexpr int32_t TASK_TIP_ROW = 5;
/// The kind of the message box that some tasks open when they are accepted.
constexpr int32_t BOX_AFTER_ACCEPT = 22;

/// The modules that the task system works with. Any may be null, and all are outside start-up and stop; the helpers
/// then do nothing.
struct stTaskHost {
    ILoginMgr* pLoginMgr = nullptr;
    IGameUI* pGameUI = nullptr;
    IChatMgr* pChat = nullptr;
    INpcDialogMgr* pNpcDialog = nullptr;
    IScript* pScript = nullptr;
    IItemMgr* pItems = nullptr;
    IRecordLoader* pRecords = nullptr;
    IActorMgr* pActors = nullptr;
    IImageLib* pImageLib = nullptr;
    ISceneMgr* pScene = nullptr;
    IEffectMgr* pEffects = nullptr;
    IDisplay* pDisplay = nullptr;
    IResourceMgr* pResources = nullptr;
    IHintCenter* pHintCenter = nullptr;
    ILinkMgr* pLinks = nullptr;
    IGuideMgr* pGuide = nullptr;
    ILogicMap* pMap = nullptr;
    IVFile* pFiles = nullptr;
    IServerClock* pClock = nullptr;
    ITeamMgr* pTeams = nullptr;
    IPointsMgr* pPoints = nullptr;
    IDevice* pDevice = nullptr;
    INamedRecords* pNamedRecords = nullptr;
    IInputMgr* pInput = nullptr;

    /// Finds them all, and reports those that the task system counts on.
    void LookUp(IKernel* pKernel);

    IActor* Player() const { return MainActorOf(pActors); }
    IActor* FindActor(int32_t nId) const { return pActors ? pActors->FindActor(nId) : nullptr; }
    ITeam* Team() const { return pTeams ? pTeams->GetTeam() : nullptr; }
    int32_t MapId() const { return pActors ? pActors->GetMapId() : 0; }
    int32_t CurrentNpcId() const { return pNpcDialog ? pNpcDialog->GetCurrentNpcId() : 0; }
    IControl* FindControl(const char* pszPath) const { return pGameUI ? pGameUI->FindControl(pszPath) : nullptr; }
    bool IsReachable(int32_t nLinkKind, int32_t nId) const { return pLinks && pLinks->IsReachable(nLinkKind, nId); }
    const stItemInfo* ItemInfo(int32_t nItemId) const { return pItems ? pItems->GetItemInfo(nItemId) : nullptr; }
    std::string_view ItemName(int32_t nItemId) const { return OrEmpty(pItems ? pItems->GetItemName(nItemId) : ""); }

    int32_t PlayerLevel() const
    {
        IActor* pPlayer = Player();
        return pPlayer ? pPlayer->GetAttribute(ATTR_LEVEL) : 0;
    }

    bool PlayerLeadsTeam() const;
    /// The container with that many empty slots, or null.
    IItemContainer* EmptiedGrid(int32_t nContainer, size_t nSize) const;

    /// The server's clock on the player's calendar.
    std::optional<platform::stLocalTime> ServerTime(int32_t nSecondsAhead = 0) const
    {
        return pClock ? platform::ToLocalTime(int64_t{SecondsOf(*pClock)} + nSecondsAhead) : std::nullopt;
    }

    template <class... TArgs>
    void FireUIEvent(int32_t nEventId, const char* pszFormat = "", TArgs... args) const
    {
        static_assert((std::is_scalar_v<TArgs> && ...), "printf takes numbers and pointers only");
        if (pGameUI)
            pGameUI->FireUIEvent(nEventId, pszFormat, args...);
    }

    void ShowTipCode(int32_t nTipId) const
    {
        if (pHintCenter)
            pHintCenter->ShowTipCode(nTipId);
    }

    template <class... TArgs>
    void ShowTaskTip(int32_t nTipId, const char* pszFormat, TArgs... args) const
    {
        static_assert((std::is_scalar_v<TArgs> && ...), "printf takes numbers and pointers only");
        if (pHintCenter)
            pHintCenter->ShowTip(TASK_TIP_ROW, nTipId, pszFormat, args...);
    }

    /// A task tip with one text to fill in.
    void ShowNameTip(int32_t nTipId, std::string_view name) const;
    void ShowProgressTip(std::string_view name, std::string_view reached, std::string_view goal) const;
    void ShowFreeTip(const char* pszText) const;
    void CloseSubmitDialog(int32_t nTaskId) const;
};
