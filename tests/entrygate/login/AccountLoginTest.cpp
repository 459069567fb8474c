/*
 * Takes the account stage from a connection through the login request to the role screen, a
 * refusal or a timeout. Connect triggers the request, and the server's answer is delivered as
 * message 1, whose first 16 bits are the result code. What follows is read from the login net's
 * calls, the message boxes, the script events and the state requests. Peers play the launcher, the
 * privilege gateway and the update server, and a test without one checks how the stage copes
 * alone.
 */
#include "tests/entrygate/login/GateTest.h"

#include "standin/peers/Launcher.h"
#include "standin/peers/PrivilegeGateway.h"
#include "standin/peers/UpdateServer.h"
#include "tests/entrygate/net/UpdaterTurn.h"

namespace {

class AccountLogin : public CGateTest {
protected:
    void Connect() { host.Raise(EVC_NETMSG, EV_NET_CONNECTED, 5); }

    // The hand-over needs a real thread, so the limit of 30 seconds uses the real clock, while
    // Frame(0) keeps the game's time still. The result is empty if no script event came in time.
    Texts AwaitLauncherResult()
    {
        EXPECT_EQ(Lua("lua_StartLauncherLogin(false)"), "true");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (; ui.events.empty() && std::chrono::steady_clock::now() < end; std::this_thread::yield())
            host.Frame(0);
        return ui.TakeEvents();
    }

    Texts Refuse(const CBytes& reply)
    {
        // The reply is padded to full size, so a case spells out only the bytes that it is about.
        host.Deliver(1, CBytes().Raw(reply).PadTo(LOGIN_REPLY_SIZE));
        return TakeBoxes();
    }

