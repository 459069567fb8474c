#pragma once

#include "host/IGameUI.h"
#include "host/IResourceMgr.h"
#include "host/IVFile.h"
#include "kernel/ModuleHelper.h"
#include "modules/IClientDownload.h"
#include "modules/IHintCenter.h"
#include "modules/ILoginMgr.h"
#include "modules/IPlayCore.h"
#include "playcore/download/DownloadWorker.h"
#include "playcore/download/PackageList.h"

#include <deque>
#include <optional>

/// Has the local download process fetch the packages that a reduced client lacks, one at a time, and mounts them.
/// ClientDownload.cpp has the life cycle and what others ask; DownloadSteps.cpp the frame, where a package goes its
/// way.
class CClientDownload : public TModule<CClientDownload, IClientDownload> {
public:
    static EventMap GetClassEventMap();
    int32_t Update(int32_t nElapsedMs) override;

    bool IsDownloadEnabled() override { return m_bEnabled; }
    bool IsMapReady(int32_t nMapId, bool bRemind) override;
    bool IsLinkTargetReady(int32_t nId) override;
    bool Restart() override;
    int32_t ClearProgress() override;
    bool IsRedVersion() override;
    bool Command(uint32_t nCommand, int32_t nValue, int32_t, int32_t, int32_t) override;

private:
    static constexpr char LOG_SOURCE[] = ".\\ClientDownload";
    static constexpr int32_t NO_PACKAGE = -1;
    static constexpr int32_t DEFAULT_PORT = 5150;

    enum class EState { Requested = 0, Downloading = 1, Paused = 3, Mounting = 4 };

    /// What event 3500:126 tells.
    enum EMilestone : int32_t {
        DOWNLOAD_BEGUN = 1,
        DOWNLOAD_FINISHED = 2,
        DOWNLOAD_MAP_MISSED = 3,
        DOWNLOAD_SPEED = 4
    };

    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    void Configure();
    void ReadOptions();
    void StartWorker();
    void StopWorker();
    void ClearCurrent();

    // The frame's steps
    void ReceivePackets();
    void KeepAlive(int32_t nElapsedMs);
    void CompleteMount();
    void RequestPackage(int32_t nElapsedMs);

    void OnConnection(const stConnectionReport& report);
    void OnReport(const stPackageReport& report);
    void OnProgress(const stPackageReport& report);
    void OnFinished(int32_t nPackage);
    void OnPackageAdded(int32_t nPackage);
    void AnnounceProgress();
    void Finish();

    // Telling the server, the player and the next start
    void SendReadyMaps();
    void WriteMarker() const;
    void ShowTipsLine();
    void SendMilestone(EMilestone eKind, intptr_t nValue) { SendEvent(EVC_GAME, EV_GAME_DOWNLOAD, eKind, nValue); }
    IControl* FindTipsLine() const;
    IHintCenter* FindHintCenter();
    std::string NameOfMap(int32_t nMapId) const;

    ILoginMgr* m_pLoginMgr = nullptr;
    IResourceMgr* m_pResourceMgr = nullptr;
    IVFile* m_pVFile = nullptr;
    IHintCenter* m_pHintCenter = nullptr;
    IModule* m_pDevice = nullptr;
    IPlayCore* m_pPlayCore = nullptr;
    IGameUI* m_pGameUI = nullptr;

    bool m_bStarted = false;
    bool m_bEnabled = false;
    CPackageList m_Packages;
    std::deque<stMountItem*> m_lstMounted; ///< waiting to become ready, oldest first
    DownloadPorts m_Ports{DEFAULT_PORT, DEFAULT_PORT, DEFAULT_PORT};
    int32_t m_nMinTipsNetSpeed = 5;
    int32_t m_nKeepAlive = 0; ///< above 0 it goes out in place of the round trip

    int32_t m_nCurPkg = NO_PACKAGE;
    EState m_nState = EState::Requested;
    int32_t m_nProgress = 0; ///< of 10000; while paused, the milliseconds left
    int32_t m_nSpeed = 0;
    std::string m_strTipsText; ///< the process's last word to the player

    int64_t m_nUnansweredMs = 0;
    int64_t m_nSinceKeepAliveMs = 0;
    std::optional<uint32_t> m_LastSlowTip;
    std::optional<uint32_t> m_LastSpeedEvent;

    CDownloadWorker m_Worker;
};
