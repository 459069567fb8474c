// The server-choice screen. The list itself is the login manager's, and the account screen's functions choose from it.

#include "entrygate/login/Screens.h"
#include "kernel/ModuleHelper.h"
#include "modules/ILoginMgr.h"
#include "modules/LoginScreens.h"

class CServerLogin : public TModule<CServerLogin, IServerLogin> {
public:
    static EventMap GetClassEventMap();
    int32_t Update(int32_t) override { return 0; }

    void ShowServerScreen() override { ShowStoredPanel(FindModule<IGameUI>(), PANEL_SERVERS); }
    IScript* GetScriptHost() override { return ScriptOf(GetHost()); }
    ILoginMgr* GetLoginMgr() override { return FindModule<ILoginMgr>(); }

private:
    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    int32_t OnStageEnter(const stEvent* pEvent);
};

namespace {

int GotoRoleStage(CServerLogin& screen, lua_State*)
{
    if (IModuleMgr* pMgr = screen.GetModuleMgr())
        pMgr->GotoState(STATE_ROLE_SELECTION);
    return 0;
}

// All servers stand in one group, which is always open.

int IsServerListReady(lua_State* L)
{
    return LuaPush(L, true);
}

int GetServerGroupCount(lua_State* L)
{
    return LuaPush(L, 1);
}

int GetServerGroup(CServerLogin& screen, lua_State* L)
{
    ILoginMgr* pLoginMgr = screen.GetLoginMgr();
    if (!pLoginMgr || !pLoginMgr->GetServerList())
        return 0;
    return LuaPush(L, LuaInt(L, 2) > 0 ? "" : Unscramble(SCRAMBLED("推荐服务器")), 0);
}

constexpr stLuaFunction FUNCTIONS[] = {
    {SCRAMBLED("lua_GotoRoleStage"), WithInstance<CServerLogin, GotoRoleStage>},
    {SCRAMBLED("lua_IsServerListReady"), IsServerListReady},
    {SCRAMBLED("lua_GetServerGroupCount"), GetServerGroupCount},
    {SCRAMBLED("lua_GetServerGroup"), WithInstance<CServerLogin, GetServerGroup>},
    {SCRAMBLED("lua_SelectServerGroup"), LuaIgnore},
    {SCRAMBLED("lua_RefreshServerList"), LuaIgnore},
    {SCRAMBLED("lua_LeaveServerScreen"), LuaIgnore},
};

} // namespace

EXPORT_MODULE(CreateServerLogin, CServerLogin)

CServerLogin::EventMap CServerLogin::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_SYS, EV_SYS_MODULES_READY, &CServerLogin::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CServerLogin::OnShutdown},
        {EVC_SYS, EV_SYS_STAGE_ENTER, &CServerLogin::OnStageEnter},
    };
    return {ROWS};
}

int32_t CServerLogin::OnModulesReady(const stEvent*)
{
    if (auto* pGameUI = FindModule<IGameUI>()) {
        RegisterLuaFunctions<FUNCTIONS>(pGameUI, GetId());
        pGameUI->RegisterHook(HOOK_BOX_ANSWER, IgnoreHook, GetId(), 0);
        ShowServerScreen();
    }
    if (ILoginMgr* pLoginMgr = GetLoginMgr())
        GetModuleMgr()->SendEventTo(GetId(), pLoginMgr->GetId(), EVC_LOGIN, EV_LOGIN_SERVERLIST);
    return EVENT_CONTINUE;
}

int32_t CServerLogin::OnShutdown(const stEvent*)
{
    if (auto* pGameUI = FindModule<IGameUI>())
        pGameUI->UnregisterAll(GetId());
    return EVENT_CONTINUE;
}

int32_t CServerLogin::OnStageEnter(const stEvent*)
{
    ShowServerScreen();
    return EVENT_CONTINUE;
}
