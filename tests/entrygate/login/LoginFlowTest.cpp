/*
 * Follows the ways out of the running game and back in: logging out, returning to the roles,
 * quitting, jumping to another zone and connecting to a game server. A script call or window event
 * usually sends a request, and the matter is settled when the server's reply is delivered under
 * the same message number. The tests therefore check two moments, what is sent at once and what
 * happens on the reply. State requests, quit codes and launched commands tell the outcomes apart.
 */
#include "tests/entrygate/login/GateTest.h"

#include "platform/Socket.h"

namespace {

using LoginFlow = CGateTest;

TEST_F(LoginFlow, LogsOutOfTheWorld)
{
    ReachWorld();
    host.Raise(EVC_NETMSG, EV_NET_CONNECTED, 77);
    host.fightPower.nPower = 900;
    // Fills the first byte of the send buffer with a wrong value, so that the 00 expected in the
    // body proves that it was written.
    Mgr().GetSendBuffer()[0] = 0xFF;
    Lua("lua_Logout(3)");
    EXPECT_EQ(host.net.LastBody(2, 1), Hex("00"));
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnGameQuit()"});
    EXPECT_EQ(host.TakeEvents(), (Texts{"send owner 3500:125(5)", "send owner 3500:125(2)"}));
    EXPECT_EQ(host.log.lines,
              (Texts{"3 .\\LoginMgr(1168): Velmis ： 角色正常退出", "3 .\\LoginMgr(1174): Velmis ： 账号正常退出"}));
    // The fighting power is copied into the role's record at logout, so the role screen can show
    // the new value.
    EXPECT_EQ(Mgr().GetSelectedRole()->nPower, 900);

    // The session is closed and the stage left on the reply, not when the request is sent.
    host.Deliver(2, CodeReply(0));
    EXPECT_EQ(host.loginNet.calls, Texts{"CloseSession 77"});
    EXPECT_EQ(host.stateRequests, Texts{"goto stateLogin"});

    host.Frame();
    CRecording::ClearAll();
    // Outside the world a logout sends nothing.
    Lua("lua_Logout(1)");
    EXPECT_EQ(host.net.SentIds(), Ids{});
}

TEST_F(LoginFlow, ALogoutThatWasNotSentIsNotAnnounced)
{
    ReachWorld();
    host.net.nResult = -1;
    // Of the two calls only one reaches the net. As it fails there, no event is raised.
    Lua("lua_Logout(1) lua_Logout(5)");
    EXPECT_EQ(host.net.SentIds(), Ids{2});
    EXPECT_EQ(host.TakeEvents(), Texts{});
}

TEST_F(LoginFlow, AReloginOrAQuitKeepsTheStage)
{
    ReachWorld();
    // Marks the logout as a relogin, so the reply opens a box of kind 15 and requests no state.
    Mgr().SetRelogin();
    host.Deliver(2, CodeReply(0));
    EXPECT_EQ(ui.boxes.at(0).nKind, 15);

    // When quitting, the window is hidden and the program ends with code 0, again without a state
    // request.
    host.device.pMainWindow = &host;
    Lua("lua_QuitGame()");
    host.Deliver(2, CodeReply(0));
    EXPECT_EQ(host.stateRequests, Texts{});
    EXPECT_EQ(desktop.hiddenWindows, std::vector<void*>{&host});
    EXPECT_EQ(desktop.quitCodes, Ids{0});
}

TEST_F(LoginFlow, GoesBackToTheRoles)
{
    ReachWorld();
    Mgr().GetSendBuffer()[0] = 0xFF;
    Lua("lua_Logout(4)");
    EXPECT_EQ(host.net.LastBody(4, 1), Hex("00"));
    // While the host refuses the state change, the reply must show neither panel nor box. The same
    // reply takes full effect once the change is accepted.
    host.bRefusesStates = true;
    host.Deliver(4, CodeReply(21227));
    EXPECT_TRUE(ui.panels.empty() && ui.boxes.empty());

    host.bRefusesStates = false;
    host.Deliver(4, CodeReply(21227));
    EXPECT_EQ(ui.panels, Texts{"selectrole"});
    EXPECT_EQ(TakeBoxes(), Texts{"25 您的角色已被强制下线"});
}

TEST_F(LoginFlow, AForcedLogoutRestartsThroughTheLauncher)
{
    ReachWorld();
    for (const int16_t nCode : {21226, 21238, 21239, 21240, 21241, 21227, 7})
        host.Deliver(2, CodeReply(nCode));
    // Seven codes lead to five boxes, so two of them pass without one.
    EXPECT_EQ(TakeBoxes().size(), 5u);

    // The path is quoted because the working directory may contain spaces.
    const std::string strClient = '"' + platform::WorkingDirectory() + "/quay/client.exe\" -v ";
    // Only a plain version number may reach the command line. Anything else in the file, such as
    // added arguments or nothing at all, is passed as 0.
    for (const auto& [pszInFile, pszPassed] : {std::pair("1.2.30", "1.2.30"), {"1 -run evil", "0"}, {"", "0"}}) {
        platform::WriteWholeFile("update.cfg", std::string("ver = ") + pszInFile);
        // The text is 5 + 251 = 256 characters long and has to appear whole, with its percent sign
        // taken literally.
        host.Deliver(2, CBytes().I16(21245).Text("100%s").Fill(251, '!'));
        EXPECT_EQ(TakeBoxes(), Texts{"25 100%s" + std::string(251, '!')});
        ui.AnswerBox(true);
        // The exchange empties the list, so a round sees only its own command.
        EXPECT_EQ(std::exchange(launched, {}), Texts{strClient + pszPassed});
    }
    EXPECT_EQ(desktop.quitCodes.size(), 3u);
}

TEST_F(LoginFlow, InAWebPageARestartOnlyQuits)
{
    // With a web host window set, the confirmed restart starts no program and just quits.
    host.device.pWebHostWindow = &host;
    ReachWorld();
    host.Deliver(2, CodeReply(21226));
    ui.AnswerBox(true);
    EXPECT_EQ(launched, Texts{});
    EXPECT_EQ(desktop.quitCodes, Ids{0});
}

TEST_F(LoginFlow, QuittingIsConfirmedOrCountedDown)
{
    ReachWorld();
    host.Raise(EVC_WND, EV_WND_CLOSE);
    // Refusing the first box must leave the game running. The second box then asks about quitting
    // to the launcher.
    ui.AnswerBox(false);
    Lua("lua_ConfirmQuitToLauncher()");
    EXPECT_EQ(ui.boxes.at(0).nKind, 10);
    EXPECT_EQ(ui.boxes.at(1).anValues, (std::array{17, 17, 0, 0, 0}));

    host.actors.bNeedsQuitCountdown = true;
    ui.AnswerBox(true);
    Lua("lua_ConfirmQuit()");
    // While the actor needs a countdown, both confirmations are passed to the script, with 2 for
    // the way to the launcher and 1 for a plain quit, and the program does not end yet.
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnCountAndQuitGame(2)", "OnCountAndQuitGame(1)"}));
    EXPECT_EQ(desktop.quitCodes, Ids{});

    host.actors.bNeedsQuitCountdown = false;
    ui.CallHook(HOOK_BOX_ANSWER, 0, stBoxAnswer{99, 1, {}, {136}});
    EXPECT_EQ(desktop.quitCodes, Ids{0});
    EXPECT_EQ(host.net.SentIds(), Ids{2});
}

TEST_F(LoginFlow, TheNoticeEndsAGameWithoutRoles)
{
    ReachRoleScreen();
    host.Deliver(116, CBytes().I32(0));
    // AnswerBox returns false because a notice with the value 0 opens no box.
    EXPECT_FALSE(ui.AnswerBox(true));
    host.Deliver(116, CBytes().I32(1));
    ui.AnswerBox(true);
    EXPECT_EQ(ui.panels, Texts{"selectrole"});
    EXPECT_EQ(desktop.quitCodes, Ids{});

    // With the last role deleted, the same notice ends the game instead of showing the role panel.
    Mgr().DeleteRole("Ann");
    host.Deliver(116, CBytes().I32(1));
    ui.AnswerBox(true);
    EXPECT_EQ(desktop.quitCodes, Ids{0});
}

TEST_F(LoginFlow, ABusyActorMayNotLeave)
{
    ReachWorld();
    EXPECT_EQ(Lua("lua_CanLeaveWorld()"), "1");
    host.actors.AddHero();
    EXPECT_EQ(Lua("lua_CanLeaveWorld()"), "1");
    host.actors.Hero().states = {38};
    EXPECT_EQ(Lua("lua_CanLeaveWorld()"), "0");
    host.actors.Hero().states.clear();
    host.actors.Hero().bAlive = false;
    EXPECT_EQ(Lua("lua_CanLeaveWorld()"), "0");
    // One tip for the forbidden state 38 and one for the dead hero. Having no hero at all counts
    // as free to leave.
    EXPECT_EQ(host.hintCenter.tips, (Texts{"21413", "21413"}));
}

TEST_F(LoginFlow, TellsOfAZoneJump)
{
    ReachWorld();
    // Six types lead to four script events, so two of them stay silent. The 40000 lies above the
    // signed 16-bit range and would turn negative if read as such.
    for (uint8_t nType = 2; nType <= 7; ++nType)
        host.Deliver(107, CBytes().I32(0).U8(nType).U8(3).U16(40000));
    // Type 1 would start a jump, but the error code in front of it stops that: a tip appears and
    // nothing is sent.
    host.Deliver(107, CBytes().I32(20999).U8(1).U8(3).U16(0));
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnJumpZoneQueueNotify(3, 40000)", "OnJumpZoneWaitSeatNotify(3, 40000, 1)",
                                      "OnJumpZoneExcuteNotify(3)", "OnJumpZoneWaitSeatNotify(3, 40000, 0)"}));
    EXPECT_EQ(host.hintCenter.tips, Texts{"20999"});
    EXPECT_EQ(host.net.SentIds(), Ids{});
}

