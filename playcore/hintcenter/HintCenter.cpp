/*
 * Connects the host's events and other modules' calls to the parts that show tips. OnModulesReady
 * builds these parts once m_Host is filled, Update and Render drive them each frame, and Stop
 * takes them down again. IsRunning() tests m_pTipsReminder alone, so this pointer stands for the
 * whole running state, and entry points that can be called before start-up or after stop check it
 * or the part they need. Map changes clear the main tips on leaving and again on entering.
 */
#include "playcore/hintcenter/HintCenter.h"

#include "host/IRecordLoader.h"
#include "modules/Send.h"
#include "playcore/hintcenter/Notices.h"

namespace {

#pragma pack(push, 1)
/// The start of the server's map change.
struct stMapChange {
    // Both fields together give the one number that ShowBanner takes: nGroup * MAPS_PER_GROUP +
    // nNumber.
    uint16_t nGroup;
    uint16_t nNumber;
};
#pragma pack(pop)

// The one mode that HideFloatTips acts on; it ignores other values.
constexpr int32_t HIDE_ALL_MAIN_TIPS = 1;

} // namespace

EXPORT_MODULE(CreateHintCenter, CHintCenter)

CHintCenter::CHintCenter()
{
    SetProcessText(Unscramble(SCRAMBLED("Starvale tip centre")));
}

CHintCenter::~CHintCenter()
{
    m_Host = {}; // without a stop before, the host's modules may be gone: the parts must not call them
}

CHintCenter::EventMap CHintCenter::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_SYS, EV_SYS_MODULES_READY, &CHintCenter::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CHintCenter::OnShutdown},
        {EVC_NETMSG, MSG_NOTICE, &CHintCenter::OnNotice},
        {EVC_NETMSG, MSG_CHANGE_MAP, &CHintCenter::OnMapChange},
        {EVC_GAME, EV_GAME_MAP_ENTERED, &CHintCenter::OnMapEntered},
        {EVC_DEBUG, EV_DEBUG_COMMAND, &CHintCenter::OnIgnored},
        {EVC_NETMSG, EVENT_ANY, &CHintCenter::OnIgnored},
    };
    return {ROWS};
}

// Life cycle

int32_t CHintCenter::OnModulesReady(const stEvent*)
{
    // A second ready event must not build on old parts or register hooks twice. Before the first
    // start this is harmless, because m_pShowOffBar exists from construction.
    Stop();
    // Has to come before RegisterScripts, which needs pGameUI, and before the parts, which are
    // built on m_Host.
    FindModules();
    if (auto* pRecords = FindModule<IRecordLoader>())
        m_pTipTable = pRecords->GetTable(Unscramble(SCRAMBLED("SystemTips")));
    // The hooks exist before the parts do. One that fires in between finds IsRunning() false and
    // does nothing.
    RegisterScripts();

    m_pAttackReminder = std::make_unique<CAttackReminder>(m_Host);
    m_pTipsReminder = std::make_unique<CTipsReminder>(m_Host);
    m_pScrollNotice = std::make_unique<CScrollNotice>(m_Host);
    m_pTipsReminder->Init();
    m_Overlays.LoadPictures();
    return EVENT_CONTINUE;
}

void CHintCenter::FindModules()
{
    // A module may be missing, so whoever uses one of these pointers tests it first.
    m_Host = {
        .pGameUI = FindModule<IGameUI>(),
        .pEffects = FindModule<IEffectMgr>(),
        .pScene = FindModule<ISceneMgr>(),
        .pActors = FindModule<IActorMgr>(),
        .pChat = FindModule<IChatMgr>(),
        .pDevice = FindModule<IDevice>(),
        .pItems = FindModule<IItemMgr>(),
        .pResources = FindModule<IResourceMgr>(),
        .pNamedRecords = FindModule<INamedRecords>(),
        .pPlayCore = FindModule<IPlayCore>(),
        .pTeamMgr = FindSystemModule<ITeamMgr>(Unscramble(SCRAMBLED("TeamSystem")), Unscramble(SCRAMBLED("TeamMgr"))),
        .pLoginMgr = FindModule<ILoginMgr>(),
        .pLoadingMgr = FindModule<ILoadingMgr>(),
        .pMapNames = ExpectModule<IMapNames>(LOG_SOURCE, 193),
        .pDisplay = FindModule<IDisplay>(),
    };
}

