/*
 * Leads the client through its changes of stage: into the role screen and the world, back out, and
 * out of the program. A request sends a message to the server, and the state changes back only
 * when the reply arrives, in OnLoggedOut or OnBackToRolesReply. Quitting does not wait for a
 * reply. Boxes shown here come back through OnBoxAnswer, which picks the next step by the kind of
 * box and the button. The flags m_bQuitting and m_bRelogin decide what a logout reply still does.
 */
#include "entrygate/login/LoginMgr.h"

#include "entrygate/loading/LoadingMgr.h"
#include "entrygate/login/AccountLogin.h"
#include "host/IActorMgr.h"
#include "host/IDevice.h"
#include "host/IFightPower.h"
#include "host/ILoginNet.h"
#include "host/INetEngine.h"
#include "kernel/UIEvents.h"
#include "modules/IHintCenter.h"

namespace {

constexpr int32_t TIP_CANNOT_LEAVE_NOW = 21413;
/// An actor in any of these states is too busy to leave.
constexpr int32_t BUSY_STATES[] = {10, 7, 1, 38};

constexpr uint8_t LOGOUT_BODY = 0;
/// The modules of the in-game stage report a step each; one of them only the first time.
constexpr int32_t MODULE_LOADING_STEPS = 10;

struct stMilestone {
    int32_t nProgress; ///< the parameter of EV_GAME_LOGIN_PROGRESS
    int32_t nLogLine;
    const char* pszLogText;
};

constexpr stMilestone ACCOUNT_LOGGED_IN{1, 1814, "Velmis ： 账号正常登录"};
constexpr stMilestone ACCOUNT_LOGGED_OUT{2, 1174, "Velmis ： 账号正常退出"};
constexpr stMilestone ROLE_ENTERED{4, 1834, "Velmis ： 角色正常登录"};
constexpr stMilestone ROLE_LEFT{5, 1168, "Velmis ： 角色正常退出"};

constexpr const char* TEXT_DATA_REJECTED = SCRAMBLED("游戏数据异常，请重新启动游戏");
constexpr stCodeText FORCED_LOGOUTS[] = {
    {REPLY_LOGGED_IN_ELSEWHERE, SCRAMBLED("您的账号已在其他地方登录")},
    {REPLY_MAINTENANCE, SCRAMBLED("服务器开始维护，请稍后再登录")},
    {REPLY_DATA_REJECTED, TEXT_DATA_REJECTED},
    {REPLY_SPEED_REJECTED, TEXT_DATA_REJECTED},
    {REPLY_KICKED, SCRAMBLED("您已被管理员请出游戏")},
};
constexpr stCodeText FORCED_RETURNS[] = {
    {REPLY_ROLE_KICKED, SCRAMBLED("您的角色已被强制下线")},
};

void Announce(CLoginMgr& loginMgr, const stMilestone& milestone)
{
    loginMgr.SendToOwner(EVC_GAME, EV_GAME_LOGIN_PROGRESS, milestone.nProgress);
    loginMgr.LogLine(LOG_LEVEL_INFO, LOGIN_MGR_SOURCE, milestone.nLogLine, milestone.pszLogText);
}

// A code that is missing from the table shows no box, so ordinary replies can pass through here
// too. The box is of the kind BOX_RESTART, whose answer logs out and restarts through the
// launcher.
void ExplainForcedExit(IGameUI* pGameUI, const stLogoutReply& reply, std::span<const stCodeText> reasons)
{
    if (reply.nCode == REPLY_SERVER_TEXT)
        ShowBox(pGameUI, BOX_RESTART, TextOf(reply.szText));
    else if (const char* pszReason = TextOfCode(reasons, reply.nCode))
        ShowStoredBox(pGameUI, BOX_RESTART, pszReason);
}

} // namespace

// Entering

int32_t CLoginMgr::OnLoginState(const stEvent* pEvent)
{
    IModuleMgr* pMgr = GetModuleMgr();
    if (pMgr && IntParam(pEvent, 0) == LOGIN_ACCOUNT_ACCEPTED) {
        pMgr->SwitchState(STATE_ROLE_SELECTION);
        Announce(*this, ACCOUNT_LOGGED_IN);
    } else if (pMgr && IntParam(pEvent, 0) == LOGIN_ROLE_IN_WORLD) {
        // The loading screen opens before the switch to the game state, so that the totals are
        // announced before that stage begins.
        if (m_pGameUI) {
            OpenLoadingScreen();
            Announce(*this, ROLE_ENTERED);
        }
        pMgr->SwitchState(STATE_GAME);
    }
    return EVENT_HANDLED;
}

void CLoginMgr::OpenLoadingScreen()
{
    SendToOwner(EVC_LOGIN, EV_LOADING_BEGIN);
    const CLoadingMgr* pLoading = CLoadingMgr::GetInstance();
    const bool bLoadedBefore = pLoading && pLoading->HasLoadedResources();
    // The bool counts as 0 or 1: 10 steps are announced the first time, and 9 once the resources
    // are loaded. A total that is too high would wait for a step that never comes.
    SendToOwner(EVC_LOGIN, EV_LOADING_TOTALS, STAGE_MODULES, MODULE_LOADING_STEPS - bLoadedBefore);
}

