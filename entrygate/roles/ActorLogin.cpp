/*
 * Runs the role stage's life cycle and sends its requests. When the modules are ready it finds its
 * helpers, starts the painter, registers the script functions and hooks, and then either shows the
 * role panel or passes straight on to a pending zone. Scripts later reach the request methods
 * here, which take roles from the login manager or the creation choices from g_stNewRole. Replies
 * arrive separately through OnServerMessage, and the shutdown event undoes the registrations and
 * stops the painter.
 */
#include "entrygate/roles/ActorLogin.h"

#include "entrygate/loading/LoadingMgr.h"
#include "entrygate/login/AccountLogin.h"
#include "entrygate/login/LoginMgr.h"
#include "host/IActorMgr.h"
#include "host/ICamera.h"
#include "host/IDisplay.h"
#include "host/IDownloadLogic.h"
#include "host/ILoginNet.h"
#include "host/IRecordLoader.h"
#include "host/IResourceMgr.h"
#include "host/IRoleScene.h"

namespace {

constexpr int32_t SCENE_DEPTH = 0x10000;

// These maps are the zones' capitals, in the zones' order.
constexpr int32_t CAPITAL_BASE = 80;
constexpr int32_t CAPITAL_COUNT = 8;

} // namespace

EXPORT_MODULE(CreateActorLogin, CActorLogin)

CActorLogin::EventMap CActorLogin::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_NETMSG, EVENT_ANY, &CActorLogin::OnServerMessage},
        {EVC_SYS, EV_SYS_MODULES_READY, &CActorLogin::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CActorLogin::OnShutdown},
    };
    return {ROWS};
}

int32_t CActorLogin::OnModulesReady(const stEvent*)
{
    m_pActorMgr = FindModule<IActorMgr>();
    auto* pRecords = FindModule<IRecordLoader>();
    m_pZoneNames = pRecords ? pRecords->GetTable(Unscramble(SCRAMBLED("MapPlaces"))) : nullptr;
    auto* pDisplay = ::FindModule<IDisplay>(GetOwner());
    m_Painter.Start(GetHost(), pDisplay);

    // Without a game UI the stage stays half set up: the painter runs, but no scene, functions,
    // hooks or panel follow.
    IGameUI* pGameUI = GetGameUI();
    if (!pGameUI)
        return EVENT_CONTINUE;
    SetUpScene(pDisplay);
    RegisterRoleFunctions(*pGameUI, GetId());
    RegisterRoleHooks(*pGameUI, GetId());

    // A player on the way to another zone only passes through this stage.
    if (CLoginMgr* pLoginMgr = CLoginMgr::GetInstance(); pLoginMgr && pLoginMgr->IsZonePending()) {
        ShowLoadingPanel(*pGameUI);
        // Input is switched off before the zone change starts, so that the player cannot act on a
        // stage that is being left.
        pGameUI->EnableInput(false);
        pLoginMgr->ApplyPendingZone();
    } else {
        ShowRolePanel();
    }
    return EVENT_CONTINUE;
}

void CActorLogin::SetUpScene(IDisplay* pDisplay)
{
    if (auto* pScene = FindSystemModule<IRoleScene>(SceneSystemName())) {
        pScene->SetCamera(::FindModule<ICamera>(GetOwner()));
        pScene->SetDisplay(pDisplay);
        pScene->SetDepthRange(0, SCENE_DEPTH);
    }
}

int32_t CActorLogin::OnShutdown(const stEvent*)
{
    // Functions and hooks were registered under this module's id, so the same id is enough to
    // withdraw them.
    if (IGameUI* pGameUI = GetGameUI())
        pGameUI->UnregisterAll(GetId());
    m_Painter.Stop();
    return EVENT_CONTINUE;
}

int32_t CActorLogin::Update(int32_t nElapsedMs)
{
    m_Painter.AdvanceClock(nElapsedMs);
    return 0;
}

// Sets the same depth range as SetUpScene, but leaves the scene's camera and display alone.
int32_t CActorLogin::Hook0(int32_t)
{
    if (auto* pScene = FindSystemModule<IRoleScene>(SceneSystemName()))
        pScene->SetDepthRange(0, SCENE_DEPTH);
    return 0;
}

void CActorLogin::ShowRolePanel()
{
    ShowStoredPanel(GetGameUI(), PANEL_ROLES);
    // The login has got as far as the roles, so its timeout must no longer run.
    g_nLoginTimeoutMs = NOT_WAITING;
    // Sends the main window's present size, so that the newly shown panel is laid out for it.
    if (IKernel* pHost = GetHost())
        SendEvent(EVC_WND, EV_WND_LAYOUT, 0, LayoutParam(platform::WindowSize(pHost->GetMainWnd())));
}

