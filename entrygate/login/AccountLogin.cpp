/*
 * Runs the account screen from its first showing to the login request. A script or a launcher
 * result leads to StartLogin, which finds the server's address and opens the connection;
 * OnConnected then sends the request. Update drives the retry and the timeout and collects the
 * launcher's result. These steps share their state through the globals for the account, the retry
 * and the timeout.
 */
#include "entrygate/login/AccountLogin.h"

#include "entrygate/crash/CrashGuard.h"
#include "entrygate/login/LoginMgr.h"
#include "host/IDevice.h"
#include "host/IDisplay.h"
#include "host/ILoginNet.h"
#include "host/IRecordLoader.h"
#include "kernel/UIEvents.h"
#include "platform/Files.h"

namespace {

constexpr int32_t LOGIN_TIMEOUT_MS = 20000;
constexpr int32_t RETRY_INTERVAL_MS = 1500;
constexpr uint8_t CLIENT_KIND_DESKTOP = 2;

/// Null unless the launcher has handed servers over.
stArborLoginData* LauncherLogin()
{
    CArborLogin* pLauncher = CArborLogin::GetInstance();
    return pLauncher && !pLauncher->GetLoginData().Servers().empty() ? &pLauncher->GetLoginData() : nullptr;
}

/// The distributor that this copy of the game came from.
int32_t ReadChannel()
{
    return LeadingInt(platform::ReadWholeFile(Unscramble(SCRAMBLED("config\\channel.txt"))).value_or(""));
}

} // namespace

EXPORT_MODULE(CreateAccountLogin, CAccountLogin)

CAccountLogin::EventMap CAccountLogin::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_NETMSG, MSG_LOGIN, &CAccountLogin::OnLoginReply},
        {EVC_SYS, EV_SYS_MODULES_READY, &CAccountLogin::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CAccountLogin::OnShutdown},
        {EVC_SYS, EV_SYS_MODULES_READY, &CAccountLogin::OnModulesReadyTables},
        {EVC_SYS, EV_SYS_STAGE_ENTER, &CAccountLogin::OnStageEnter},
        {EVC_NETMSG, EV_NET_CONNECTED, &CAccountLogin::OnConnected},
    };
    return {ROWS};
}

int32_t CAccountLogin::OnModulesReady(const stEvent*)
{
    // A hand-over that ended while there was no account screen must not log the player in.
    if (CArborLogin* pLauncher = CArborLogin::GetInstance())
        pLauncher->TakeResult();
    if (IGameUI* pGameUI = GetGameUI())
        RegisterWithUI(*pGameUI);
    ShowAccountScreen();
    return EVENT_CONTINUE;
}

int32_t CAccountLogin::OnModulesReadyTables(const stEvent*)
{
    auto* pRecords = FindModule<IRecordLoader>();
    // BanText copes with a missing table by giving only the remaining time.
    m_pBanTable = pRecords ? pRecords->GetTable(Unscramble(SCRAMBLED("BanReasons"))) : nullptr;
    auto* pDevice = FindModule<IDevice>();
    g_hGameWnd = pDevice ? pDevice->GetWebHostWindow() : nullptr;
    return EVENT_CONTINUE;
}

int32_t CAccountLogin::OnShutdown(const stEvent*)
{
    if (IGameUI* pGameUI = GetGameUI())
        pGameUI->UnregisterAll(GetId());
    return EVENT_CONTINUE;
}

int32_t CAccountLogin::OnStageEnter(const stEvent*)
{
    ShowAccountScreen();
    return EVENT_CONTINUE;
}

void CAccountLogin::ShowAccountScreen()
{
    ShowStoredPanel(GetGameUI(), PANEL_ACCOUNT);
    SendEvent(EVC_WND, EV_WND_LAYOUT, 0, ClientLayoutParam(GetHost()));
}

CServerList* CAccountLogin::GetServerList()
{
    ILoginMgr* pLoginMgr = GetLoginMgr();
    return pLoginMgr ? pLoginMgr->GetServerList() : nullptr;
}

// Logging in

void CAccountLogin::ShowWaitingBox()
{
    ShowStoredBox(GetGameUI(), BOX_WAITING, SCRAMBLED("正在连接服务器，请稍候……"));
}

void CAccountLogin::StartLogin(std::string_view account)
{
    const stArborLoginData* pLauncher = LauncherLogin();
    if (pLauncher && pLauncher->nState == 0)
        return; // the network has not taken the launcher's ticket yet; the retry comes back
    // Kept beyond this call, because OnConnected reads the account from here when the connection
    // stands.
    CopyText(g_szAccount, account);
    auto* pLoginNet = FindModule<ILoginNet>();
    CServerList* pServers = GetServerList();
    if (!pLoginNet || !pServers)
        return;

    pLoginNet->UseLauncherData(pLauncher);
    // The launcher's servers must be in the list before the current row is read below, or the
    // address would come from the old list.
    if (pLauncher)
        pServers->Rebuild(*pLauncher);
    if (const char* pszAddress = pServers->GetCurrentRow()->szAddress; *pszAddress)
        pLoginNet->Connect(Format(Unscramble(SCRAMBLED("tcp://%s/%s")), pszAddress, g_szAccount).c_str());
    else
        ShowStoredBox(GetGameUI(), BOX_PLAIN, SCRAMBLED("没有可用的服务器，请检查服务器列表"));
}

