/*
 * Ties the login manager to the host through its event table, its start, its stop and its work per
 * frame. Start-up finds the neighbouring modules and loads the tables, and the handlers in the
 * other sources then reach them through the members. The stop drops the server list, the previews,
 * the images and the UI registrations, and sets the UI pointer to null so that later calls can
 * test it. The small handlers at the end keep one value for later readers or pack the log.
 */
#include "entrygate/login/LoginMgr.h"

#include "entrygate/crash/CrashArchive.h"
#include "entrygate/crash/CrashGuard.h"
#include "host/IImageLib.h"
#include "host/IInputMgr.h"
#include "host/IResourceMgr.h"
#include "host/ISync.h"
#include "host/IVFile.h"

namespace {

// Fixed marks that go into the log with LOGIN_MGR_SOURCE, so an entry tells which lookup failed.
// Moving code does not change them.
constexpr int32_t LINE_NO_SYNC = 266;
constexpr int32_t LINE_NO_GAME_UI = 269;
constexpr int32_t LINE_NO_RESOURCES = 328;

constexpr int32_t FRAMES_PER_REARM = 3;
constexpr int32_t KEY_PACK_LOG = 'M';

} // namespace

EXPORT_MODULE(CreateLoginMgr, CLoginMgr)

CLoginMgr::EventMap CLoginMgr::GetClassEventMap()
{
    // The modules-ready event has two rows: one starts the manager, the other builds the default
    // server list.
    static constexpr EventRow ROWS[] = {
        {EVC_SYS, EV_SYS_MODULES_READY, &CLoginMgr::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CLoginMgr::OnShutdown},
        {EVC_SYS, EV_SYS_STAGE_ENTER, &CLoginMgr::OnStageEnter},
        {EVC_LOGIN, EV_LOGIN_SERVERLIST, &CLoginMgr::OnServerListRequest},
        {EVC_LOGIN, EV_LOGIN_ROLELIST, &CLoginMgr::OnRoleList},
        {EVC_LOGIN, EV_LOGIN_NEWROLE, &CLoginMgr::OnRoleCreated},
        {EVC_SYS, EV_SYS_MODULES_READY, &CLoginMgr::OnModulesReadyList},
        {EVC_NETMSG, EV_NET_CONNECTED, &CLoginMgr::OnConnected},
        {EVC_NETMSG, MSG_ZONE_JUMP, &CLoginMgr::OnZoneJumpReply},
        {EVC_LOGIN, EV_LOGIN_STATE, &CLoginMgr::OnLoginState},
        {EVC_LOGIN, EV_LOGIN_LOGOUT, &CLoginMgr::OnLogoutRequest},
        {EVC_WND, EV_WND_CLOSE, &CLoginMgr::OnCloseRequest},
        {EVC_NETMSG, MSG_LOGOUT, &CLoginMgr::OnLogoutReply},
        {EVC_NETMSG, MSG_BACK_TO_ROLES, &CLoginMgr::OnBackToRolesReply},
        {EVC_LOGIN, EV_LOGIN_EXIT, &CLoginMgr::OnExitRequest},
        {EVC_NETMSG, MSG_ENTER_SERVER, &CLoginMgr::OnEnterServerReply},
        {EVC_INPUT, EV_INPUT_KEYDOWN, &CLoginMgr::OnKeyDown},
        {EVC_GAME, EV_GAME_ANTIBOT_QUESTION, &CLoginMgr::OnAntiBotQuestion},
        {EVC_NETMSG, MSG_LOGIN_NOTICE, &CLoginMgr::OnNoticeReply},
    };
    return {ROWS};
}

CLoginMgr::~CLoginMgr()
{
    // The log got this module's host at start-up and must not keep it after the manager is gone.
    SetClientLogHost(nullptr);
}

int32_t CLoginMgr::OnModulesReady(const stEvent*)
{
    SetClientLogHost(GetHost());
    StartCrashGuard();

    m_pSync = ExpectModule<ISync>(LOGIN_MGR_SOURCE, LINE_NO_SYNC);
    m_pGameUI = ExpectModule<IGameUI>(LOGIN_MGR_SOURCE, LINE_NO_GAME_UI);
    if (m_pGameUI)
        RegisterWithUI();
    m_Tables.Fetch(GetHost());
    m_pImageLib = FindModule<IImageLib>();
    m_pResourceMgr = FindModule<IResourceMgr>();
    // A missing module is only logged and start-up goes on, so users of these pointers must expect
    // null.
    if (!m_pImageLib || !m_pResourceMgr)
        LogAssert(LOGIN_MGR_SOURCE, LINE_NO_RESOURCES);
    m_IpTable.Load(FindModule<IVFile>());
    GetDebugMode(true);
    return EVENT_CONTINUE;
}

int32_t CLoginMgr::OnShutdown(const stEvent*)
{
    m_pServerList.reset();
    m_Previews.Clear();
    if (auto* pGameUI = FindModule<IGameUI>())
        pGameUI->UnregisterAll(GetId());
    m_pGameUI = nullptr;
    m_mapImages.clear();
    return EVENT_CONTINUE;
}

int32_t CLoginMgr::Update(int32_t nElapsedMs)
{
    // Runs 1, 2, 0, so the guard is rearmed on every third call.
    m_nFrame = (m_nFrame + 1) % FRAMES_PER_REARM;
    if (m_nFrame == 0)
        RearmCrashGuard();
    if (CArborLogin* pLauncher = CArborLogin::GetInstance())
        pLauncher->Poll(*this);
    m_Previews.Update(nElapsedMs);
    return 0;
}

int32_t CLoginMgr::OnStageEnter(const stEvent*)
{
    m_Previews.Clear(); // the host has dropped the figures with their stage
    return EVENT_CONTINUE;
}

int32_t CLoginMgr::OnConnected(const stEvent* pEvent)
{
    m_nSessionId = IntParam(pEvent, 0);
    return EVENT_CONTINUE;
}

int32_t CLoginMgr::OnKeyDown(const stEvent* pEvent)
{
    // Other keys skip the module lookup; the log is packed on Ctrl+M.
    auto* pInput = IntParam(pEvent, 0) == KEY_PACK_LOG ? FindModule<IInputMgr>() : nullptr;
    if (pInput && pInput->IsKeyDown(KEY_CTRL))
        PackClientLog();
    return EVENT_CONTINUE;
}

int32_t CLoginMgr::OnAntiBotQuestion(const stEvent*)
{
    // Stays set until TakeAntiBotAsked reads and clears it.
    m_bAntiBotAsked = true;
    return EVENT_CONTINUE;
}
