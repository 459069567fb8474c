/*
 * Gives the scripts their functions for the account screen and connects the screen to the UI's
 * hooks. Functions that need the screen receive it through WITH_SCREEN, while the others work on a
 * global, on the launcher or on fixed answers. Login calls go on to the screen's own methods, and
 * queries push their result back to Lua. RegisterWithUI hands the whole table over once the
 * modules are ready.
 */
#include "entrygate/login/AccountLogin.h"

#include "entrygate/launcher/ArborLogin.h"
#include "entrygate/login/ServerList.h"

namespace {

constexpr int32_t DECORATED_CONTROLS[] = {1028, 1029, 1030};

template <int (*FUNCTION)(CAccountLogin&, lua_State*)>
constexpr lua_CFunction WITH_SCREEN = WithInstance<CAccountLogin, FUNCTION>;

// Starts no login by itself. RetryLogin and the retry timer use the account later, unless a
// launcher's number has replaced it.
int SetAccount(lua_State* L)
{
    if (LuaArgsAre(L, "s?"))
        g_strAccount = LuaText(L, 1);
    return 0;
}

int RetryLogin(CAccountLogin& screen, lua_State* L)
{
    if (LuaArgsAre(L, ""))
        screen.RetryLogin();
    return 0;
}

// The account goes straight to StartLogin and not into g_strAccount, so a later RetryLogin does
// not pick it up from here. A second string, when given, names the control whose text is emptied
// first.
int Login(CAccountLogin& screen, lua_State* L)
{
    if (!LuaArgsBeginWith(L, "s"))
        return 0;
    if (IGameUI* pGameUI = screen.GetGameUI(); pGameUI && LuaArgsBeginWith(L, "ss"))
        SetTextProperty(pGameUI->FindControl(LuaText(L, 2)), UIP_TEXT, ""); // the password's edit box
    screen.ShowWaitingBox();
    screen.StartLogin(LuaText(L, 1));
    return 0;
}

// The note comes first and the account second, whereas Login takes the account first. An empty
// note is not passed on to the login manager.
int LoginWithNote(CAccountLogin& screen, lua_State* L)
{
    if (!LuaArgsBeginWith(L, "?s"))
        return 0;
    if (ILoginMgr* pLoginMgr = screen.GetLoginMgr(); pLoginMgr && *LuaText(L, 1))
        pLoginMgr->SetNote(LuaText(L, 1));
    ShowStoredBox(screen.GetGameUI(), BOX_WAITING, SCRAMBLED("正在登录，请稍候……"));
    screen.StartLogin(LuaText(L, 2));
    return 0;
}

int ShowPanel(CAccountLogin& screen, lua_State* L)
{
    if (IGameUI* pGameUI = screen.GetGameUI(); pGameUI && LuaArgsBeginWith(L, "s"))
        pGameUI->ShowPanel(LuaText(L, 1));
    return 0;
}

int ShowAccountPanel(CAccountLogin& screen, lua_State*)
{
    ShowStoredPanel(screen.GetGameUI(), PANEL_ACCOUNT);
    return 0;
}

int GetServerCount(CAccountLogin& screen, lua_State* L)
{
    // The list is null while there is no login manager, and the scripts then see 0 servers.
    const CServerList* pServers = screen.GetServerList();
    return LuaPush(L, pServers ? pServers->Count() : 0);
}

int GetAccountCount(lua_State* L)
{
    return LuaPush(L, 1);
}

int GetServerKey(CAccountLogin& screen, lua_State* L)
{
    const CServerList* pServers = screen.GetServerList();
    return LuaPush(L, pServers ? pServers->GetRowKey(LuaInt(L, 1)).c_str() : "");
}

int SelectServer(CAccountLogin& screen, lua_State* L)
{
    if (CServerList* pServers = screen.GetServerList(); pServers && LuaArgsBeginWith(L, "n"))
        pServers->SetCurrent(LuaInt(L, 1));
    return 0;
}

/// The client remembers no account.
int GetSavedAccount(lua_State* L)
{
    CLuaTable(L).Set(Unscramble(SCRAMBLED("szAccount")), "");
    return 1;
}

int StartLauncherLogin(lua_State* L)
{
    if (!LuaArgsAre(L, "?"))
        return 0;
    CArborLogin* pLauncher = CArborLogin::GetInstance();
    const bool bSkip = LuaBool(L, 1);
    if (pLauncher && bSkip)
        pLauncher->GetLoginData().nServerCount = 0;
    // True for a skip, where the short circuit keeps the worker from starting, or when StartWorker
    // succeeds. Without a launcher only a skip gives true.
    return LuaPush(L, bSkip || (pLauncher && pLauncher->StartWorker()));
}

int HasLauncherServers(lua_State* L)
{
    CArborLogin* pLauncher = CArborLogin::GetInstance();
    return LuaPush(L, pLauncher && !pLauncher->GetLoginData().Servers().empty());
}

// Functions that take no CAccountLogin stand here unwrapped. Saving an account goes to LuaIgnore,
// in keeping with GetSavedAccount, which returns an empty name.
constexpr stLuaFunction FUNCTIONS[] = {
    {SCRAMBLED("lua_SetAccount"), SetAccount},
    {SCRAMBLED("lua_RetryLogin"), WITH_SCREEN<RetryLogin>},
    {SCRAMBLED("lua_Login"), WITH_SCREEN<Login>},
    {SCRAMBLED("lua_LoginWithNote"), WITH_SCREEN<LoginWithNote>},
    {SCRAMBLED("lua_ShowLoginPanel"), WITH_SCREEN<ShowPanel>},
    {SCRAMBLED("lua_ShowAccountPanel"), WITH_SCREEN<ShowAccountPanel>},
    {SCRAMBLED("lua_GetServerCount"), WITH_SCREEN<GetServerCount>},
    {SCRAMBLED("lua_GetAccountCount"), GetAccountCount},
    {SCRAMBLED("lua_GetServerKey"), WITH_SCREEN<GetServerKey>},
    {SCRAMBLED("lua_SelectServer"), WITH_SCREEN<SelectServer>},
    {SCRAMBLED("lua_GetSavedAccount"), GetSavedAccount},
    {SCRAMBLED("lua_SaveAccount"), LuaIgnore},
    {SCRAMBLED("lua_StartLauncherLogin"), StartLauncherLogin},
    {SCRAMBLED("lua_HasLauncherServers"), HasLauncherServers},
};

// Looks the screen up for each answer instead of holding a pointer to it, and drops the answer
// when there is no screen.
int32_t PassBoxAnswer(stBoxAnswer& answer, IControl*)
{
    if (CAccountLogin* pScreen = CAccountLogin::GetInstance())
        pScreen->OnBoxAnswer(answer);
    return 0;
}

} // namespace

// Everything is registered under GetId(), because OnShutdown unregisters by that same id; a hook
// under another id would be left behind.
void CAccountLogin::RegisterWithUI(IGameUI& gameUI)
{
    RegisterLuaFunctions<FUNCTIONS>(&gameUI, GetId());
    for (const int32_t nControl : DECORATED_CONTROLS)
        gameUI.RegisterHook(HOOK_DRAW_ITEM, IgnoreHook, GetId(), nControl);
    gameUI.RegisterHook(HOOK_BOX_ANSWER, Hook<PassBoxAnswer>, GetId(), 0);
}