void CLoginMgr::SetEnterCount(int32_t nCount)
{
    m_nEnterCount = nCount;
    // Only a count of 0 starts the entry report; other values are just stored.
    if (nCount == 0)
        StartReport(REPORT_ENTRY);
}

void CLoginMgr::StartReport(EReportMode eMode)
{
    // A report needs at least one server row to work with, and is skipped when none is wanted.
    if (!m_pServerList || m_pServerList->Count() == 0 || !CSystemReport::IsWanted())
        return;
    auto* pEngine = FindModule<INetEngine>();
    m_Report.Start(eMode, pEngine ? pEngine->GetNetValue() : 0, *m_pServerList);
}

int32_t CLoginMgr::OnNoticeReply(const stEvent* pEvent)
{
    if (const auto* pReply = BodyOf<stNoticeReply>(pEvent); pReply && pReply->bMustRegister)
        ShowStoredBox(m_pGameUI, BOX_NOTICE, SCRAMBLED("您的账号尚未完成实名登记，暂时不能创建新角色"));
    return EVENT_CONTINUE;
}

// Logging out

int32_t CLoginMgr::OnLogoutRequest(const stEvent* pEvent)
{
    Logout(IntParam(pEvent, 0));
    return EVENT_HANDLED;
}

void CLoginMgr::Logout(int32_t nKind)
{
    if (auto* pCapability = FindModule<IFightPower>())
        SetSelectedPower(pCapability->GetFightPower(true)); // the role screen shows it without asking the server again
    // Read once at the start, so that the later announcement rests on the state in which the
    // logout began.
    const bool bInWorld = IsInState(STATE_GAME);
    if (bInWorld && m_pGameUI)
        m_pGameUI->FireUIEvent(UIE_OnGameQuit, "");
    // On the account screen there is no login to end, so nothing is sent.
    if (IsInState(STATE_ACCOUNT_LOGIN) || !FindModule<ILoginNet>())
        return;

    // The way back to the roles has a message of its own and announces nothing here. The other
    // kinds must lie between LOGOUT_QUIT and LOGOUT_TO_ACCOUNT, and the logout is announced only
    // if the message could be sent. From the world, leaving the role is announced before leaving
    // the account.
    if (nKind == LOGOUT_TO_ROLES) {
        SendBody(this, MSG_BACK_TO_ROLES, LOGOUT_BODY);
    } else if (nKind >= LOGOUT_QUIT && nKind <= LOGOUT_TO_ACCOUNT && SendBody(this, MSG_LOGOUT, LOGOUT_BODY)) {
        if (bInWorld)
            Announce(*this, ROLE_LEFT);
        Announce(*this, ACCOUNT_LOGGED_OUT);
    }
}

int32_t CLoginMgr::OnLogoutReply(const stEvent* pEvent)
{
    const auto* pReply = BodyOf<stLogoutReply>(pEvent);
    if (!pReply || !m_pGameUI)
        return EVENT_HANDLED;
    if (pReply->nCode == REPLY_OK)
        OnLoggedOut();
    else
        ExplainForcedExit(m_pGameUI, *pReply, FORCED_LOGOUTS);
    return EVENT_HANDLED;
}

void CLoginMgr::OnLoggedOut()
{
    if (auto* pLoginNet = FindModule<ILoginNet>(); pLoginNet && m_nSessionId != 0)
        pLoginNet->CloseSession(m_nSessionId);
    // The exchange clears the flag, so it turns only one logout reply into the box for a new
    // login. That path leaves the state as it is; otherwise the account screen opens, unless the
    // program is already quitting.
    if (std::exchange(m_bRelogin, false)) {
        ShowStoredBox(m_pGameUI, BOX_RELOGIN, SCRAMBLED("您已与服务器断开连接，请重新登录"));
    } else if (IModuleMgr* pMgr = GetModuleMgr(); pMgr && !m_bQuitting) {
        pMgr->GotoState(STATE_ACCOUNT_LOGIN);
        ShowStoredPanel(m_pGameUI, PANEL_ACCOUNT);
    }
}

int32_t CLoginMgr::OnBackToRolesReply(const stEvent* pEvent)
{
    const auto* pReply = BodyOf<stLogoutReply>(pEvent);
    IModuleMgr* pMgr = GetModuleMgr();
    // The condition also carries out the change of state: without a pending zone, GotoState runs
    // here, and a refusal ends the method. With a pending zone the role screen is skipped and the
    // role goes on to the new zone.
    if (!pReply || !pMgr || (!IsZonePending() && pMgr->GotoState(STATE_ROLE_SELECTION) < 0))
        return EVENT_CONTINUE;
    if (m_pGameUI && IsZonePending()) {
        EnterPendingZone();
        SetLoadingWait(true);
    } else if (m_pGameUI && !m_pGameUI->IsWindowOpen(WINDOW_LOADING)) {
        ShowStoredPanel(m_pGameUI, PANEL_ROLES);
    }
    ExplainForcedExit(m_pGameUI, *pReply, FORCED_RETURNS);
    return EVENT_CONTINUE;
}

