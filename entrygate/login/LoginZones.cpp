/*
 * Builds the server list, moves the player's role between zones and connects to the game server
 * that the reply names. A zone is changed in steps: its row is selected in the list, its number
 * waits in m_nPendingZone, and EnterPendingZone sends the selected role there and clears the
 * number. The server's enter reply then either gives the address to connect to or asks for the
 * role to be sent again. Lookups of rows go by the current world's name, so they need a server
 * list.
 */
#include "entrygate/login/LoginMgr.h"

#include "entrygate/loading/LoadingMgr.h"
#include "entrygate/login/AccountLogin.h"
#include "entrygate/roles/ActorLogin.h"
#include "host/ILoginNet.h"
#include "kernel/Address.h"
#include "kernel/UIEvents.h"
#include "modules/IHintCenter.h"

namespace {

constexpr const char* SERVER_LIST_SCRIPT = SCRAMBLED("config\\serverlist.lua");
constexpr const char* DEFAULT_SERVERS_SCRIPT = SCRAMBLED("config\\defaultservers.lua");

// This world's third zone was merged into its second.
constexpr int32_t MERGED_WORLD = 3;
constexpr int32_t MERGED_ZONE = 3;
constexpr int32_t ZONE_AFTER_MERGER = 2;

std::string HostOf(std::string_view url)
{
    char szHost[64];
    // The temporary string ends the text with a zero, which a string_view does not promise. The
    // result is limited to the 64 bytes of the buffer.
    GetHostFromUrl(std::string(url).c_str(), szHost, sizeof(szHost));
    return szHost;
}

/// The player's name server answers with the address in the player's own network. Failing that, either will do.
std::string_view NearerAddress(const stEnterServerReply& reply)
{
    const std::string_view first = TextOf(reply.szFirstAddress);
    const std::string_view second = TextOf(reply.szSecondAddress);
    if (const auto nResolved = platform::ResolveHost(HostOf(TextOf(reply.szHostName)))) {
        // The second address is compared first, so it wins when both have the resolved host.
        for (const std::string_view address : {second, first}) {
            if (HostOf(address) == platform::FormatAddress(*nResolved))
                return address;
        }
    }
    // Reached when the name does not resolve or fits neither address; the two are then picked
    // about equally often. The view points into the reply, so the caller copies it.
    return std::rand() % 2 == 0 ? first : second;
}

std::optional<std::string> GameServerAddress(const stEnterServerReply& reply)
{
    // An address of zero counts as none only when the reply does not go by name.
    if (!reply.bByName && reply.nAddress == 0)
        return std::nullopt;
    const std::string strHost =
        reply.bByName ? std::string(NearerAddress(reply)) : platform::FormatAddress(reply.nAddress);
    return Format(Unscramble(SCRAMBLED("%s:%d")), strHost.c_str(), reply.nPort);
}

} // namespace

// The list

void CLoginMgr::BuildServerList(const char* pszScrambledFile)
{
    CAccountLogin* pAccount = CAccountLogin::GetInstance();
    // Without the account screen the list is built with a null script host.
    IScript* pScript = pAccount ? pAccount->GetScriptHost() : nullptr;
    m_pServerList = std::make_unique<CServerList>(CServerList::Build(Unscramble(pszScrambledFile), pScript));
}

int32_t CLoginMgr::OnServerListRequest(const stEvent*)
{
    BuildServerList(SERVER_LIST_SCRIPT);
    return EVENT_HANDLED;
}

int32_t CLoginMgr::OnModulesReadyList(const stEvent*)
{
    // In any other state the list is left as it is, so a later start-up event does not replace it.
    if (IsInState(STATE_ACCOUNT_LOGIN))
        BuildServerList(DEFAULT_SERVERS_SCRIPT);
    return EVENT_CONTINUE;
}