// Requests

std::optional<int32_t> CActorLogin::EnterWorld(CLoginMgr& loginMgr, int32_t nRole)
{
    // A missing network module or an unknown role also gives an empty result, so an empty result
    // alone does not prove that a request was sent.
    if (!FindModule<ILoginNet>() || !loginMgr.GetRole(nRole))
        return std::nullopt;
    // A copy, so that the request below does not depend on what SelectRole does to the list.
    const stRoleInfo role = *loginMgr.GetRole(nRole);
    const int32_t nChoice = loginMgr.SelectRole(nRole);
    // A role in the pending zone takes the way through that zone. Any other value except
    // ROLE_ON_THIS_SERVER goes back to the caller unchanged, and no enter request is sent here.
    if (nChoice == ROLE_IN_PENDING_ZONE)
        return loginMgr.EnterPendingZone();
    if (nChoice != ROLE_ON_THIS_SERVER)
        return nChoice;

    loginMgr.SendEnterWorld(role);
    if (auto* pDownload = FindModule<IDownloadLogic>())
        pDownload->OnEnterRequested();
    PostEvent(EVC_GAME, EV_GAME_ENTER_REQUESTED);
    return std::nullopt;
}

// Does nothing once a creation request is out, until m_bCreateSent is cleared.
void CActorLogin::CheckName(std::string_view name)
{
    if (m_bCreateSent)
        return;
    stCheckNameBody body;
    CopyText(body.szName, name);
    SendBody(GetLoginMgr(), MSG_CHECK_NAME, body);
}

void CActorLogin::SendCreation()
{
    ILoginMgr* pLoginMgr = GetLoginMgr();
    if (!pLoginMgr || !GetGameUI())
        return;
    const stRoleInfo& role = g_stNewRole;
    stCreateRoleBody body{};
    body.nSex = role.nKey;
    body.nJob = role.nKey2;
    // Zone 0 means that none was chosen and is sent as zone 1.
    body.nHomeZone = static_cast<uint8_t>(role.nHomeZone != 0 ? role.nHomeZone : 1);
    body.nLookValue = pLoginMgr->GetRowValueFiltered(role.nKey, role.nKey2, role.nClassIndex);
    // The name may fill its field without a terminator, so it is copied by its length; the zeroed
    // body supplies whatever follows it.
    std::ranges::copy(TextOf(role.szName), body.szName);
    body.nCostume = role.nValue290;
    // A request that did not go out gets no reply to clear the flag.
    if (SendBody(pLoginMgr, MSG_CREATE_ROLE, body))
        m_bCreateSent = true;
}

// The stored ticket goes back with the answer, so the caller need only say whether to confirm or
// cancel.
void CActorLogin::AnswerQueue(EQueueMessage eAnswer)
{
    SendBody(GetLoginMgr(), MSG_ENTRY_QUEUE, stQueueBody{eAnswer, m_QueueTicket});
}

void CActorLogin::RequestLogout(ELogoutKind eKind)
{
    if (ILoginMgr* pLoginMgr = GetLoginMgr())
        SendToHost(pLoginMgr->GetId(), EVC_LOGIN, EV_LOGIN_LOGOUT, eKind);
}

// Builds the text from the map's row and the zone names. Map 83, after the modulo, is the capital
// of zone 3 and shows that zone's name with the capital suffix. Another map shows its own name,
// preceded by the zone's name and a dash when the role is outside its home zone.
std::string CActorLogin::LastPlaceOf(const stRoleInfo& role, ILoginMgr& loginMgr) const
{
    const int32_t nMap = role.nMapId % MAPS_PER_GROUP;
    const auto* pRow = FirstRowWhere<stMapRow>(m_pZoneNames, [&](const stMapRow& row) { return row.nMapId == nMap; });
    if (!pRow)
        return Unscramble(SCRAMBLED("未知地点"));

    const std::string strMap(TextOf(pRow->szName));
    // The base itself is no capital: with 80 and 8, maps 81 to 88 match and give zones 1 to 8.
    if (nMap > CAPITAL_BASE && nMap <= CAPITAL_BASE + CAPITAL_COUNT) {
        const char* pszZone = loginMgr.GetZoneName(nMap - CAPITAL_BASE);
        return pszZone ? std::string(pszZone) + Unscramble(SCRAMBLED("王城")) : strMap;
    }
    // Zone 0 means that no current zone is known, which counts as being at home.
    const bool bAbroad = role.nZone != 0 && role.nZone != role.nHomeZone;
    const char* pszZone = bAbroad ? loginMgr.GetZoneName(role.nZone) : nullptr;
    return pszZone ? pszZone + (Unscramble(SCRAMBLED("-")) + strMap) : strMap;
}