    std::optional<CLauncher> launcher;
};

TEST_F(AccountLogin, LeadsToTheRoleScreen)
{
    // The blank and the line end around the number must not matter: the request below carries 42.
    platform::WriteWholeFile("config\\channel.txt", " 42\n");
    ReachAccountScreen();
    ui.Control("UI.login.password").Text() = "secret";
    Lua("lua_Login('258', 'UI.login.password')");
    // The login empties the password field as soon as it has read it.
    EXPECT_EQ(ui.Control("UI.login.password").Text(), "");
    Connect();
    EXPECT_EQ(host.loginNet.calls.Take(),
              (Texts{"UseLauncherData 0", "Connect tcp://127.0.0.1:7001/258", "SendLogin 0 42 0 0 20000"}));
    // The request starts with the account as a little-endian number: 258 is 0x0102, hence 02 01 00
    // 00.
    EXPECT_EQ(host.loginNet.loginRequest, Hex("02010000 00*378"));
    EXPECT_EQ(host.loginNet.loginExtra, Hex("00*8 02 'orbgame' 00*46"));

    ui.CloseMessageBox();
    host.Deliver(1, LoginReply({{"Ann"}}));
    EXPECT_TRUE(ui.OpenBoxes().empty());
    EXPECT_EQ(host.stateRequests, Texts{"switch stateRole"});
    EXPECT_EQ(host.TakeEvents(EVC_GAME), Texts{"send owner 3500:125(1)"});

    host.Frame();
    // Coming back to the account stage must not revive the old timeout, so 30 more seconds bring
    // no box.
    host.GotoState(STATE_ACCOUNT_LOGIN);
    ui.boxes.clear();
    host.RunFor(30000, 1000);
    EXPECT_EQ(TakeBoxes(), Texts{}) << "the role screen has ended the wait";
}

TEST_F(AccountLogin, SendsNoRequestOutsideItsStage)
{
    ReachAccountScreen();
    // Only the state's name changes while the stage itself stays entered, which leaves the name as
    // the one reason not to send.
    host.SetStateName(STATE_GAME);
    Connect();
    EXPECT_EQ(host.loginNet.calls, Texts{});
}

TEST_F(AccountLogin, TimesOutOnceUnlessBanned)
{
    ReachAccountScreen();
    Connect();
    ui.boxes.clear();
    // Exactly 20000 ms is still in time. The box appears once during the 30 seconds after that and
    // does not repeat.
    host.Frame(20000);
    EXPECT_EQ(TakeBoxes(), Texts{});
    host.RunFor(30000, 1000);
    EXPECT_EQ(TakeBoxes(), Texts{"12 登录超时，请按Esc退出游戏重新登录"});

    // After a ban (21220) a new connection no longer leads to a timeout box.
    Refuse(CBytes().I16(21220));
    Connect();
    host.RunFor(30000, 1000);
    EXPECT_EQ(TakeBoxes(), Texts{});
}

TEST_F(AccountLogin, ExplainsRefusals)
{
    ReachAccountScreen();
    // The texts "%n" and "%s" must come out unchanged, so server text may not serve as a format.
    // The overlong one is cut to 255 characters: 2 + 253. For 21230 the number decides: 1154
    // blames the server, 1155 the files and 1156 the client, whose update server cannot be reached
    // here.
    const std::pair<CBytes, std::string> cases[] = {
        {CBytes().I16(1035), "0 该账号仍在游戏中，请稍后再登录"},
        {CBytes().I16(21229), "0 服务器尚未开放，请留意官方公告"},
        {CBytes().I16(-3), "0 登录失败，请稍后再试"},
        {CBytes().I16(21220).I32(0).U8(18), "4 该账号已被永久封停，如有疑问请联系客服"},
        {CBytes().I16(21222).I32(0).Text("%n").Fill(999, 'x'), "0 账号已被锁定：%n" + std::string(253, 'x')},
        {CBytes().I16(21230).U16(1154), "0 该服务器尚未更新，请选择其它服务器"},
        {CBytes().I16(21230).U16(1155), "0 客户端文件与版本1155不符"},
        {CBytes().I16(21230).U16(1156), "0 客户端版本过低，且无法连接更新服务器"},
        {CBytes().I16(21245).At(73797).Text("%s"), "0 %s"},
    };
    for (const auto& [reply, strBox] : cases)
        EXPECT_EQ(Refuse(reply), Texts{strBox});
    EXPECT_EQ(host.stateRequests, Texts{});
}

TEST_F(AccountLogin, ABanReachesTheScriptAsText)
{
    // The reason holds quotes, a call and a backslash. Pasted into a script unescaped, it would
    // end the string early and run quit().
    host.records.tables["BanReasons"].AddRow(CBytes().I32(2).Text("'..quit()..'\\", 128));
    ReachAccountScreen();
    Lua("function OnOpenBlockRemindDlg(text) shown = text end");
    // Reason 2 comes from the table, 100 is built in, and 9 is in neither, so its number is shown.
    for (const auto& [nReason, pszReason] :
         {std::pair(2, "封停原因：'..quit()..'\\"), {100, "封停原因：自助封停"}, {9, "封停码:9"}}) {
        // 93784 seconds = 86400 + 7200 + 180 + 4, that is 1 day, 2 hours, 3 minutes and 4 seconds.
        Refuse(CBytes().I16(21220).I32(93784).U8(nReason));
        // Long brackets let the expected text hold quotes and backslashes without escaping.
        EXPECT_EQ(Lua(Format("shown == [[账号已被封停，距离解封还有1天2小时3分4秒\n%s]]", pszReason)), "true")
            << nReason;
    }
}

TEST_F(AccountLogin, OffersOnlyANewerVersion)
{
    ReachAccountScreen();
    const CBytes reply = CBytes().I16(21230).U16(1156).At(4100).U8(9);
    CUpdateServer same(0x01020304);
    same.Install("1.2.3.4");
    EXPECT_EQ(Refuse(reply), Texts{"0 客户端版本过低，新版本尚未发布，请稍后再试"});

    CUpdateServer newer(0x01020305);
    newer.Install("1.2.3.4");
    EXPECT_EQ(Refuse(reply), Texts{"2 发现新版本，是否立即更新？"});
    // The 9 at offset 4100 of the refusal is passed on as byte 7 of the question to the update
    // server.
    EXPECT_EQ(newer.requests.Take().at(0).at(7), 9);
    const CUpdaterTurn turn;
    ui.AnswerBox(true);
    EXPECT_EQ(launched, Texts{"patchrun\\patchrun.exe /u zoneupdate"});
    // The fixture makes program starts fail, so the player is told and the game must not quit.
    EXPECT_EQ(TakeBoxes(), Texts{"0 无法启动更新程序，请重新安装游戏"});
    EXPECT_EQ(desktop.quitCodes, Ids{});
}

TEST_F(AccountLogin, KeepsANetBarPrivilegeAndAsksAgainWithoutOne)
{
    CPrivilegeGateway gateway(2);
    gateway.Install();
    platform::WriteWholeFile("#80917", "");
    platform::WriteWholeFile("NetBarConfig.ini", "[NetBarConfig]\nNetBarLevel=4\n");
    ReachAccountScreen();
    Connect();
    EXPECT_EQ(host.loginNet.calls.Take(), Texts{"SendLogin 0 0 0 0 20000"});

    // With the ini file present, the first login went out with level 0. Without it the gateway is
    // asked a second time, and its level 2 goes into the login and later into the last byte of the
    // enter-world message.
    platform::RemoveFile("NetBarConfig.ini");
    host.Deliver(1, LoginReply({{"Ann"}}));
    Connect();
    EXPECT_EQ(host.loginNet.calls.Take(), (Texts{"SetNetBarLevel 2", "SendLogin 2 0 0 0 20000"}));
    EXPECT_EQ(gateway.requests.Take().size(), 2u);

    host.Frame();
    Lua("lua_EnterWorld(0)");
    EXPECT_EQ(host.net.LastBody(3, 13).back(), 2);
}

TEST_F(AccountLogin, LogsInForTheLauncherUntilConnected)
{
    launcher.emplace(CLauncher::Mode::Block);
    launcher->servers = {{u"二区", u"127.0.0.2", 7002, 0x0203}, {u"三区", u"127.0.0.3", 7003, 0x0303}};
    // Choices count from 1, so 2 is the server at 127.0.0.3.
    launcher->nChosenServer = 2;
    ReachAccountScreen();
    EXPECT_EQ(AwaitLauncherResult(), Texts{"OnArbornLoginResult(1)"});
    const Texts attempt{"UseLauncherData 1", "Connect tcp://127.0.0.3:7003/10001"};
    EXPECT_EQ(host.loginNet.calls.Take(), attempt);
    EXPECT_STREQ(Mgr().GetLauncherAddress(), "127.0.0.3");
    EXPECT_STREQ(Mgr().GetServerTitle(), "电信;三区");
    EXPECT_STREQ(Mgr().GetZoneName(3), "二区") << "world 3 has merged them";
    EXPECT_EQ(Lua("lua_HasLauncherServers(), lua_GetCurWorldID(), lua_GetCurZoneID()"), "true, 3, 3");

    // The attempt is repeated once more than 1500 ms have passed: not at 1500, but at 1501. Once
    // connected, 2000 ms bring no further attempt.
    host.Frame(1500);
    EXPECT_EQ(host.loginNet.calls.Take(), Texts{});
    host.Frame(1);
    EXPECT_EQ(host.loginNet.calls.Take(), attempt);
    Connect();
    host.Frame(2000);
    EXPECT_EQ(host.loginNet.calls.Take(), Texts{"SendLogin 0 0 0 0 20000"});

    host.Deliver(1, LoginReply({{"Ann"}}));
    host.Frame();
    Lua("lua_QuitRoleStage()");
    // After a launcher login, quitting the role stage ends the program instead of returning to the
    // account screen.
    EXPECT_EQ(desktop.quitCodes, Ids{0});
}

TEST_F(AccountLogin, ARefusedHandOverLogsNobodyIn)
{
    launcher.emplace(CLauncher::Mode::Block);
    host.loginNet.bAcceptsLauncherData = false;
    ReachAccountScreen();
    // The launcher itself succeeds here. It is the net's refusal that turns the result into a
    // failure, and neither a server list nor a connection may remain from it.
    EXPECT_EQ(AwaitLauncherResult(), Texts{"OnArbornLoginResult(0, 0)"});
    EXPECT_EQ(Lua("lua_HasLauncherServers()"), "false");
    EXPECT_EQ(host.loginNet.calls, Texts{});
    ui.AnswerBox(true);
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(AccountLogin, TellsOnceOfAFailedQuestion)
{
    ReachAccountScreen();
    host.Raise(EVC_GAME, EV_GAME_ANTIBOT_QUESTION);
    // Several frames pass, yet the question's failure is reported in a single box.
    host.RunFor(100);
    EXPECT_EQ(TakeBoxes(), Texts{"10 验证问题回答错误，请退出游戏后重新登录"});
    EXPECT_FALSE(host.display.bWorldVisible);
}

} // namespace