const char* CLoginMgr::GetWorldLabel()
{
    if (!m_pServerList)
        return nullptr;
    const char* pszWorld = m_pServerList->GetWorldName();
    // Cuts at the first of either sign and keeps the rest: "a;b" gives "b", "a:b;c" gives "b;c",
    // and a name without a sign is given whole.
    const char* pSeparator = std::strpbrk(pszWorld, ";:");
    return pSeparator ? pSeparator + 1 : pszWorld;
}

const char* CLoginMgr::GetZoneName(int32_t nZone)
{
    if (!m_pServerList)
        return nullptr;
    // In world 3 a request for zone 3 gets the name of zone 2; the same number in other worlds is
    // looked up unchanged.
    if (GetCurrentRow()->WorldId() == MERGED_WORLD && nZone == MERGED_ZONE)
        nZone = ZONE_AFTER_MERGER;
    const stServerEntry* pRow = m_pServerList->FindZoneRow(m_pServerList->GetWorldName(), nZone);
    return pRow ? pRow->szZoneName : nullptr;
}

const char* CLoginMgr::GetRoleZoneName()
{
    const stRoleInfo* pRole = GetSelectedRole();
    // A role between worlds has no zone of its own to name, so the current server's zone is used,
    // as it is without a selected role. A negative server number falls back to zone 1.
    if (pRole && pRole->nZone != ZONE_BETWEEN_WORLDS)
        return GetZoneNameOf(pRole->nZone);
    return GetZoneNameOf(GetServerId() < 0 ? 1 : GetServerId());
}

// Changing the zone

void CLoginMgr::SelectZoneRow(int32_t nZone)
{
    // Without a list nothing happens and no box appears; the box is for a list that lacks the
    // zone.
    if (m_pServerList && !m_pServerList->SelectZoneRow(m_pServerList->GetWorldName(), nZone))
        ShowStoredBox(m_pGameUI, BOX_PLAIN, SCRAMBLED("找不到角色所在的分区，请稍后再试"));
}

ERoleChoice CLoginMgr::FollowToZone(stRoleInfo& role)
{
    const int32_t nZone = ZoneOf(role);
    // Kept by reference over the selection below, so the later comparison of addresses needs the
    // list to move its selection and leave its rows in place.
    const stServerEntry& before = *GetCurrentRow();
    const stServerEntry* pTarget = m_pServerList->FindZoneRow(before.szWorldName, nZone);
    if (pTarget)
        SelectZoneRow(nZone);
    // Zones with the same address share a game server, so selecting the row was enough.
    if (!pTarget || TextOf(pTarget->szAddress) == TextOf(before.szAddress))
        return ROLE_ON_THIS_SERVER;

    // A zone the player has already chosen goes before the role's own. The number stays pending,
    // because the caller enters the zone after this answer.
    if (IsZonePending()) {
        role.nZone = m_nPendingZone;
        SelectZoneRow(m_nPendingZone);
        return ROLE_IN_PENDING_ZONE;
    }
    if (nZone != 0) {
        // Must be set before ApplyPendingZone, which takes the zone number from this member and
        // clears it.
        m_nPendingZone = role.nZone = nZone;
        ApplyPendingZone();
    }
    return ROLE_ZONE_ENTERED;
}

bool CLoginMgr::SetPendingZone(int32_t nZone)
{
    // Set before the logout, so the zone is already waiting when the player is back at the roles
    // and picks one.
    m_nPendingZone = nZone;
    SelectZoneRow(nZone);
    Logout(LOGOUT_TO_ROLES);
    return true;
}

std::optional<int32_t> CLoginMgr::EnterPendingZone()
{
    auto* pLoginNet = FindModule<ILoginNet>();
    stRoleInfo* pRole = GetSelectedRole();
    if (!pLoginNet || !pRole)
        return std::nullopt;
    // Cleared only after both tests above, so a missing module or role leaves the zone pending for
    // another try.
    pRole->nZone = std::exchange(m_nPendingZone, 0);
    return pLoginNet->EnterZone(pRole->nZone, pRole->nIdLow, pRole->nIdHigh);
}