TEST_F(LoginFlow, JumpsToAZoneWithoutLeavingTheStage)
{
    ReachWorld();
    host.Deliver(107, CBytes().I32(0).U8(1).U8(3).U16(0));
    EXPECT_EQ(host.net.SentIds(), Ids{4});
    // The title names the new zone as soon as the jump begins, while the zone is entered only on
    // the reply to message 4.
    EXPECT_STREQ(Mgr().GetServerTitle(), "青龙大陆;望月");

    host.Deliver(4, CodeReply(0));
    EXPECT_EQ(host.loginNet.calls, Texts{"EnterZone 3 1 7"});
    EXPECT_EQ(host.stateRequests, Texts{});
    EXPECT_STREQ(Mgr().GetRoleZoneName(), "望月");
    EXPECT_EQ(host.TakeEvents(EVC_GAME), Texts{"post 3500:123"});
}

TEST_F(LoginFlow, ConnectsToTheNearerGameServer)
{
    ReachWorld();
    std::optional<platform::Ipv4> resolved;
    // Replaces the name lookup, so the test decides which address zone.test has and needs no
    // network.
    const platform::TSubstitute names(platform::ResolveHost, [&](std::string_view name) {
        EXPECT_EQ(name, "zone.test");
        return resolved;
    });
    const auto connect = [&](const char* pszAddress, uint8_t bByName) {
        CBytes reply = CBytes().At(74).Raw(Hex(pszAddress)).U16(7100).U8(bByName);
        host.Deliver(102, reply.Text("tcp://zone.test:1", 48).Text("tcp://10.0.0.1", 48).Text("10.0.0.2", 48));
        return host.loginNet.calls.Take();
    };
    // Neither a direct address nor permission to go by name: no connection is made and entering
    // does not begin.
    EXPECT_EQ(connect("00000000", 0), Texts{});
    EXPECT_FALSE(Mgr().IsEntering());
    // The four bytes are the address in reading order: 0a 00 00 09 is 10.0.0.9. The port comes
    // from the reply.
    EXPECT_EQ(connect("0a000009", 0), Texts{"ConnectGameServer 10.0.0.9:7100"});
    EXPECT_TRUE(Mgr().IsEntering());

    const Texts first{"ConnectGameServer tcp://10.0.0.1:7100"};
    const Texts second{"ConnectGameServer 10.0.0.2:7100"};
    // If the name resolves to one of the two addresses, that one is used. If it matches neither,
    // both may be chosen, so the reply is repeated 32 times and the set must hold exactly the
    // expected choices.
    for (const auto& [pszResolved, expected] :
         {std::pair("10.0.0.1", std::set{first}), {"10.0.0.2", {second}}, {"10.0.0.3", {first, second}}}) {
        resolved = platform::ParseAddress(pszResolved);
        std::set<Texts> chosen;
        for (int i = 0; i < 32; ++i)
            chosen.insert(connect("00000000", 1));
        EXPECT_EQ(chosen, expected);
    }
}

TEST_F(LoginFlow, EntersAgainInTheHomeZone)
{
    ReachRoleScreen({{.name = "Ann", .nHomeZone = 2, .nZone = 3}});
    host.velmor.nGrade = 2;
    host.Deliver(102, CodeReply(1037));
    // The refusal 1037 makes the role's home zone 2 replace zone 3, and the enter-world message
    // goes out again without the player's doing.
    EXPECT_EQ(Mgr().GetServerId(), 2);
    EXPECT_EQ(host.net.LastBody(3, 14), Hex("01000000 07000000 00000000 00 04"));
}

} // namespace