int32_t CHintCenter::OnShutdown(const stEvent*)
{
    Stop();
    return EVENT_CONTINUE;
}

void CHintCenter::Stop()
{
    m_pTipTable = nullptr;
    m_pAttackReminder.reset();
    m_pTipsReminder.reset();
    m_pShowOffBar->Clear();
    m_pScrollNotice.reset();
    if (m_Host.pGameUI)
        m_Host.pGameUI->UnregisterAll(GetId());
    m_Overlays.ReleaseAll();
    m_Boxes.SetCallback(nullptr, {}); // its module stops, too
    // Comes last, because UnregisterAll above still needs pGameUI.
    m_Host = {};
}

// Events

int32_t CHintCenter::OnNotice(const stEvent* pEvent)
{
    // m_nSpeakerId goes along by reference: a notice that makes an actor speak stores the actor's
    // id in it.
    const auto* pNotice = BodyOf<stNoticeMessage>(pEvent);
    return pNotice && IsRunning() ? HandleNotice(*this, *pNotice, m_nSpeakerId) : EVENT_CONTINUE;
}

int32_t CHintCenter::OnMapChange(const stEvent* pEvent)
{
    constexpr int32_t NO_BANNER = -1;

    const auto* pChange = BodyOf<stMapChange>(pEvent);
    if (!pChange)
        return NO_BANNER;
    // Only logged, the banner is still tried. A number below MAPS_PER_GROUP keeps the results of
    // different groups apart.
    if (pChange->nGroup >= MAPS_PER_GROUP || pChange->nNumber >= MAPS_PER_GROUP)
        LogAssert(LOG_SOURCE, 2264);
    const bool bLoaded = m_Overlays.ShowBanner(pChange->nGroup * MAPS_PER_GROUP + pChange->nNumber);
    // The old map's tips go even when the banner has no picture; only the return value tells the
    // two cases apart.
    HideFloatTips(HIDE_ALL_MAIN_TIPS);
    return bLoaded ? EVENT_CONTINUE : NO_BANNER;
}

int32_t CHintCenter::OnMapEntered(const stEvent*)
{
    // Tips that were queued while the map was loading are dropped together with the banner.
    m_Overlays.HideBanner();
    HideFloatTips(HIDE_ALL_MAIN_TIPS);
    return EVENT_CONTINUE;
}

// The frame

int32_t CHintCenter::Update(int32_t nElapsedMs)
{
    if (!IsRunning())
        return 0;
    // A negative time would turn back the clocks of the tips and of the reminder.
    nElapsedMs = std::max(nElapsedMs, 0);
    m_Overlays.Update(nElapsedMs);
    m_pAttackReminder->Update(nElapsedMs);
    m_pTipsReminder->Update(nElapsedMs);
    m_pShowOffBar->Update(nElapsedMs);
    // A stop resets m_pTipsReminder and m_pScrollNotice, which the lines below use without a test
    // of their own.
    if (!IsRunning())
        return 0; // the banner has run a script
    UpdateFiveTips(nElapsedMs);
    m_Repeats.Update(nElapsedMs);
    m_pScrollNotice->Update(nElapsedMs);
    RemindOfSlowFrames(nElapsedMs);
    return 0;
}

void CHintCenter::UpdateFiveTips(int32_t nElapsedMs)
{
    constexpr int64_t FIVE_TIPS_MS = 5000;

    if (m_bFiveTips)
        m_nFiveTipsMs += nElapsedMs;
    // Ends the time of more slots and goes back to USUAL_SLOTS. With frames of 16 ms, 312 frames
    // make 4992 ms and the 313th, at 5008 ms, ends it.
    if (m_nFiveTipsMs > FIVE_TIPS_MS) {
        m_nFiveTipsMs = 0;
        m_bFiveTips = false;
        m_pTipsReminder->SetMaxShown(CMainTips::USUAL_SLOTS);
    }
}