bool CLoginMgr::ApplyPendingZone()
{
    // The role screen is tested first; without it the pending zone is not used up. Any result from
    // the network counts as success here, even a negative one, since only an empty one stops the
    // wait.
    if (!CActorLogin::GetInstance() || !EnterPendingZone())
        return false;
    SetLoadingWait(true);
    return true;
}

int32_t CLoginMgr::OnZoneJumpReply(const stEvent* pEvent)
{
    const auto* pReply = BodyOf<stZoneJumpReply>(pEvent);
    if (!pReply)
        return EVENT_CONTINUE;
    // A tip goes before the type: a reply that carries one only shows it, and no zone is changed.
    if (pReply->nTipId != 0) {
        if (auto* pHints = FindModule<IHintCenter>())
            pHints->ShowTipCode(pReply->nTipId);
    } else if (pReply->nType == ZONE_JUMP_GO) {
        SetPendingZone(pReply->nZone);
    } else if (m_pGameUI) {
        ShowZoneJump(*pReply);
    }
    return EVENT_CONTINUE;
}

void CLoginMgr::ShowZoneJump(const stZoneJumpReply& reply)
{
    // Types without a case are ignored.
    switch (reply.nType) {
    case ZONE_JUMP_QUEUED:
        m_pGameUI->FireUIEvent(UIE_OnJumpZoneQueueNotify, Unscramble(SCRAMBLED("%d, %d")), reply.nZone, reply.nPlace);
        break;
    case ZONE_JUMP_WAIT_SEAT:
    case ZONE_JUMP_QUERY_SEAT:
        // Both seat replies fire the same UI event; the last number is 1 for waiting and 0 for a
        // query.
        m_pGameUI->FireUIEvent(UIE_OnJumpZoneWaitSeatNotify, Unscramble(SCRAMBLED("%d, %d, %d")), reply.nZone,
                               reply.nPlace, reply.nType == ZONE_JUMP_WAIT_SEAT);
        break;
    case ZONE_JUMP_EXECUTE:
        m_pGameUI->FireUIEvent(UIE_OnJumpZoneExcuteNotify, Unscramble(SCRAMBLED("%d")), reply.nZone);
        break;
    }
}

// Reaching the zone's game server

int32_t CLoginMgr::OnEnterServerReply(const stEvent* pEvent)
{
    const auto* pReply = BodyOf<stEnterServerReply>(pEvent);
    if (pReply && pReply->nCode == REPLY_OK)
        return ConnectGameServer(*pReply);
    if (pReply && pReply->nCode == REPLY_ENTER_AGAIN)
        return EnterAgain();
    return EVENT_CONTINUE;
}

int32_t CLoginMgr::ConnectGameServer(const stEnterServerReply& reply)
{
    // Without a row that has an address there is nothing to enter, and the event goes no further;
    // the loading wait is left as it is.
    if (!m_pServerList || TextOf(GetCurrentRow()->szAddress).empty())
        return EVENT_HANDLED;
    if (const auto address = GameServerAddress(reply)) {
        // Set ahead of the connect call, so whatever that call sets off already finds the flag
        // raised.
        SetEntering(true);
        if (auto* pLoginNet = FindModule<ILoginNet>())
            pLoginNet->ConnectGameServer(reply.abTicket, address->c_str());
    }
    // The wait ends even when the reply gave no address.
    SetLoadingWait(false);
    return EVENT_CONTINUE;
}

int32_t CLoginMgr::EnterAgain()
{
    SetLoadingWait(false);
    if (!GetSelectedRole())
        return EVENT_CONTINUE;
    if (!m_pServerList)
        return EVENT_HANDLED;
    // A copy, so the role sent is the one selected at this point, whatever happens to the list
    // while the row is changed.
    const stRoleInfo role = *GetSelectedRole();
    // Goes back to the role's home zone, not to nZone, before asking to enter the world again.
    SelectZoneRow(role.nHomeZone);
    SendEnterWorld(role);
    return EVENT_CONTINUE;
}