// Tells whether the hero may leave now, and shows a tip if not. Without a hero or its states
// nothing stands in the way. A dead hero is refused just like a busy one.
bool CLoginMgr::MayLeave()
{
    IActor* pHero = MainActorOf(FindModule<IActorMgr>());
    IActorStates* pStates = pHero ? pHero->GetStates() : nullptr;
    if (!pStates)
        return true;
    const bool bBusy = std::ranges::any_of(BUSY_STATES, [&](int32_t nState) { return pStates->HasState(nState); });
    if (!bBusy && pHero->IsAlive())
        return true;
    if (auto* pHints = FindModule<IHintCenter>())
        pHints->ShowTipCode(TIP_CANNOT_LEAVE_NOW);
    return false;
}

// Quitting

int32_t CLoginMgr::OnCloseRequest(const stEvent*)
{
    ConfirmQuit(QUIT_GAME);
    return EVENT_CONTINUE;
}

void CLoginMgr::ConfirmQuit(EQuitKind eKind)
{
    // In the world a countdown takes the place of the box. QUIT_GAME without an actor manager ends
    // here with neither of them.
    if (IsInState(STATE_GAME) && ((eKind == QUIT_GAME && !FindModule<IActorMgr>()) || StartQuitCountdown(eKind)))
        return;
    if (eKind == QUIT_GAME)
        ShowStoredBox(m_pGameUI, BOX_QUIT, SCRAMBLED("确定要退出游戏吗？"));
    else
        ShowStoredBox(m_pGameUI, BOX_QUESTION, SCRAMBLED("确定要退出游戏并返回登录器吗？"), BUTTON_LEAVE_LAUNCHER);
}

/// A player in a fight may not vanish at once: the scripts count down, and then quit.
bool CLoginMgr::StartQuitCountdown(EQuitKind eKind)
{
    auto* pActors = FindModule<IActorMgr>();
    if (!m_pGameUI || !pActors || !pActors->NeedsQuitCountdown())
        return false;
    // The kind goes along so that the scripts can tell which way of quitting was asked for.
    m_pGameUI->FireUIEvent(UIE_OnCountAndQuitGame, Unscramble(SCRAMBLED("%d")), eKind);
    return true;
}

void CLoginMgr::Quit(EQuitKind eKind)
{
    // Checked again although ConfirmQuit did so before showing the box: the need for a countdown
    // may have arisen while the box stood open.
    if (StartQuitCountdown(eKind))
        return;
    if (eKind == QUIT_WITH_LAUNCHER)
        QuitWithLauncher();
    else
        QuitGame();
}

// The launcher is told first, because QuitGame ends by posting the quit.
void CLoginMgr::QuitWithLauncher()
{
    NotifyLauncherOfExit();
    QuitGame();
}

void CLoginMgr::QuitGame()
{
    StartReport(REPORT_QUIT);
    if (auto* pDevice = FindModule<IDevice>())
        platform::HideWindow(pDevice->GetMainWindow());
    Logout(LOGOUT_QUIT);
    // From here on a logout reply that is still handled no longer opens the account screen in
    // OnLoggedOut.
    m_bQuitting = true;
    platform::PostQuit(0);
}

// Leaves without a question, a countdown or a report, unlike the way through ConfirmQuit.
int32_t CLoginMgr::OnExitRequest(const stEvent*)
{
    Logout(LOGOUT_QUIT);
    NotifyLauncherOfExit();
    platform::PostQuit(0);
    return EVENT_CONTINUE;
}

void CLoginMgr::OnBoxAnswer(const stBoxAnswer& answer)
{
    const int32_t nButton = answer.anValues[0];
    if (!answer.nAnswer)
        return;
    // The order of the tests matters: BUTTON_QUIT quits from whatever box it is in, and a
    // confirmed BOX_QUIT does so whatever its button.
    if (answer.nBoxKind == BOX_QUIT || nButton == BUTTON_QUIT) {
        Quit(QUIT_GAME);
    } else if (answer.nBoxKind == BOX_QUESTION && nButton == BUTTON_LEAVE_LAUNCHER) {
        Quit(QUIT_WITH_LAUNCHER);
    } else if (answer.nBoxKind == BOX_RESTART) {
        Logout(LOGOUT_QUIT);
        // Starts the launcher where that applies, and then quits the game itself.
        CAccountLogin::RestartWithLauncher(*this);
    } else if (answer.nBoxKind == BOX_NOTICE && GetRoleCount() == 0) {
        QuitWithLauncher();
    } else if (answer.nBoxKind == BOX_NOTICE) {
        ShowStoredPanel(m_pGameUI, PANEL_ROLES);
    }
}
