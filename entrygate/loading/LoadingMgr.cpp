#include "entrygate/loading/LoadingMgr.h"

#include "entrygate/login/Screens.h"
#include "host/IActorMgr.h"
#include "host/IDevice.h"
#include "host/IResourceMgr.h"
#include "host/IVFile.h"
#include "kernel/UIEvents.h"
#include "kernel/Wire.h"
#include "modules/Send.h"
#include "platform/Time.h"

namespace {

constexpr char SOURCE[] = ".\\LoadingMgr";
constexpr int32_t LINE_MODULE_MISSING = 155;
constexpr int32_t LINE_NO_MAIN_ACTOR = 758;

constexpr int32_t CONTROL_LOADING_BAR = 26;
constexpr int32_t CONTROL_FADE = 35;
constexpr int32_t TABLE_LOADING_TIPS = 23;
constexpr int32_t FULL_BAR = 100;

// The third parameter of EV_WND_LAYOUT.
constexpr int32_t LAYOUT_FOR_WORLD = 1;
constexpr int32_t LAYOUT_FOR_LOADING = 2;

#pragma pack(push, 1)
struct stLoadingTipRow {
    int32_t nId;
    char szText[256];
};

struct stHealthSyncBody {
    int32_t nActorId;
    int32_t reserved;
};
#pragma pack(pop)

int GetLoadingTip(CLoadingMgr& loading, lua_State* L)
{
    return LuaPush(L, loading.GetTip().c_str());
}

constexpr stLuaFunction FUNCTIONS[] = {
    {SCRAMBLED("lua_GetLoadingTip"), WithInstance<CLoadingMgr, GetLoadingTip>},
};

template <void (CLoadingMgr::*DRAW)(), int32_t RESULT>
int32_t DrawHook(stControlRecord&, IControl*)
{
    if (CLoadingMgr* pLoading = CLoadingMgr::GetInstance())
        (pLoading->*DRAW)();
    return RESULT;
}

/// False when the overlay is not in use.
bool SwitchOverlay(IGameUI& gameUI, bool bShown)
{
    if (!gameUI.IsWindowOpen(WINDOW_LOADING_OVERLAY))
        return false;
    gameUI.FireUIEvent(UIE_OnGotoLoading, Unscramble(SCRAMBLED("%d")), bShown);
    return true;
}

} // namespace

void ShowLoadingPanel(IGameUI& gameUI)
{
    if (!SwitchOverlay(gameUI, true))
        gameUI.ShowPanel(PANEL_LOADING);
}

EXPORT_MODULE(CreateLoadingMgr, CLoadingMgr)

CLoadingMgr::EventMap CLoadingMgr::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_SYS, EV_SYS_MODULES_READY, &CLoadingMgr::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CLoadingMgr::OnShutdown},
        {EVC_LOGIN, EV_LOADING_BEGIN, &CLoadingMgr::OnBegin},
        {EVC_LOGIN, EV_LOADING_TOTALS, &CLoadingMgr::OnTotals},
        {EVC_LOGIN, EV_LOADING_STEP, &CLoadingMgr::OnStep},
        {EVC_LOGIN, EV_LOADING_END, &CLoadingMgr::OnEnd},
    };
    return {ROWS};
}

int32_t CLoadingMgr::OnModulesReady(const stEvent*)
{
    m_pGameUI = FindModule<IGameUI>();
    m_pDisplay = FindModule<IDisplay>();
    m_pDevice = FindModule<IDevice>();
    m_pResourceMgr = FindModule<IResourceMgr>();
    if (m_pGameUI) {
        m_pGameUI->RegisterHook(HOOK_DRAW_CONTROL, Hook<DrawHook<&CLoadingMgr::DrawTimedBar, 1>>, GetId(),
                                CONTROL_LOADING_BAR);
        m_pGameUI->RegisterHook(HOOK_DRAW_CONTROL, Hook<DrawHook<&CLoadingMgr::DrawFade, 0>>, GetId(), CONTROL_FADE);
        RegisterLuaFunctions<FUNCTIONS>(m_pGameUI, GetId());
    }
    if (!m_pGameUI || !m_pDisplay || !m_pDevice || !m_pResourceMgr)
        LogAssert(SOURCE, LINE_MODULE_MISSING);
    return EVENT_CONTINUE;
}

int32_t CLoadingMgr::OnShutdown(const stEvent*)
{
    m_Pictures.Release();
    if (m_pGameUI)
        m_pGameUI->UnregisterAll(GetId());
    m_pGameUI = nullptr;
    m_pDisplay = nullptr;
    m_bActive = false;
    return EVENT_CONTINUE;
}

