/*
 * Offers the login manager to the interface scripts and answers two hooks of the interface. The
 * functions are thin: they read their arguments from the Lua stack, call the manager or send a
 * message, and return the number of results pushed. A table ties them to their script names, and
 * RegisterWithUI hands over the table and the hooks. Box answers take the same route back, through
 * PassBoxAnswer to the manager's OnBoxAnswer.
 */
#include "entrygate/login/LoginMgr.h"

#include "entrygate/roles/ActorLogin.h"
#include "host/IDisplay.h"
#include "host/ILoginNet.h"
#include "kernel/CharStr.h"
#include "platform/Process.h"

namespace {

constexpr int32_t LAST_OWN_ZONE = 5;
constexpr int32_t CONTROL_ROLE_PORTRAIT = 1002;

// Turns a function that takes the manager into a plain Lua function. CanLeave and GetEnterCount do
// without it, because they have an answer of their own, 0, when there is no manager.
template <int (*FUNCTION)(CLoginMgr&, lua_State*)>
constexpr lua_CFunction WITH_MGR = WithInstance<CLoginMgr, FUNCTION>;

int Logout(CLoginMgr& mgr, lua_State* L)
{
    mgr.Logout(LuaInt(L, 1));
    return 0;
}

// Pushes each zone as a separate result, not as a table, so the script receives a varying number
// of values. Rows with the zones 3, 7 and 5 give 3 and 5, since only 1 to 5 pass.
int GetOpenZones(CLoginMgr& mgr, lua_State* L)
{
    int nPushed = 0;
    if (const CServerList* pList = mgr.GetServerList()) {
        for (const stServerEntry& row : pList->GetRows()) {
            if (row.nZone >= 1 && row.nZone <= LAST_OWN_ZONE)
                nPushed += LuaPush(L, row.nZone);
        }
    }
    return nPushed;
}

int EnterPendingZone(CLoginMgr& mgr, lua_State* L)
{
    // When one of these is missing the script gets no result at all, which Lua reads as nil, and
    // not false.
    if (!CActorLogin::GetInstance() || !mgr.FindModule<ILoginNet>() || !mgr.GetSelectedRole())
        return 0;
    // The check for a pending zone comes first, so without one nothing is entered and the result
    // is false.
    return LuaPush(L, mgr.IsZonePending() && mgr.EnterPendingZone());
}

template <EQuitKind KIND>
int ConfirmQuit(CLoginMgr& mgr, lua_State*)
{
    mgr.ConfirmQuit(KIND);
    return 0;
}

int QueryLoginNotice(CLoginMgr& mgr, lua_State*)
{
    mgr.SendMsg({MSG_LOGIN_NOTICE}); // it has no body
    return 0;
}

// One body serves the four operations a script may ask for; the operation is fixed when the table
// is built and the script supplies only the zone. The zone is narrowed to a byte, so 257 would be
// sent as 1.
template <EZoneJump OPERATION>
int SendZoneJump(CLoginMgr& mgr, lua_State* L)
{
    SendBody(&mgr, MSG_ZONE_JUMP, stZoneJumpBody{OPERATION, static_cast<uint8_t>(LuaInt(L, 1))});
    return 0;
}

int CanLeave(lua_State* L)
{
    CLoginMgr* pMgr = CLoginMgr::GetInstance();
    // The answer is the number 1 or 0. Lua treats 0 as true, so a script has to compare it instead
    // of testing it directly. A refusal also shows the tip from MayLeave.
    return LuaPush(L, pMgr && pMgr->MayLeave() ? 1 : 0);
}

int GetEnterCount(lua_State* L)
{
    CLoginMgr* pMgr = CLoginMgr::GetInstance();
    return LuaPush(L, pMgr ? pMgr->GetEnterCount() : 0);
}

int SetEnterCount(CLoginMgr& mgr, lua_State* L)
{
    // Setting 0 also starts the entry report, so this is more than a plain setter.
    mgr.SetEnterCount(LuaInt(L, 1));
    return 0;
}

// Quits at once, without the box or the countdown. A script that has finished a countdown needs
// this way, as CLoginMgr::Quit would begin another one while the countdown is still required.
int QuitGame(CLoginMgr& mgr, lua_State*)
{
    mgr.QuitGame();
    return 0;
}

int QuitWithLauncher(CLoginMgr& mgr, lua_State*)
{
    mgr.QuitWithLauncher();
    return 0;
}

int CutText(lua_State* L)
{
    if (!LuaArgsAre(L, "??"))
        return LuaPush(L, nullptr);
    char szCut[260];
    TruncateString(szCut, LuaInt(L, 2), LuaText(L, 1), true);
    return LuaPush(L, szCut);
}

int OpenPath(lua_State* L)
{
    if (LuaArgsBeginWith(L, "s"))
        platform::OpenWithShell(LuaText(L, 1), platform::ShellView::Normal);
    return 0;
}

int GetDriverType(CLoginMgr& mgr, lua_State* L)
{
    auto* pDisplay = mgr.FindModule<IDisplay>();
    return LuaPush(L, pDisplay ? pDisplay->GetDriverType() : 0);
}

// The part of the row to read is a template argument, so one function serves both the zone and the
// world. Without a current row the result is 0.
template <int32_t (stServerEntry::*PART)() const>
int GetZoneWordPart(CLoginMgr& mgr, lua_State* L)
{
    const stServerEntry* pRow = mgr.GetCurrentRow();
    return LuaPush(L, pRow ? (pRow->*PART)() : 0);
}

// Scripts call these functions by the names given here, so a renamed entry breaks its callers. The
// C++ names may differ: lua_ConfirmQuitToLauncher is ConfirmQuit with QUIT_WITH_LAUNCHER.
constexpr stLuaFunction FUNCTIONS[] = {
    {SCRAMBLED("lua_Logout"), WITH_MGR<Logout>},
    {SCRAMBLED("lua_GetOpenZones"), WITH_MGR<GetOpenZones>},
    {SCRAMBLED("lua_EnterPendingZone"), WITH_MGR<EnterPendingZone>},
    {SCRAMBLED("lua_ConfirmQuit"), WITH_MGR<ConfirmQuit<QUIT_GAME>>},
    {SCRAMBLED("lua_ConfirmQuitToLauncher"), WITH_MGR<ConfirmQuit<QUIT_WITH_LAUNCHER>>},
    {SCRAMBLED("lua_QueryLoginNotice"), WITH_MGR<QueryLoginNotice>},
    {SCRAMBLED("lua_WaitForZoneSeat"), WITH_MGR<SendZoneJump<ZONE_JUMP_WAIT_SEAT>>},
    {SCRAMBLED("lua_CancelZoneJump"), WITH_MGR<SendZoneJump<ZONE_JUMP_CANCEL>>},
    {SCRAMBLED("lua_QueryZoneSeat"), WITH_MGR<SendZoneJump<ZONE_JUMP_QUERY_SEAT>>},
    {SCRAMBLED("lua_JumpToZone"), WITH_MGR<SendZoneJump<ZONE_JUMP_GO>>},
    {SCRAMBLED("lua_CanLeaveWorld"), CanLeave},
    {SCRAMBLED("lua_GetEnterCount"), GetEnterCount},
    {SCRAMBLED("lua_SetEnterCount"), WITH_MGR<SetEnterCount>},
    {SCRAMBLED("lua_QuitGame"), WITH_MGR<QuitGame>},
    {SCRAMBLED("lua_QuitToLauncher"), WITH_MGR<QuitWithLauncher>},
    {SCRAMBLED("lua_CutText"), CutText},
    {SCRAMBLED("lua_OpenPath"), OpenPath},
    {"lua_LoginMgr_GetDriverType", WITH_MGR<GetDriverType>},
    {"lua_GetCurZoneID", WITH_MGR<GetZoneWordPart<&stServerEntry::ZoneId>>},
    {"lua_GetCurWorldID", WITH_MGR<GetZoneWordPart<&stServerEntry::WorldId>>},
    {SCRAMBLED("lua_RefreshLoginState"), LuaIgnore},
};

int32_t OnStateQuery(stStateQuery& query, IControl*)
{
    // Only the role portrait is given a tooltip; for other controls the query is left unchanged
    // and 0 is returned.
    if (query.nControl != CONTROL_ROLE_PORTRAIT)
        return 0;
    query.bHasTooltip = 1;
    return 1;
}

// The manager is looked up at each call, so an answer that arrives when it is gone is dropped.
int32_t PassBoxAnswer(stBoxAnswer& answer, IControl*)
{
    if (CLoginMgr* pMgr = CLoginMgr::GetInstance())
        pMgr->OnBoxAnswer(answer);
    return 0;
}

} // namespace

// m_pGameUI must be set before this call, as it is used without a check. Functions and hooks are
// registered under the manager's own id, and the state query is bound to the one control that
// OnStateQuery handles.
void CLoginMgr::RegisterWithUI()
{
    RegisterLuaFunctions<FUNCTIONS>(m_pGameUI, GetId());
    m_pGameUI->RegisterHook(HOOK_STATE_QUERY, Hook<OnStateQuery>, GetId(), CONTROL_ROLE_PORTRAIT);
    m_pGameUI->RegisterHook(HOOK_BOX_ANSWER, Hook<PassBoxAnswer>, GetId(), 0);
}
