/*
 * Bundles six small host modules that note calls or hand back values set in their public fields,
 * and adds them to a host in one go. Only the lock acts on another module: it looks up the network
 * engine at each send, so the engine need not be there when the lock is added. The avatar factory
 * owns the figures it creates.
 */
#pragma once

// The stand-ins that only EntryGate meets.

#include "host/IDownloadLogic.h"
#include "host/INetEngine.h"
#include "host/IRoleScene.h"
#include "host/ISafeLock.h"
#include "host/IStreamer.h"
#include "host/IVelmor.h"
#include "standin/host/HostModule.h"
#include "standin/host/modules/Actors.h"
#include "standin/host/modules/CallLog.h"

#include <deque>

/// While it is open, it passes each message on to the network engine.
struct stSafeLock final : THostModule<ISafeLock>, stCallLog {
    bool bOpen = true;

    bool SendUnlocked(int32_t nLockMode, int32_t nMsgId, const void* pBody, int32_t nCount, int32_t nContainer,
                      int32_t nSlot) override
    {
        Note("SendUnlocked %d %d %d %d %d", nLockMode, nMsgId, nCount, nContainer, nSlot);
        auto* pEngine = FindModule<INetEngine>();
        // The call is noted even when nothing is sent. A closed lock stops before Send, and the
        // result is also false without an engine or when Send returns a negative number.
        return bOpen && pEngine && pEngine->Send(nMsgId, pBody, 0, 0, 0) >= 0;
    }
};

struct stDownloadLogic final : THostModule<IDownloadLogic>, stCallLog {
    bool bFetchingModels = false;
    std::vector<int32_t> models;

    bool IsFetchingModels() override { return bFetchingModels; }
    void OnEnterRequested() override { Note("OnEnterRequested"); }
    void PrefetchModels(const int32_t* pnModels, int32_t nCount) override
    {
        // Copies the list, so the caller's array need not outlive the call. Each call replaces the
        // previous list.
        models.assign(pnModels, pnModels + nCount);
    }
};

struct stVelmor final : THostModule<IVelmor> {
    int32_t nGrade = 0;
    int32_t nBonus = 0;

    int32_t GetQualityGrade() override { return nGrade; }
    int32_t GetQualityBonus() override { return nBonus; }
};

struct stStreamer final : THostModule<IStreamer> {
    int32_t nRounds = 0;

    void LoadSome() override { ++nRounds; }
};

struct stRoleScene final : THostModule<IRoleScene>, stCallLog {
    // Notes 1 or 0 rather than the address, which would differ from run to run.
    void SetDisplay(IDisplay* pDisplay) override { Note("SetDisplay %d", pDisplay != nullptr); }
    void SetCamera(ICamera* pCamera) override { Note("SetCamera %d", pCamera != nullptr); }
    void SetDepthRange(int32_t nNearest, int32_t nFarthest) override
    {
        Note("SetDepthRange %d %d", nNearest, nFarthest);
    }
};

struct stAvatarFactory final : THostModule<IAvatarFactory> {
    // Copied into a figure when it is created, so a later change here reaches only figures made
    // after it.
    std::map<int32_t, stFrameList> actions; ///< of each new figure
    // A deque, because CreateAvatar hands out pointers that must survive the creation of further
    // figures.
    std::deque<stAvatar> made;

    IAvatar* CreateAvatar() override
    {
        made.emplace_back().actions = actions;
        return &made.back();
    }
};

struct stEntryGateModules {
    stSafeLock safeLock;
    stDownloadLogic downloadLogic;
    stVelmor velmor;
    stStreamer streamer;
    stRoleScene roleScene;
    stAvatarFactory avatarFactory;

    template <class THost>
    void AddTo(THost& host)
    {
        // The lambda turns the members into a parameter pack, and the fold calls host.Add once for
        // each, from left to right. A new module must be added to this list as well as to the
        // fields.
        [&](auto&... modules) { (host.Add(modules), ...); }(safeLock, downloadLogic, velmor, streamer, roleScene,
                                                            avatarFactory);
    }
};