/// Every half hour, suggests hiding the other players to someone whose game runs slowly.
void CHintCenter::RemindOfSlowFrames(int32_t nElapsedMs)
{
    constexpr int32_t TIP_HIDE_PLAYERS = 51403;
    constexpr int32_t SMOOTH_FRAME_RATE = 30;
    constexpr uint32_t PERIOD_MS = 1800000;
    // Just short of wrapping, so that it is also due in the first 100 ms of the process.
    static auto s_dwSinceReminderMs = static_cast<uint32_t>(-100);

    if (!m_Host.pDevice || !m_Host.pActors)
        return;
    // The count goes on past the period until a slow frame comes while no players are hidden; only
    // a shown tip sets it back. Being static, it also survives a stop and a new start.
    s_dwSinceReminderMs += nElapsedMs;
    if (m_Host.pDevice->GetFrameRate() < SMOOTH_FRAME_RATE && s_dwSinceReminderMs >= PERIOD_MS &&
        m_Host.pActors->GetHidePlayersMode() == 0) {
        ShowTipCode(TIP_HIDE_PLAYERS);
        s_dwSinceReminderMs = 0;
    }
}

int32_t CHintCenter::Render()
{
    // Drawing alone is held back here. Update still runs, so tips grow older and end while they
    // are hidden.
    if (m_bVisible && m_pTipsReminder && m_Host.pGameUI && !m_Host.pGameUI->IsWindowOpen(WINDOW_LOADING))
        m_pTipsReminder->Render(EMarqueeFilter::ShowAll);
    return 0;
}

// The operations that only pass something on

void CHintCenter::AddAttackReminder(int32_t nKind, int32_t nValue, int32_t nAmount, const stPoint* pPosition,
                                    IActor* pActor, int32_t nExtra)
{
    if (!m_pAttackReminder || !pActor || !pPosition || !m_Host.pTeamMgr || !m_Host.pActors ||
        !CAttackReminder::IsWorthShowing(nKind, nAmount))
        return;
    // The mask drops the POPUP_AT_FEET bit, so that both forms of the message end the fight. After
    // that the same attackers can be warned of again.
    if ((nKind & ~POPUP_AT_FEET) == POPUP_LEFT_COMBAT)
        m_setShownTargets.clear();
    Guarded([&] { m_pAttackReminder->Add({0, nKind, nAmount, *pPosition, nValue, nExtra}, *pActor); });
}

void CHintCenter::AddShowOff(int32_t nValue, const char* pszText, int32_t nSeconds)
{
    // One byte less than the buffer leaves room for the closing zero.
    const std::string_view text = ClipText(OrEmpty(pszText), TIP_BUFFER_SIZE - 1);
    // The product needs 64 bits: 3000000 seconds are 3000000000 ms, more than an int32_t holds.
    if (IsRunning() && !text.empty())
        Guarded([&] { m_pShowOffBar->Add({std::string(text), int64_t{nSeconds} * 1000, nValue}); });
}

void CHintCenter::SetTipParamText(int32_t nRow, int32_t nColumn, const char* pszText)
{
    Guarded([&] { m_Params.Set(nRow, nColumn, OrEmpty(pszText)); });
}

void CHintCenter::SetTipParamInt(int32_t nRow, int32_t nColumn, int32_t nValue)
{
    // The temporary string lives until the call returns, so the pointer is valid for all of
    // SetTipParamText.
    SetTipParamText(nRow, nColumn, std::to_string(nValue).c_str());
}

void CHintCenter::HideFloatTips(int32_t nMode)
{
    if (nMode == HIDE_ALL_MAIN_TIPS && m_pTipsReminder)
        m_pTipsReminder->Clear();
}