void CAccountLogin::RetryLogin()
{
    ShowWaitingBox();
    IGameUI* pGameUI = GetGameUI();
    IControl* pFollow = pGameUI ? pGameUI->FindControl(Unscramble(SCRAMBLED("UI.login.followRoleZone"))) : nullptr;
    // The lock is set only when the checkbox exists and is unticked; a missing control leaves the
    // lock as it is.
    if (ILoginMgr* pLoginMgr = GetLoginMgr(); pLoginMgr && pFollow && !pFollow->IsChecked())
        pLoginMgr->SetRoleSwitchLock(true);
    // Only a launcher login repeats itself: its account number replaces g_strAccount, and
    // RunTimers calls StartLogin again until OnConnected clears the flag. Without launcher data
    // the flag is left alone and the account last stored in g_strAccount is used.
    if (const stArborLoginData* pLauncher = LauncherLogin()) {
        g_bRetryLogin = true;
        g_strAccount = std::to_string(pLauncher->nAccount);
    }
    StartLogin(g_strAccount);
}

int32_t CAccountLogin::OnConnected(const stEvent*)
{
    // The same event tells of the connection to a game server, which wants no login.
    auto* pLoginNet = FindModule<ILoginNet>();
    if (!pLoginNet || !GetGameUI() || !IsInState(STATE_ACCOUNT_LOGIN))
        return EVENT_CONTINUE;

    const stLoginRequest request{LeadingInt(g_szAccount)};
    stLoginExtra extra{.nClientKind = CLIENT_KIND_DESKTOP};
    CopyText(extra.szClientName, Unscramble(SCRAMBLED("orbgame")));
    SetCrashAccount(request.nAccount);
    const int32_t nNetBarLevel = QueryNetBar("");
    if (!g_bBanned)
        ShowStoredBox(GetGameUI(), BOX_WAITING, SCRAMBLED("正在验证账号，请稍候……"));
    pLoginNet->SendLogin(&request, &extra, nNetBarLevel, ReadChannel(), 0, 0, LOGIN_TIMEOUT_MS);
    // Starts the countdown in RunTimers. Clearing the retry flag next matters as well, since a
    // further retry would connect again while the reply is awaited.
    g_nLoginTimeoutMs = LOGIN_TIMEOUT_MS;
    g_bRetryLogin = false;
    return EVENT_CONTINUE;
}

// Each frame

int32_t CAccountLogin::Update(int32_t nElapsedMs)
{
    RunTimers(nElapsedMs);
    CArborLogin* pLauncher = CArborLogin::GetInstance();
    if (const auto result = pLauncher ? pLauncher->TakeResult() : std::nullopt)
        HandleLauncherResult(*result);
    if (auto* pDisplay = FindModule<IDisplay>())
        pDisplay->SetWorldVisible(false);
    if (CLoginMgr* pLoginMgr = CLoginMgr::GetInstance(); pLoginMgr && GetGameUI() && pLoginMgr->TakeAntiBotAsked())
        ShowStoredBox(GetGameUI(), BOX_QUIT, SCRAMBLED("验证问题回答错误，请退出游戏后重新登录"));
    return 0;
}

void CAccountLogin::RunTimers(int32_t nElapsedMs)
{
    // The sum must pass 1500, not just reach it: with frames of 16 ms the 94th brings 1504 and
    // starts the next attempt. If StartLogin returns early because the launcher's ticket is
    // pending, the flag stays set for another round.
    if (g_bRetryLogin && (g_nRetryMs += nElapsedMs) > RETRY_INTERVAL_MS) {
        g_nRetryMs = 0;
        StartLogin(g_strAccount);
    }
    // The order of the tests matters, since the last one subtracts: nothing is counted while no
    // reply is awaited or once the account is banned. With 10 ms left, a frame of 16 gives -6 and
    // the box appears; NOT_WAITING then keeps it from appearing again on the next frame.
    if (g_nLoginTimeoutMs >= 0 && !g_bBanned && (g_nLoginTimeoutMs -= nElapsedMs) < 0) {
        g_nLoginTimeoutMs = NOT_WAITING;
        ShowBox(GetGameUI(), BOX_WAITING, "登录超时，请按Esc退出游戏重新登录");
    }
}

void CAccountLogin::HandleLauncherResult(const stLauncherResult& result)
{
    // Update calls this only with a result taken from the launcher instance, so the instance is
    // used here without a check.
    stArborLoginData& launcher = CArborLogin::GetInstance()->GetLoginData();
    m_bLauncherLogin = result.bOk;
    if (result.bOk) {
        g_strAccount = std::to_string(launcher.nAccount);
        RetryLogin();
    } else {
        // The same reset as when a script skips the launcher in StartLauncherLogin.
        launcher.nServerCount = 0;
    }

    IGameUI* pGameUI = GetGameUI();
    // Scripts get a single 1 on success, but a 0 followed by the code on failure.
    if (pGameUI && result.bOk)
        pGameUI->FireUIEvent(UIE_OnArbornLoginResult, Unscramble(SCRAMBLED("%d")), 1);
    else if (pGameUI)
        pGameUI->FireUIEvent(UIE_OnArbornLoginResult, "%d, %d", 0, result.nCode);
}
