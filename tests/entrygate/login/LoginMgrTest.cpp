/*
 * Checks the services that LoginMgr offers to other modules and to scripts: sending messages,
 * table lookups, debug markers, reports and Lua functions. Messages share one send buffer and
 * leave through an entry chosen by their flags, with the sync module called around the sending.
 * The last test leaves out one module at a time and calls everything with odd arguments, so any
 * dependency on a module must tolerate its absence.
 */
#include "tests/entrygate/login/GateTest.h"

#include "platform/Socket.h"
#include "standin/peers/Install.h"
#include "tests/support/Allocations.h"

namespace {

using LoginMgr = CGateTest;

TEST_F(LoginMgr, SendsThroughTheEntryThatTheFlagsChoose)
{
    ReachWorld();
    host.Raise(EVC_NETMSG, EV_NET_CONNECTED, 77);
    // The third field chooses the Alt entries and the fourth drops the session, so {3, 7, true,
    // true} goes out through SendAlt with session 0. A message that names no timeout gets 10000
    // ms.
    for (const stSendParam param : {stSendParam{30}, {30, 5, false, true}, {30, 6, true, false}, {3, 7, true, true}})
        EXPECT_EQ(Mgr().SendMsg(param), 0);

    Texts sent;
    for (const stSentMessage& m : host.net.sent)
        sent.push_back(Format("%s %d %d %d %d", m.pszEntry, m.nSessionId, m.nTimeoutMs, m.nSyncA, m.nSyncB));
    EXPECT_EQ(sent, (Texts{"SendWithSession 77 10000 11 22", "Send 0 5 11 22", "SendAltWithSession 77 6 11 22",
                           "SendAlt 0 7 11 22"}));
    // The first two messages leave a stamp and a sent call each, which makes the 4 entries skipped
    // here. Message 3 adds PrepareEnterWorld before its stamp.
    EXPECT_EQ(Texts(host.sync.calls.begin() + 4, host.sync.calls.end()),
              (Texts{"GetSendStamp", "OnSent", "PrepareEnterWorld", "GetSendStamp", "OnSent"}));
    EXPECT_EQ(host.loginNet.calls, Texts{}) << "a game server's connection wants no login request";

    // Recording is paused so that the count covers the sending and not the growth of the records.
    const CRecording::stPause pause;
    EXPECT_EQ(AllocationsDuring([&] { Mgr().SendMsg({30}); }), 0u);
}

TEST_F(LoginMgr, ReportsWhatWasNotSent)
{
    ReachWorld();
    host.net.nResult = -7;
    // The net's own code, -7, is not passed on: callers see -1 for any failed send.
    EXPECT_EQ(Mgr().SendMsg({30}), -1);

    CRecording::ClearAll();
    host.LeaveOut("NetEngine");
    host.LeaveOut("SafeLock");
    EXPECT_EQ(Mgr().SendMsg({3}), -1);
    EXPECT_EQ(Mgr().ForwardNet(1, 2), -1);
    EXPECT_EQ(Mgr().SetServerOption(1, 1, 2), -1);
    // Without the net engine the sync module must not hear of a message that never left.
    EXPECT_EQ(host.sync.calls, Texts{});
}

TEST_F(LoginMgr, EachBodyLiesOverTheOneBefore)
{
    ReachWorld();
    Mgr().SetServerOption(7, 9, 1);
    Mgr().QueryServerOption(8);
    EXPECT_EQ(Mgr().SetServerOption(5, 6, 2), 0);
    // These bodies are shorter than the four bytes compared, so the rest still shows the previous
    // message: 05 06 stems from SetServerOption(5, 6, 2). Clearing the buffer between messages
    // would change the result.
    Lua("lua_WaitForZoneSeat(1) lua_CancelZoneJump(2) lua_QueryZoneSeat(3) lua_JumpToZone(4) lua_QueryLoginNotice()");

    Texts sent;
    for (const stSentMessage& message : host.net.sent)
        sent.push_back(std::to_string(message.nMsgId) + ": " + ToHex(message.Body(4)));
    EXPECT_EQ(sent, (Texts{"15: 37 02 07 09", "15: 37 01 08 09", "15: 37 02 05 06", "107: 03 01 05 06",
                           "107: 04 02 05 06", "107: 06 03 05 06", "107: 01 04 05 06", "116: 01 04 05 06"}));
    EXPECT_EQ(host.safeLock.calls, Texts{"SendUnlocked 2 15 1 -1 -1"});
}

TEST_F(LoginMgr, AGameMasterOfARealAccountHides)
{
    ReachWorld();
    // An account number of 10000 does not hide the game master, but 10001 does.
    host.net.nNetValue = 10000;
    Mgr().SetMapByte(2);
    EXPECT_EQ(host.net.SentIds(), Ids{});
    host.net.nNetValue = 10001;
    Mgr().SetMapByte(3);
    // The body has 9 bytes: a leading zero, the seven characters of the command and its
    // terminator.
    EXPECT_EQ(host.net.LastBody(10, 9), Hex("00 'gm hide' 00"));
    host.LeaveOut("NetEngine");
    Mgr().SetMapByte(4);
    // When the net engine is missing, the new value is not taken over and 3 remains.
    EXPECT_EQ(Mgr().GetMapByte(), 3);
}

TEST_F(LoginMgr, ReadsTheDebugMarkersOnEveryFiftyFirstCall)
{
    ReachAccountScreen(); // the start-up makes the first call
    platform::WriteWholeFile("#80917", "");
    // Calls 2 to 49 still answer from the first reading, although the marker file now exists.
    for (int nCall = 2; nCall <= 49; ++nCall)
        ASSERT_EQ(Mgr().GetDebugMode(false), 0);
    Lua("lua_SetAccount('4711', '')");
    EXPECT_EQ(Mgr().GetAccountNumber(), 0);
    // The account lines above use up one more call, so this is the 51st and looks at the files
    // again. From then on the account set by the script counts.
    EXPECT_EQ(Mgr().GetDebugMode(false), 1);
    EXPECT_EQ(Mgr().GetAccountNumber(), 4711);
    platform::WriteWholeFile("#PROBE#", "");
    // Passing true reads the markers at once, without waiting for the count.
    EXPECT_EQ(Mgr().GetDebugMode(true), 2);
}

TEST_F(LoginMgr, AnswersFromItsTables)
{
    ReachAccountScreen();
    EXPECT_EQ(+Mgr().GetClassRow(2, 150)->nMaxHealth, 15002);
    // Row 150 is the last one. A missing row gives null silently, whereas the unknown class 4
    // below is also logged.
    EXPECT_EQ(Mgr().GetClassRow(2, 151), nullptr);
    EXPECT_EQ(Mgr().GetClassRow(4, 1), nullptr);
    EXPECT_EQ(host.assertLog.lines, Texts{"StarvaleLog: nProf=4"});
    EXPECT_EQ((Ids{Mgr().GetRowValue(2, 1, 2), Mgr().GetRowValueFiltered(2, 1, 2), Mgr().GetRowValueFiltered(2, 1, 3),
                   Mgr().GetRowValue(2, 1, 0)}),
              (Ids{202, 203, 0, 0}));

    // Triples of type, value and expected code. The type decides how the value is read: 7001 gives
    // 5 for type 0 but 6 for type 1. Type 4 has no mapping and gives -1.
    for (const auto [nType, nValue, nCode] : {std::array{0, 7000, 6},
                                              {0, 7001, 5},
                                              {15, 9999, 5},
                                              {0, 10000, 6},
                                              {1, 7001, 6},
                                              {1, 4000, 5},
                                              {11, 1, 0},
                                              {16, 1, 4},
                                              {4, 1, -1}})
        EXPECT_EQ(Mgr().MapTypeCodeByValue(nType, nValue), nCode) << nType << ' ' << nValue;
}

TEST_F(LoginMgr, ServesTheScripts)
{
    ReachWorld();
    host.display.nDriverType = 9;
    EXPECT_EQ(Lua("lua_GetOpenZones()"), "1, 2, 3");
    EXPECT_EQ(Lua("lua_LoginMgr_GetDriverType()"), "9");
    EXPECT_EQ(Lua("lua_CutText('一二三四五', 8), lua_CutText('x')"), "'一二...', nil");
    // A limit of 1e9 is capped, so 999 characters come back as 259, and a negative limit gives an
    // empty string.
    EXPECT_EQ(Lua("#lua_CutText(string.rep('x', 999), 1e9), lua_CutText('abc', -5)"), "259, ''");
    // Only the string is opened, and the table is ignored without a script error.
    Lua("lua_OpenPath('screenshots') lua_OpenPath({})");
    EXPECT_EQ(launched, Texts{"screenshots"});

    stStateQuery query{1002};
    EXPECT_EQ(ui.CallHook(HOOK_STATE_QUERY, 1002, query), 1);
    // The hook answers by writing into the record that it was handed.
    EXPECT_EQ(query.bHasTooltip, 1);
}

TEST_F(LoginMgr, CtrlMPacksTheLog)
{
    ReachAccountScreen();
    host.assertLog.Log("Test", "a line");
    host.Raise(EVC_INPUT, EV_INPUT_KEYDOWN, 'M');
    EXPECT_FALSE(platform::PathExists("TempDump.dat"));
    host.input.keysDown = {KEY_CTRL};
    host.Raise(EVC_INPUT, EV_INPUT_KEYDOWN, 'M');
    EXPECT_TRUE(platform::PathExists("TempDump.dat"));
}

TEST_F(LoginMgr, BothReportsAreMadeBeforeItIsGone)
{
    InstallLibrary("SysReport", "report");
    host.net.nNetValue = 4711;
    ReachWorld();
    Mgr().QuitGame();
    // Unloading has to complete both reports, since the files are read right after it.
    host.Unload();
    EXPECT_EQ(platform::ReadWholeFile("entry.report"), "4711 65567 !\x19world=青龙大陆&zone=落霞;\"\x07orbgame");
    EXPECT_EQ(platform::ReadWholeFile("quit.report"), "4711 65567");
}

TEST_F(LoginMgr, ThePlayerCanTurnReportsOff)
{
    InstallLibrary("SysReport", "report");
    // The setting is written before the modules start and suppresses the report on entry.
    platform::WriteWholeFile("config\\systemconfig.ini", "[SystemConfig]\nnIsSendRSInfo=0\n");
    ReachWorld();
    host.Unload();
    EXPECT_FALSE(platform::PathExists("entry.report"));
}

/// Calls every function with arguments of every kind, and delivers every reply empty, as zeros and as ones.
void Pester(CHost& host)
{
    // Walks a copy of the function table, because a called function might change the original
    // during the loop.
    for (const auto& [name, function] : decltype(host.ui.functions)(host.ui.functions)) {
        for (const char* pszArguments : {"", "0", "1, 1", "-1e99, 0/0", "'x', 'y'", "{}"}) {
            // A hand-over takes a thread and real time.
            if (name == "lua_StartLauncherLogin")
                continue;
            EXPECT_FALSE(host.script.Eval(name + '(' + pszArguments + ')').starts_with("error")) << name;
        }
    }
    for (const int16_t nMsgId : {1, 2, 3, 4, 5, 6, 38, 102, 107, 115, 116}) {
        // A null body, a success code followed by ones, and a bare code of zero, so a handler must
        // check the length before it reads.
        host.DeliverInPlace(nMsgId, nullptr);
        host.Deliver(nMsgId, CBytes().I16(0).Fill(LOGIN_REPLY_SIZE, 0xFF));
        host.Deliver(nMsgId, CodeReply(0));
    }
    for (int32_t nCode = EV_LOGIN_SERVERLIST; nCode <= EV_LOGIN_EXIT; ++nCode)
        host.Raise(EVC_LOGIN, nCode);
    host.Raise(EVC_NETMSG, EV_NET_CONNECTED, 5);
    // Answering a box may open another one, so the count of open boxes bounds the loop.
    while (host.ui.AnswerBox(true) && host.ui.OpenBoxes().size() < 100) {
    }
    host.Frame();
}

TEST_F(LoginMgr, EveryStageStandsWithoutAnyOneModule)
{
    const platform::TSubstitute noNames(platform::ResolveHost,
                                        [](std::string_view) -> std::optional<platform::Ipv4> { return {}; });
    Texts names = host.StandInNames();
    // "LoginMgr" covers the absence of the manager itself, and "nothing" adds a round under a name
    // that is none of the modules installed here.
    names.insert(names.end(), {"LoginMgr", "nothing"});
    // The fixture's own modules go first, so they do not live beside those of the hosts created
    // below.
    host.Unload();
    const CRecording::stPause pause;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        CHost lacking;
        InstallEntryGate(lacking);
        // Has to come before Start, so that the others already find the module missing when they
        // start.
        lacking.LeaveOut(name);
        lacking.Start(STATE_ACCOUNT_LOGIN);
        lacking.Deliver(MSG_LOGIN, LoginReply({{"Ann"}}));
        for (const char* pszState : {STATE_ROLE_SELECTION, STATE_GAME, STATE_ACCOUNT_LOGIN}) {
            lacking.SwitchState(pszState);
            lacking.Frame();
            Pester(lacking);
        }
        lacking.Stop();
        // Calls and messages may still arrive after the stop and must do no harm. The hooks have
        // to be gone by then.
        Pester(lacking);
        EXPECT_TRUE(lacking.ui.hooks.empty());
    }
}

} // namespace
