// From the account screen into the world, and out again. The other chapters play in between.

#include "modules/ILoginMgr.h"
#include "modules/Send.h"
#include "standin/orbhost/Playthrough.h"
#include "standin/peers/Launcher.h"
#include "standin/peers/PrivilegeGateway.h"
#include "standin/peers/Socks4Proxy.h"
#include "standin/peers/UpdateServer.h"

namespace {

constexpr int16_t WRONG_VERSION = 21230;
constexpr int32_t STAGE_MAP = 2;
constexpr int32_t STAGE_RESOURCES = 3;

// The role given here is the one that PlayRoles finds in the list, and whose name it then tries as
// a taken one. The gateway's 2 comes back in PlayLogin as "SetNetBarLevel 2".
void Prepare(CPlaythrough& play)
{
    InstallLoginWorld(play.host);
    play.server.roles = {{.name = "云中鹤", .nLevel = 35, .items = {SAMPLE_SWORD}}};
    play.Keep<CPrivilegeGateway>(2).Install();
}

// Asks the host for its state instead of looking for a printed line, so it also passes at once
// when the stage is already reached.
void ExpectStage(CPlaythrough& play, const char* pszState)
{
    play.WaitUntil(pszState, [&] { return IsInState(&play.host, pszState); });
}

// Makes the server refuse one login for its version, and puts the normal answer back at the end.
// The peers are kept by play, because the modules may use them until they are gone.
void CheckForUpdate(CPlaythrough& play)
{
    auto& update = play.Keep<CUpdateServer>(0x01020305);
    auto& proxy = play.Keep<CSocks4Proxy>();
    update.Install("1.2.3.4");
    proxy.Install();
    // Answer gives back the handler that it replaces, which is kept for the end of this function.
    const auto accept = play.server.Answer(
        MSG_LOGIN, [&](const CBytes&) { play.server.Reply(MSG_LOGIN, CodeReply(WRONG_VERSION).At(2).U16(1156)); });

    play.Step("A server wants a newer client; the update check goes through the player's proxy");
    play.Lua("lua_Login('10001')");
    play.Expect("发现新版本");
    play.Check("one tunnel through the proxy", proxy.tunnels.Take().size() == 1);
    // at(0) throws when no request has arrived, which ends the run like a failed check.
    play.Note("update", "asked with " + ToHex(update.requests.Take().at(0)));
    play.host.ui.AnswerBox(false);
    play.host.ui.CloseAllBoxes();
    // Without this the login that follows in PlayLogin would be refused as well.
    play.server.Answer(MSG_LOGIN, accept);
}

void PlayLogin(CPlaythrough& play)
{
    play.Step("The server list has come from its script, and the player chooses a zone");
    play.Check("three servers", play.Lua("lua_GetServerCount()") == "3");
    play.Check("the second one's key", play.Lua("lua_GetServerKey(1)") == "'青龙大陆-2'");
    // Servers are counted from 0, so this is the second one, whose key was checked just before.
    play.Lua("lua_SelectServer(1)");

    CheckForUpdate(play);

    play.Step("The player logs in, from an internet cafe of level 2");
    play.Lua("lua_Login('10001', 'UI.login.password')");
    play.Expect("Connect tcp://127.0.0.1:7001/10001");
    play.Expect("SendLogin 2 0 0 0 20000");
    play.Expect("SetNetBarLevel 2");
    ExpectStage(play, STATE_ROLE_SELECTION);
}

/// The host's own modules load the map and the resources, and report as they go.
void ReportLoading(CPlaythrough& play, int32_t nStage, int32_t nTotal, int32_t nDone)
{
    // The total comes before the step, since the step's share of the bar depends on it.
    play.host.Raise(EVC_LOGIN, EV_LOADING_TOTALS, nStage, nTotal);
    // Drops earlier drawing, so that NoteBar finds only the clip that this step draws.
    play.host.display.draws.clear();
    play.host.Raise(EVC_LOGIN, EV_LOADING_STEP, nStage, nDone);
}

// Must follow ReportLoading without a frame or Narrate in between, because both forget what was
// drawn. Exactly one clip is accepted, and its width is the filled part of the bar.
void NoteBar(CPlaythrough& play, int32_t nExpectedWidth)
{
    const auto clips = play.host.display.DrawsOf(stDrawCall::Kind::Clip);
    play.Check("the bar's width", clips.size() == 1 && clips[0].nWidth == nExpectedWidth);
    play.Note("screen", "the bar is filled for " + std::to_string(nExpectedWidth) + " of 600 pixels");
}

// Leaves the loading window open for the bar; ExpectWorldShown closes it, so the two belong
// together.
void EnterWorld(CPlaythrough& play, const char* pszCall)
{
    play.Lua(pszCall);
    play.Expect("sent message 3:");
    play.host.ui.openWindows.insert(WINDOW_LOADING); // as the scripts do with the loading panel
    ExpectStage(play, STATE_GAME);
}

void ExpectWorldShown(CPlaythrough& play)
{
    play.Expect("sent message 82: 01 00 00 00 00 00 00 00");
    play.Expect("panel gameui");
    play.host.ui.openWindows.erase(WINDOW_LOADING);
    play.Frames();
}

void PlayRoles(CPlaythrough& play)
{
    play.Step("The role screen lists the account's role");
    play.Check("its name", play.Lua("lua_GetRoleDetails(lua_GetSelectedRole()).szName") == "'云中鹤'");
    play.Lua("lua_GetLastLogin().szText");

    play.Step("The player tries a name that is taken");
    play.Lua("lua_CheckRoleName('云中鹤')");
    // A reference, so that the condition below reads the control's present text in each frame; a
    // copy would keep the first one.
    const std::string& strHint = play.host.ui.Control("UI.createrole.nameHint").Text(UIP_RICH_TEXT);
    play.WaitUntil("the hint", [&] { return strHint == "该名字已被使用"; });
    play.Note("screen", strHint);

    play.Step("A free name is checked, and the role created");
    play.Lua("lua_SetNewRole{szName = '小龙女', nJob = 2, nSex = 2, nLook = 1}");
    // The new role's details are set first, because with automatic creation the name check alone
    // leads to the create message.
    play.Lua("lua_SetAutoCreate(true) lua_CheckRoleName('小龙女')");
    play.Expect("sent message 5: 02 02 00 01 c9 00 00 00");
    play.Expect("panel selectrole");
    // Two roles now, and the selected index 1 is the new one, which enters the world next.
    play.Check("the new role is selected", play.Lua("lua_GetRoleCount(), lua_GetSelectedRole()") == "2, 1");

    play.Step("The new role enters the world");
    EnterWorld(play, "lua_EnterWorld(1)");

    play.Step("The loading bar runs to its end");
    ReportLoading(play, STAGE_MAP, 4, 4);
    NoteBar(play, 300);
    // The steps add up: the finished map fills 300 pixels, 4 of 8 resources add 120 for 420, and
    // the other 4 add 120 more for 540.
    ReportLoading(play, STAGE_RESOURCES, 8, 4);
    // Saved before the next report clears the drawing.
    play.SavePicture("loading");
    NoteBar(play, 420);
    ReportLoading(play, STAGE_RESOURCES, 8, 4);
    NoteBar(play, 540);
    ExpectWorldShown(play);
}

// Needs the account stage and ends at the role screen, where PlayLeaving goes on. Server 2 is
// chosen in the launcher, and the connection then goes to port 7002.
void PlayLauncherLogin(CPlaythrough& play)
{
    play.Step("This time the launcher hands its login over");
    play.Keep<CLauncher>(CLauncher::Mode::Proxy).nChosenServer = 2;
    // True means only that the hand-over has begun; its outcome arrives later as
    // OnArbornLoginResult.
    play.Check("the hand-over starts", play.Lua("lua_StartLauncherLogin(false)") == "true");
    play.Expect("OnArbornLoginResult(1)");
    play.Expect("Connect tcp://127.0.0.2:7002/10001");
    ExpectStage(play, STATE_ROLE_SELECTION);
    play.Note("server", FindModule<ILoginMgr>(play.host.GetModuleMgr())->GetServerTitle());
}

// Goes through both ways of logging out: 4 leads back to the roles, and 3 to the account screen.
// The launcher login has to come after the second, since it starts from there.
void PlayLeaving(CPlaythrough& play)
{
    play.EnterStage(STATE_GAME);
    play.Step("The player goes back to the roles");
    play.Lua("lua_Logout(4)");
    play.Expect("OnGameQuit()");
    ExpectStage(play, STATE_ROLE_SELECTION);

    play.Step("The other role enters the world");
    EnterWorld(play, "lua_EnterWorld(0)");
    // A single resource, done at once, is enough to finish loading here.
    ReportLoading(play, STAGE_RESOURCES, 1, 1);
    ExpectWorldShown(play);

    play.Step("The player logs out");
    play.Lua("lua_Logout(3)");
    play.Expect("CloseSession");
    ExpectStage(play, STATE_ACCOUNT_LOGIN);

    PlayLauncherLogin(play);

    play.Step("The player closes the window and confirms");
    play.host.Raise(EVC_WND, EV_WND_CLOSE);
    play.Expect("确定要退出游戏吗");
    play.host.ui.AnswerBox(true);
    play.Expect("sent message 2: 00");
    play.Expect("CloseSession");
    // Closing the game ends the session but asks for no other stage, so the host is still at the
    // role screen that the launcher login reached.
    play.Check("no stage follows", IsInState(&play.host, STATE_ROLE_SELECTION));
}

// These three chapters play at different points of the run, but Prepare is named only once, as it
// runs before the first of them.
const stChapter LOGIN(EChapter::Login, "Logging in", PlayLogin, Prepare);
const stChapter ROLES(EChapter::Roles, "Roles and the way into the world", PlayRoles);
const stChapter LEAVING(EChapter::Quit, "Leaving", PlayLeaving);

} // namespace