// Beginning

int32_t CLoadingMgr::OnBegin(const stEvent* pEvent)
{
    if (m_bActive)
        return EVENT_CONTINUE;
    const int32_t nMapNumber = IntParam(pEvent, 0);
    SendEvent(EVC_WND, EV_WND_LAYOUT, 0, ClientLayoutParam(GetHost()), LAYOUT_FOR_LOADING);
    m_Progress.Begin(nMapNumber > 0);
    m_Pictures.LoadPictures(m_pDisplay, m_pDevice, FindModule<IVFile>(),
                            ChooseBackground(nMapNumber, IntParam(pEvent, 2)));
    ChooseTip();

    m_bCounted = IntParam(pEvent, 1) == 0;
    m_bActive = m_bFirstDraw = true;
    m_bDone = m_bWaiting = m_bWaitBoxShown = false;
    m_nElapsedMs = 0;

    HideWorld();
    if (m_pGameUI)
        ShowLoadingPanel(*m_pGameUI);
    ComputeProgress();
    EnableInput(false);
    return EVENT_CONTINUE;
}

/// A player who comes from another zone sees the new zone's picture.
std::string CLoadingMgr::ChooseBackground(int32_t nMapNumber, int32_t nMapGroup)
{
    auto* pLoginMgr = FindModule<ILoginMgr>();
    const int32_t nZone = pLoginMgr ? pLoginMgr->GetServerId() : 0;
    const bool bZoneChanged = m_nLastZone != 0 && m_nLastZone != nZone;
    m_nLastZone = nZone;
    return bZoneChanged ? ZoneBackgroundPath(nZone) : MapBackgroundPath(nMapNumber, nMapGroup);
}

void CLoadingMgr::ChooseTip()
{
    IDataTable* pTips = m_pResourceMgr ? m_pResourceMgr->GetTable(TABLE_LOADING_TIPS) : nullptr;
    const int32_t nCount = RowCount(pTips);
    if (const auto* pRow = nCount > 0 ? RowAt<stLoadingTipRow>(pTips, std::rand() % nCount) : nullptr)
        m_strLoadingTip = TextOf(pRow->szText);
}

// Progress

int32_t CLoadingMgr::OnTotals(const stEvent* pEvent)
{
    m_Progress.Announce(IntParam(pEvent, 0), IntParam(pEvent, 1));
    ComputeProgress();
    return EVENT_HANDLED;
}

int32_t CLoadingMgr::OnStep(const stEvent* pEvent)
{
    if (m_bActive && m_bCounted) {
        m_Progress.AddSteps(IntParam(pEvent, 0), IntParam(pEvent, 1));
        ComputeProgress();
        platform::SleepMs(0); // loading keeps this thread busy; let the others have a turn
    }
    return EVENT_HANDLED;
}

void CLoadingMgr::ComputeProgress()
{
    const stBarFill fill = m_Progress.Compute();
    DrawBar(fill);
    if (fill.nValue >= FULL_BAR)
        m_bDone = true;
}

void CLoadingMgr::DrawBar(stBarFill fill)
{
    if (m_bActive && m_pGameUI && m_pDisplay && m_pDevice)
        m_Pictures.Draw(*m_pDisplay, *m_pDevice, fill, m_strLoadingTip);
}

// Ending

int32_t CLoadingMgr::OnEnd(const stEvent*)
{
    EndLoading();
    return EVENT_CONTINUE;
}

void CLoadingMgr::EndLoading()
{
    m_bActive = false;
    m_bDone = true;
    if (m_pGameUI) {
        ShowWorld();
        RequestHealthSync();
    }
    m_Pictures.Release();
    PostEvent(EVC_GAME, EV_GAME_LOADING_DONE);
    PostEvent(EVC_WND, EV_WND_LAYOUT, 0, ClientLayoutParam(GetHost()), LAYOUT_FOR_WORLD);
}

void CLoadingMgr::ShowWorld()
{
    if (IGameUI* pGameUI = m_pGameUI) {
        pGameUI->EnableInput(true);
        SwitchOverlay(*pGameUI, false);
        pGameUI->ShowPanel(PANEL_GAME);
    }
}

void CLoadingMgr::RequestHealthSync()
{
    if (IActor* pHero = MainActorOf(FindModule<IActorMgr>()))
        SendBody(FindModule<ILoginMgr>(), MSG_HEALTH_SYNC, stHealthSyncBody{pHero->GetActorId(), 0});
    else
        LogLine(LOG_LEVEL_ERROR, SOURCE, LINE_NO_MAIN_ACTOR, "血量同步，客户端未发同步包");
}
