#pragma once

#include "host/IActorMgr.h"
#include "host/IChatMgr.h"
#include "host/IDevice.h"
#include "host/IDisplay.h"
#include "host/IGameUI.h"
#include "host/IItemMgr.h"
#include "host/IMapNames.h"
#include "host/INamedRecords.h"
#include "host/IResourceMgr.h"
#include "host/ISceneMgr.h"
#include "host/ITeamMgr.h"
#include "modules/ILoadingMgr.h"
#include "modules/ILoginMgr.h"
#include "modules/IPlayCore.h"

/// The modules that the tip centre and its parts work with. Any may be null, and all are before start-up and after
/// stop.
struct stTipHost {
    IGameUI* pGameUI = nullptr;
    IEffectMgr* pEffects = nullptr;
    ISceneMgr* pScene = nullptr;
    IActorMgr* pActors = nullptr;
    IChatMgr* pChat = nullptr;
    IDevice* pDevice = nullptr;
    IItemMgr* pItems = nullptr;
    IResourceMgr* pResources = nullptr;
    INamedRecords* pNamedRecords = nullptr;
    IPlayCore* pPlayCore = nullptr;
    ITeamMgr* pTeamMgr = nullptr;
    ILoginMgr* pLoginMgr = nullptr;
    ILoadingMgr* pLoadingMgr = nullptr;
    IMapNames* pMapNames = nullptr;
    IDisplay* pDisplay = nullptr;
};
