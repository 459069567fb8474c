#pragma once

#include "standin/host/modules/Effects.h"
#include "standin/host/modules/EntryGateModules.h"
#include "standin/host/modules/Items.h"
#include "standin/host/modules/Machine.h"
#include "standin/host/modules/Neighbours.h"
#include "standin/host/modules/PlayCoreModules.h"
#include "standin/host/modules/QuestBookModules.h"
#include "standin/host/modules/Tables.h"
#include "standin/host/modules/World.h"

/// The plain-data stand-ins that more than one library meets. Those of one library alone are grouped the same way, in
/// a header named for the library.
struct stHostModules : stEntryGateModules, stQuestBookModules, stPlayCoreModules {
    stDevice device;
    stInputMgr input;
    stVFile files;
    stImageLib imageLib;
    stServerClock serverClock;
    stNetEngine net;
    stSync sync;
    stLoginNet loginNet{net};
    stRecordLoader records;
    stResourceMgr resources;
    stNamedRecords namedRecords;
    stMapNames mapNames;
    stActorMgr actors;
    stTeamMgr team;
    stEffectMgr effects;
    stSceneMgr scene{actors};
    stItemMgr items;
    stChatMgr chat;
    stLinkMgr links;
    stLogicMap logicMap;
    stCamera camera;
    stAutoNavi navi;

    // Each gives way to the real module when that is created.
    stLoginMgr loginMgr{net};
    stLoadingMgr loadingMgr;
    stHintCenter hintCenter;
    stPlayCore playCore;
    stClientDownload download;

    template <class THost>
    void AddTo(THost& host)
    {
        [&](auto&... modules) {
            (host.Add(modules), ...);
        }(device, input, files, imageLib, serverClock, net, sync, loginNet, records, resources, namedRecords, mapNames,
          actors, team, effects, scene, items, chat, links, logicMap, camera, navi, loginMgr, loadingMgr, hintCenter,
          playCore, download);
        stEntryGateModules::AddTo(host);
        stQuestBookModules::AddTo(host);
        stPlayCoreModules::AddTo(host);
    }
};
