#pragma once

#include "entrygate/loading/LoadingPictures.h"
#include "entrygate/loading/ScreenFade.h"
#include "host/IGameUI.h"
#include "kernel/ModuleHelper.h"

struct IResourceMgr;

/// The loading screen, which is either counted by the modules' steps or simply timed, and the screen fade.
class CLoadingMgr : public TModule<CLoadingMgr, ILoadingMgr> {
public:
    static EventMap GetClassEventMap();
    int32_t Update(int32_t nElapsedMs) override;
    void SetScreenFade(int32_t nMode, uint32_t dwRgb, uint32_t dwDurationMs) override;

    /// Whether a zone change is waiting for the server.
    void SetWaiting(bool bWaiting);
    bool HasLoadedResources() const { return m_Progress.HasLoadedResources(); }
    const std::string& GetTip() const { return m_strLoadingTip; }

    void DrawTimedBar();
    void DrawFade();

private:
    // LoadingMgr.cpp
    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    int32_t OnBegin(const stEvent* pEvent);
    int32_t OnTotals(const stEvent* pEvent);
    int32_t OnStep(const stEvent* pEvent);
    int32_t OnEnd(const stEvent* pEvent);
    std::string ChooseBackground(int32_t nMapNumber, int32_t nMapGroup);
    void ChooseTip();
    void ComputeProgress();
    void DrawBar(stBarFill fill);
    void EndLoading();
    void ShowWorld();
    void RequestHealthSync();

    // LoadingFrame.cpp
    void UpdateActive();
    void EndTimedScreen();
    void FinishScene();
    void WatchLoadingWindow(int32_t nElapsedMs);
    void WatchZoneChange();
    void HideWorld();
    void EnableInput(bool bEnable);

    IGameUI* m_pGameUI = nullptr;
    IDevice* m_pDevice = nullptr;
    IDisplay* m_pDisplay = nullptr;
    IResourceMgr* m_pResourceMgr = nullptr;

    CLoadingPictures m_Pictures;
    CLoadingProgress m_Progress;
    CScreenFade m_Fade;
    std::string m_strLoadingTip = Unscramble(SCRAMBLED("正在进入游戏世界，请稍候……"));

    bool m_bActive = false;
    bool m_bCounted = true;
    bool m_bDone = false;
    bool m_bFirstDraw = false;
    int64_t m_nElapsedMs = 0;
    int32_t m_nLastZone = 0;

    bool m_bWaiting = false;
    bool m_bWaitBoxShown = false;
    uint32_t m_nWaitStart = 0;
    int64_t m_nStuckMs = 0; ///< for how long the loading window has been open with nothing loading
};

/// Over the world it is the overlay that the scripts show.
void ShowLoadingPanel(IGameUI& gameUI);

inline void SetLoadingWait(bool bWaiting)
{
    if (CLoadingMgr* pLoading = CLoadingMgr::GetInstance())
        pLoading->SetWaiting(bWaiting);
}
