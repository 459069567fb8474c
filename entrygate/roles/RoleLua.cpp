/*
 * Offers the role stage to the UI scripts as Lua functions. Each row of FUNCTIONS pairs a script
 * name with a C function, and OnStage wraps nearly all of them: it finds the stage and the login
 * manager, packs them into an stCall and runs the function, or a fallback when something is
 * missing. Creation works on shared state: scripts first fill g_stNewRole and the preview choices,
 * and CreateRole then sends what is stored. The int that a function returns is the number of
 * results it left on the Lua stack.
 */
#include "entrygate/roles/ActorLogin.h"

#include "entrygate/login/LoginMgr.h"
#include "entrygate/roles/RoleSheets.h"

namespace {

constexpr int32_t LAST_STARTING_ZONE = 3;

/// One call from a script, with what every function needs.
struct stCall {
    lua_State* L;
    CActorLogin& stage;
    CLoginMgr& loginMgr;

    /// Null unless the first argument is the index of a role.
    const stRoleInfo* Role() const { return LuaArgsBeginWith(L, "n") ? loginMgr.GetRole(LuaInt(L, 1)) : nullptr; }
};

// The fallback for functions that otherwise return a table, so that a script can test the result
// for nil.
int LuaNil(lua_State* L)
{
    return LuaPush(L, nullptr);
}

// Serves both as a fallback and, registered without OnStage, as a constant answer.
int LuaZero(lua_State* L)
{
    return LuaPush(L, 0);
}

template <int (*FUNCTION)(const stCall&), lua_CFunction FALLBACK = LuaIgnore>
int OnStage(lua_State* L)
{
    CActorLogin* pStage = CActorLogin::GetInstance();
    CLoginMgr* pLoginMgr = CLoginMgr::GetInstance();
    // The stage is tested before its script is asked for. With any of the three missing, FUNCTION
    // does not run, so functions behind this wrapper may use the stage and the login manager
    // unchecked.
    return pStage && pLoginMgr && pStage->GetScript() ? FUNCTION({L, *pStage, *pLoginMgr}) : FALLBACK(L);
}

// The list

template <int32_t (ILoginMgr::*GETTER)()>
int GetFromLoginMgr(const stCall& call)
{
    // The getter is a template argument, so one body serves the scroll position, the role count
    // and the selected index.
    return LuaPush(call.L, (call.loginMgr.*GETTER)());
}

int SetFirstShownRole(const stCall& call)
{
    call.loginMgr.SetRoleScroll(LuaInt(call.L, 1));
    return 0;
}

int GetLastLogin(const stCall& call)
{
    CLuaTable(call.L)
        .Set(Unscramble(SCRAMBLED("bAddressChanged")), call.loginMgr.IsAddressChanged())
        .Set(Unscramble(SCRAMBLED("szText")), call.loginMgr.GetLastLoginText());
    return 1;
}

int GetRoleDetails(const stCall& call)
{
    const stRoleInfo* pRole = call.Role();
    // An invalid index still reaches PushRoleSheet, as a null role with an empty place, because
    // the script is promised one result.
    PushRoleSheet(call.L, call.loginMgr, pRole, pRole ? call.stage.LastPlaceOf(*pRole, call.loginMgr) : "");
    return 1;
}

// Gives the script a number only when the stage returned one. An invalid role and a request sent
// to this server both yield no result.
int EnterWorld(const stCall& call)
{
    const auto nResult = call.Role() ? call.stage.EnterWorld(call.loginMgr, LuaInt(call.L, 1)) : std::nullopt;
    return nResult ? LuaPush(call.L, *nResult) : 0;
}

// Only sends the request; the role stays in the list here. The server is told the role's two id
// halves rather than its list index.
int DeleteRole(const stCall& call)
{
    if (const stRoleInfo* pRole = call.Role())
        call.loginMgr.SendBodyLocked(LOCK_MODE_ALWAYS_ASK, MSG_DELETE_ROLE,
                                     stDeleteRoleBody{pRole->nIdLow, pRole->nIdHigh});
    return 0;
}

template <EQueueMessage ANSWER>
int AnswerQueue(const stCall& call)
{
    call.stage.AnswerQueue(ANSWER);
    return 0;
}

int BackToAccount(const stCall& call)
{
    call.stage.RequestLogout(LOGOUT_TO_ACCOUNT);
    return 0;
}

// The logout request goes out first. The game itself is then closed only if NotifyLauncherOfExit
// returns true.
int QuitRoleStage(const stCall& call)
{
    call.stage.RequestLogout(LOGOUT_QUIT);
    if (NotifyLauncherOfExit())
        call.loginMgr.QuitGame();
    return 0;
}

int OpenPanel(const stCall& call)
{
    if (LuaArgsBeginWith(call.L, "s"))
        call.stage.GetGameUI()->ShowPanel(LuaText(call.L, 1));
    return 0;
}

// Creating a role

int SetNewRole(const stCall& call)
{
    if (!LuaArgsBeginWith(call.L, "t"))
        return 0;
    // A refused sheet makes the function return false and shows the player a box saying that the
    // name is too long.
    const bool bTaken = ReadNewRoleSheet(call.L, 1, g_stNewRole);
    if (!bTaken)
        ShowStoredBox(call.stage.GetGameUI(), BOX_REFUSAL, SCRAMBLED("角色名太长，最多16个汉字"));
    return LuaPush(call.L, bTaken);
}

// Resets the stored role, including its home zone, but leaves g_nHomeZone and the preview choices
// as they were.
int ClearNewRole(const stCall&)
{
    g_stNewRole = {};
    return 0;
}

int GetNewRole(const stCall& call)
{
    PushNewRoleSheet(call.L, call.loginMgr, g_stNewRole);
    return 1;
}

// Takes no arguments: what is sent is g_stNewRole, so the script must have called SetNewRole
// before.
int CreateRole(const stCall& call)
{
    call.stage.SendCreation();
    return 0;
}

int GetJobAttributes(const stCall& call)
{
    PushJobSheet(call.L, call.loginMgr, LuaInt(call.L, 1));
    return 1;
}

int GetLookCount(const stCall& call)
{
    return LuaPush(call.L, call.loginMgr.GetRoleTables().CountClassRows(LuaInt(call.L, 1), LuaInt(call.L, 2)));
}

template <int32_t& CHOICE>
int GetChoice(const stCall& call)
{
    // CHOICE is a reference to a global variable, so each use of the template reads its own
    // variable and needs no function of its own.
    return LuaPush(call.L, CHOICE);
}

template <int32_t& CHOICE>
int SetChoice(const stCall& call)
{
    CHOICE = LuaInt(call.L, 1);
    return 0;
}

int SetHomeZone(const stCall& call)
{
    // Sets the new role and the separate choice together, so that they agree. Values are limited
    // to 0 to 3: 5 becomes 3 and -1 becomes 0. SendCreation later sends a 0 as zone 1.
    g_stNewRole.nHomeZone = g_nHomeZone = std::clamp(LuaInt(call.L, 1), 0, LAST_STARTING_ZONE);
    return 0;
}

template <size_t SLOT>
int SetPreviewAngle(const stCall& call)
{
    // SLOT is fixed by the table below: 0 for left, 1 for middle and 2 for right.
    g_anPreviewAngle[SLOT] = LuaInt(call.L, 1);
    return 0;
}

int CheckName(const stCall& call)
{
    if (LuaArgsBeginWith(call.L, "s"))
        call.stage.CheckName(LuaText(call.L, 1));
    return 0;
}

int SetAutoCreate(const stCall& call)
{
    g_bAutoCreate = LuaBool(call.L, 1);
    return 0;
}

// The second argument of OnStage is the answer given without a stage: nil for the functions that
// return a table, and 0 for the selected role. A new function that uses the stage belongs behind
// OnStage, which does the null checks.
constexpr stLuaFunction FUNCTIONS[] = {
    {SCRAMBLED("lua_SetFirstShownRole"), OnStage<SetFirstShownRole>},
    {SCRAMBLED("lua_GetFirstShownRole"), OnStage<GetFromLoginMgr<&ILoginMgr::GetRoleScroll>>},
    {SCRAMBLED("lua_GetRoleCount"), OnStage<GetFromLoginMgr<&ILoginMgr::GetRoleCount>>},
    {SCRAMBLED("lua_GetLastLogin"), OnStage<GetLastLogin, LuaNil>},
    {SCRAMBLED("lua_GetRoleDetails"), OnStage<GetRoleDetails, LuaNil>},
    {SCRAMBLED("lua_EnterWorld"), OnStage<EnterWorld>},
    {SCRAMBLED("lua_SetNewRole"), OnStage<SetNewRole>},
    {SCRAMBLED("lua_ClearNewRole"), OnStage<ClearNewRole>},
    {SCRAMBLED("lua_GetNewRole"), OnStage<GetNewRole, LuaNil>},
    {SCRAMBLED("lua_CreateRole"), OnStage<CreateRole>},
    {SCRAMBLED("lua_DeleteRole"), OnStage<DeleteRole>},
    {SCRAMBLED("lua_GetJobAttributes"), OnStage<GetJobAttributes, LuaNil>},
    {SCRAMBLED("lua_BackToAccount"), OnStage<BackToAccount>},
    {SCRAMBLED("lua_QuitRoleStage"), OnStage<QuitRoleStage>},
    {SCRAMBLED("lua_OpenRolePanel"), OnStage<OpenPanel>},
    {SCRAMBLED("lua_GetLookCount"), OnStage<GetLookCount>},
    {SCRAMBLED("lua_GetSelectedRole"), OnStage<GetFromLoginMgr<&ILoginMgr::GetSelectedIndex>, LuaZero>},
    {SCRAMBLED("lua_ConfirmQueue"), OnStage<AnswerQueue<QUEUE_CONFIRM>>},
    {SCRAMBLED("lua_CancelQueue"), OnStage<AnswerQueue<QUEUE_CANCEL>>},
    {SCRAMBLED("lua_GetPreviewJob"), OnStage<GetChoice<g_nPreviewKind2>>},
    {SCRAMBLED("lua_SetPreviewJob"), OnStage<SetChoice<g_nPreviewKind2>>},
    {SCRAMBLED("lua_GetHomeZone"), OnStage<GetChoice<g_nHomeZone>>},
    {SCRAMBLED("lua_SetHomeZone"), OnStage<SetHomeZone>},
    {SCRAMBLED("lua_GetPreviewSex"), OnStage<GetChoice<g_nPreviewKind>>},
    {SCRAMBLED("lua_SetPreviewSex"), OnStage<SetChoice<g_nPreviewKind>>},
    {SCRAMBLED("lua_SetLeftPreviewAngle"), OnStage<SetPreviewAngle<0>>},
    {SCRAMBLED("lua_SetMiddlePreviewAngle"), OnStage<SetPreviewAngle<1>>},
    {SCRAMBLED("lua_SetRightPreviewAngle"), OnStage<SetPreviewAngle<2>>},
    {SCRAMBLED("lua_CheckRoleName"), OnStage<CheckName>},
    {SCRAMBLED("lua_SetAutoCreate"), OnStage<SetAutoCreate>},
    {SCRAMBLED("lua_GetDeletedRoleCount"), LuaZero},
};

} // namespace

// The module id lets the stage's shutdown withdraw these functions together with its hooks.
void RegisterRoleFunctions(IGameUI& gameUI, int32_t nModuleId)
{
    RegisterLuaFunctions<FUNCTIONS>(&gameUI, nModuleId);
}
