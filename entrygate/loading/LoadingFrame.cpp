// What the loading screen does in each frame.

#include "entrygate/loading/LoadingMgr.h"

#include "entrygate/login/Screens.h"
#include "host/IActorMgr.h"
#include "host/IImageLib.h"
#include "host/IStreamer.h"
#include "kernel/UIEvents.h"
#include "platform/Time.h"

namespace {

constexpr int32_t TIMED_SCREEN_MS = 3000;
constexpr uint32_t PATIENCE_MS = 60000;
/// So many frames' worth of the scene is loaded behind the screen.
constexpr int32_t SCENE_LOADING_ROUNDS = 15;

} // namespace

int32_t CLoadingMgr::Update(int32_t nElapsedMs)
{
    if (m_bActive && m_pGameUI) {
        m_nElapsedMs += nElapsedMs;
        if (!m_bCounted && m_nElapsedMs >= TIMED_SCREEN_MS && !IsInState(STATE_GAME)) {
            m_bActive = false; // there is no world to show
            m_bDone = true;
            return 0;
        }
        UpdateActive();
    } else if (m_pGameUI) {
        WatchLoadingWindow(nElapsedMs);
    }
    m_Fade.Advance(nElapsedMs);
    if (m_bWaiting)
        WatchZoneChange();
    return 0;
}

void CLoadingMgr::UpdateActive()
{
    if (!m_bCounted && m_nElapsedMs >= TIMED_SCREEN_MS)
        EndTimedScreen();
    if (m_bActive && m_bDone) {
        m_bActive = false;
        EnableInput(true);
        m_Pictures.Release();
    }
    m_nStuckMs = 0;
    if (m_Progress.TakeSceneStage())
        FinishScene();
    if (m_pGameUI && !m_pGameUI->IsWindowOpen(WINDOW_LOADING))
        m_bActive = false;
}

void CLoadingMgr::EndTimedScreen()
{
    EndLoading();
    m_nElapsedMs = 0;
    ShowWorld(); // again, over whatever the scripts put up in answer
    EnableInput(true);
    auto* pActors = FindModule<IActorMgr>();
    if (m_pGameUI && pActors && pActors->GetMapId() > MAPS_PER_GROUP)
        m_pGameUI->FireUIEvent(UIE_OnEnterMap, Unscramble(SCRAMBLED("%d, %d")), pActors->GetPreviousMapId(),
                               pActors->GetMapId());
}

void CLoadingMgr::FinishScene()
{
    auto* pStreamer = FindModule<IStreamer>();
    for (int32_t i = 0; pStreamer && i < SCENE_LOADING_ROUNDS; ++i)
        pStreamer->LoadSome();
    if (auto* pImages = FindModule<IImageLib>())
        pImages->FlushPending();
    if (m_bCounted)
        EndLoading();
}

void CLoadingMgr::WatchLoadingWindow(int32_t nElapsedMs)
{
    if (!m_pGameUI->IsWindowOpen(WINDOW_LOADING)) {
        m_nStuckMs = 0;
        return;
    }
    HideWorld();
    m_nStuckMs += nElapsedMs;
    if (m_nStuckMs >= PATIENCE_MS) {
        m_nStuckMs = 0;
        ShowStoredBox(m_pGameUI, BOX_PLAIN, SCRAMBLED("载入时间过长，请检查网络后重新登录"));
    }
}

void CLoadingMgr::SetWaiting(bool bWaiting)
{
    m_bWaiting = bWaiting;
    m_nWaitStart = platform::Ticks();
    PostEvent(EVC_GAME, EV_GAME_ZONE_WAIT);
}

void CLoadingMgr::WatchZoneChange()
{
    HideWorld();
    if (m_bWaitBoxShown || platform::Ticks() - m_nWaitStart < PATIENCE_MS)
        return;
    m_bWaitBoxShown = true;
    ShowStoredBox(m_pGameUI, BOX_PLAIN, SCRAMBLED("切换分区超时，请重新登录"));
    EnableInput(true);
}

void CLoadingMgr::HideWorld()
{
    if (m_pDisplay)
        m_pDisplay->SetWorldVisible(false);
}

void CLoadingMgr::EnableInput(bool bEnable)
{
    if (m_pGameUI)
        m_pGameUI->EnableInput(bEnable);
}

void CLoadingMgr::DrawTimedBar()
{
    if (!m_bActive || m_bCounted || !m_pGameUI || !m_pGameUI->IsWindowOpen(WINDOW_LOADING))
        return;
    EnableInput(false);
    const bool bFirstDraw = std::exchange(m_bFirstDraw, false);
    if (auto* pImages = bFirstDraw ? ::FindModule<IImageLib>(GetOwner()) : nullptr)
        pImages->FlushPending();
    DrawBar({bFirstDraw ? 0 : m_nElapsedMs, TIMED_SCREEN_MS});
}

void CLoadingMgr::SetScreenFade(int32_t nMode, uint32_t dwRgb, uint32_t dwDurationMs)
{
    m_Fade = CScreenFade(nMode, dwRgb, dwDurationMs);
}

void CLoadingMgr::DrawFade()
{
    if (m_pDisplay)
        m_Fade.Draw(*m_pDisplay);
}
