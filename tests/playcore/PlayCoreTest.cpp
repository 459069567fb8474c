/*
 * Drives the whole in-game module through its host: events and messages go in, and the tests look
 * at what it registers, sends, posts, logs or returns to Lua. The central tool is TryEverything,
 * which touches events, hooks and Lua functions with good and with senseless input. It runs
 * against a complete module, a stopped one and ones that lack a host module, where getting through
 * without a crash is much of the test. The fixture keeps copies of the registered hooks and
 * functions, so they can be called when the module has already withdrawn them.
 */
#include "kernel/Lua.h"
#include "platform/Console.h"
#include "tests/playcore/InGameTest.h"
#include "tests/support/Allocations.h"

namespace {

class PlayCore : public CInGameTest {
protected:
    /// Every event, hook and Lua function, with sound and with senseless input.
    void TryEverything()
    {
        const CBytes record = ingame::ClientRecord(0);
        host.Deliver(3, ingame::EnterWorld(0, 5));
        host.Deliver(19, ingame::ChangeMap(65535, 65535, INT32_MIN, INT32_MIN));
        host.Deliver(106, ingame::GiftList(2, {{1, 2, "gift"}}));
        host.Deliver(111, ingame::PictureQuestion(60, "png"));
        host.Deliver(113, CBytes().I32(1).I32(1));
        // The event carries the address of the record, which therefore has to live until the call
        // returns.
        host.Raise(EVC_NETMSG, 44, AsParam(record.data()));
        // The same kinds of message once more, now without any parameters. A handler that takes
        // its packet for granted would fail here.
        for (const int32_t nCode : {3, 15, 19, 44, 100, 104, 106, 110, 111, 113, 124, 2703, 2708})
            host.Raise(EVC_NETMSG, nCode);
        host.Raise(EVC_SYS, EV_SYS_DEVICE_RESET);
        host.Raise(EVC_ITEM, EV_ITEM_ATTRIBUTES_CHANGED);
        for (const int32_t nKey : {65, 112, 113, 114, 120, 121, 123, INT32_MAX})
            Press(nKey, {KEY_CTRL, KEY_SHIFT});
        // Four long frames let timers run out that the messages above have started, before hooks
        // and functions are tried in that state.
        host.RunFor(200'000, 50'000);
        TryHooks();
        TryFunctions();
    }

    void TryHooks()
    {
        // Walks the copy, because the live list is empty after a stop and may change while
        // callbacks run.
        for (const CGameUI::stHook& hook : hooks) {
            stTooltip record{hook.nKind == HOOK_TOOLTIP ? 1002 : hook.nKey};
            hook.pfnCallback(&record, &control);
            hook.pfnCallback(&record, nullptr);
        }
    }

    void TryFunctions()
    {
        for (const auto& [name, function] : functions) {
            // Each function takes its turn under the same global name, so one piece of Lua serves
            // them all.
            lua_register(host.script.GetLuaState(), "try", function.pfnCall);
            // Covers missing arguments, wrong types, and numbers that are negative, not a number
            // or too large for 32 bits. An error raised by a function would show up in the result,
            // which has to be empty.
            const std::string strResult =
                Lua("try() try(1, 1) try({}, {}, {}) try(-2^31, -1, 0/0, 1e300) try(2^31, 2^31)");
            EXPECT_EQ(strResult, "") << name;
        }
        // Reading the fields of the actor table and assigning to it must raise no error either,
        // with or without a hero behind it.
        EXPECT_EQ(Lua("local _ = {me.gid, me.jobName, me.money, me.expPercent, me.fightPower, me.familyName} me.a = 1"),
                  "");
    }

    // So that the profile files that the scripts write land in the test's directory.
    platform::TSubstitute<std::string()> program{platform::ProgramPath,
                                                 [] { return platform::WorkingDirectory() + "\\orbgame.exe"; }};
    // Kept, because a script may hold on to them after they were unregistered.
    decltype(ui.functions) functions = ui.functions;
    // TryHooks relies on this copy after a stop.
    decltype(ui.hooks) hooks = ui.hooks;
    // Runs after the base class has started the module, since the function it calls must be
    // registered by then. The global me stays in Lua when the module stops.
    std::string strTable = Lua("me = lua_GetActorTable()");
};

TEST_F(PlayCore, RegistersAtStartAndLeavesNothingAtStop)
{
    EXPECT_EQ(ui.functions.size(), 39u + 8 + 31);
    EXPECT_EQ(ui.hooks.size(), 19u);
    EXPECT_EQ(host.cursor.shape, "normal");
    // The event comes a second time and must not register the hooks again.
    host.Raise(EVC_SYS, EV_SYS_MODULES_READY);
    EXPECT_EQ(ui.hooks.size(), 19u);

    host.Deliver(111, ingame::PictureQuestion(60, "png"));
    EXPECT_EQ(host.display.LiveImages().size(), 4u);
    host.Stop();
    EXPECT_TRUE(ui.functions.empty() && ui.hooks.empty() && host.display.LiveImages().empty());
}

TEST_F(PlayCore, DoesNothingAfterItsStop)
{
    host.Stop();
    CRecording::ClearAll();
    TryEverything();
    EXPECT_EQ(host.net.SentIds(), std::vector<int32_t>{});
    EXPECT_EQ(ui.TakeEvents(), Texts{});
    EXPECT_EQ(host.TakeEvents(), Texts{});
    // The table outlives the module, and its fields then read as nil.
    EXPECT_EQ(Lua("me.name"), "nil");
}

TEST_F(PlayCore, GetsByWithoutAnyOneModule)
{
    for (const std::string& name : host.StandInNames()) {
        SCOPED_TRACE(name);
        // The module is stopped before its neighbour disappears, so it never holds a pointer to
        // something that was removed while it ran.
        host.Stop();
        host.LeaveOut(name);
        Restart();
        TryEverything();
        // Puts the module back, so that each round lacks exactly one.
        host.BringBack(name);
    }
}

TEST_F(PlayCore, ReportsEachMissingModuleAndStillRegisters)
{
    for (const std::string& name : host.StandInNames()) {
        // GameUI stays, because the registrations counted below are made there.
        if (name != "GameUI")
            host.LeaveOut(name);
    }
    host.LeaveOut("ActorSystem");
    Restart();
    std::string strLines;
    for (const std::string& line : host.assertLog.lines)
        strLines += line.substr(line.rfind(':') + 1) + ' ';
    // The numbers are part of the expected text and follow the order in which the modules are
    // looked up. Adding, removing or reordering a lookup changes this list.
    EXPECT_EQ(strLines, "337 339 341 343 345 347 351 353 355 357 359 361 363 365 367 369 373 376 379 382 385 388 396 ");
    EXPECT_EQ(host.assertLog.lines[0], "StarvaleLog: Assert File:.\\PlayCore Line:337");
    EXPECT_EQ(ui.functions.size(), 78u);
    TryEverything();
}

TEST_F(PlayCore, TellsTheScreenSizes)
{
    const auto size = [](const int32_t* anSize) { return Format("%dx%d", anSize[0], anSize[1]); };
    int32_t anSize[2];
    // The modes are not in order of size, and an unknown mode gives 0x0.
    for (const auto& [nMode, pszSize] : {std::pair{2, "1280x800"}, {3, "1024x576"}, {1, "1024x768"}, {9, "0x0"}}) {
        host.device.nMode = nMode;
        EXPECT_EQ(size(pCore->GetScreenPreset(anSize)), pszSize);
    }
    ui.screen = {1, 2, 800, 600};
    EXPECT_EQ(size(pCore->GetWindowSize(anSize)), "800x600");
    host.Stop();
    // A stopped module falls back on 1024x768 for both sizes, whatever mode and window were set
    // before.
    EXPECT_EQ(size(pCore->GetScreenPreset(anSize)) + ' ' + size(pCore->GetWindowSize(anSize)), "1024x768 1024x768");
}

TEST_F(PlayCore, ServerSecondsRoundUpAndFallBackOnTheMachine)
{
    host.serverClock.nSeconds = 100;
    // Half the round trip is added in whole milliseconds and the sum is rounded up to a second. 1
    // ms halves to 0 and leaves 100, 10 ms adds 5 and gives 101, 2000 ms adds exactly one second,
    // and 2002 ms adds 1001 ms and gives 102.
    for (const auto& [nRoundTrip, nSeconds] : {std::pair{0, 100}, {1, 100}, {10, 101}, {2000, 101}, {2002, 102}}) {
        host.loginNet.nRoundTripMs = nRoundTrip;
        EXPECT_EQ(pCore->GetServerSeconds(), nSeconds) << nRoundTrip;
    }
    host.LeaveOut("ServerClock");
    Restart();
    clock.SetUnixSeconds(777);
    EXPECT_EQ(pCore->GetServerSeconds(), 777);
}

TEST_F(PlayCore, SmallQueries)
{
    host.serverClock.SetLocalTime(2024, 2, 29, 13, 4, 5);
    host.Deliver(3, ingame::EnterWorld(1, 5));
    host.resources.tables[13].AddRow(CBytes().U8(40).I32(500).I32(600));
    hero.avatar.position = {300, 400};
    hero.avatar.nMountHeight = 7;
    host.camera.origin = {100, 50};
    // The split first cuts -7.9 to -7, and then -7 divided by 2 gives -3 with -1 left over. A
    // divisor of 0 gives zeros. The lowest 32-bit number divided by -1 gives 2147483648, which
    // does not fit in 32 bits and so needs a wider type. A level without a column in the table
    // gives 0.
    const std::pair<const char*, const char*> CASES[] = {
        {"lua_SplitNumToIntNDecimal(-7.9, 2)", "-3, -1"},
        {"lua_SplitNumToIntNDecimal(7, 0)", "0, 0"},
        {"lua_SplitNumToIntNDecimal(-2^31, -1)", "2147483648, 0"},
        {"lua_GetCurSyncTime()", "'2024-02-29 13:04:05'"},
        {"lua_GetCurDate()", "{day=29, dayw=4, hour=13, min=4, month=2, sec=5, year=2024}"},
        {"lua_GetMapInfo()", "{columns=128, mapId=10005, rows=128}"},
        {"lua_GetLevelLimit(1), lua_GetLevelLimit(2), lua_GetLevelLimit(3)", "500, 600, 0"},
        {"lua_GetNamePlatePos()", "200, 143"},
        {"lua_GetDisplaySize()", "1024, 768"},
    };
    for (const auto& [pszCode, pszResult] : CASES)
        EXPECT_EQ(Lua(pszCode), pszResult) << pszCode;
    // A time before 1970 cannot be turned into a date, and the function then returns nothing.
    host.serverClock.nSeconds = -5;
    EXPECT_EQ(Lua("lua_GetCurDate()"), "");
}

TEST_F(PlayCore, ScriptsLogTheirTextUnformatted)
{
    std::string strDebugged;
    platform::TSubstitute debugger(platform::WriteToDebugger, [&](const char* pszText) { strDebugged += pszText; });
    // The percent signs must come out as they went in, because text from a script is not a format.
    // Calls with one argument too many or too few write nothing.
    Lua("lua_OutputDebugString('a%s') lua_OutputDebugString('b', 'c') lua_WriteScriptLog(3, '%s%n') "
        "lua_WriteScriptLog(3)");
    EXPECT_EQ(strDebugged, "a%s\n");
    EXPECT_EQ(host.log.lines.Take(), Texts{"3 .\\PlayCore(4479): %s%n"});
}

TEST_F(PlayCore, ScriptsCannotPostEventsThatCarryAddresses)
{
    // A number from a script would be taken for an address by the listeners of these events, so
    // none of them may be posted.
    for (const char* pszEvent : {"2700, 3", "2700, 44", "2700, 0", "2200, 3", "2200, 4", "2200, 6", "2600, 1156",
                                 "3300, 5", "3500, 101", "3500, 103", "3500, 104", "3700, 11"})
        Lua(Format("lua_PostGlobalEvent(%s, 1, 1)", pszEvent));
    // Harmless events still pass, with fractions cut off: 3.7 arrives as 3.
    Lua("lua_PostGlobalEvent(2900, 8, 3.7, -1) lua_PostGlobalEvent(2700, 2708)");
    EXPECT_EQ(host.TakeEvents(), (Texts{"post 2900:8(3, -1)", "post 2700:2708"}));
}

TEST_F(PlayCore, TheActorEventCarriesAsManyArgumentsAsWereGiven)
{
    Texts heard;
    // The parameters are read while the event is raised, since the text and the 64-bit number are
    // passed by address.
    host.dispatcher.Watch(EVC_ACTOR, EV_ACTOR_SCRIPT_COMMAND, [&](const stEvent& event) {
        const auto* pszText = PointerParam<const char>(&event, 2);
        const auto* pNumber = PointerParam<const int64_t>(&event, 3);
        heard.push_back(Format("%d %d %s ", IntParam(&event, 0), IntParam(&event, 1), pszText ? pszText : "-") +
                        (pNumber ? std::to_string(*pNumber) : "-"));
    });
    for (const char* pszArguments : {"1", "1, 2", "1, 2, 't'", "1, 2, 't', 2^40", "1, 2, 3, 4, 5"})
        EXPECT_EQ(Lua(Format("select('#', lua_SendActorEvent(%s))", pszArguments)), "1");
    EXPECT_EQ(Lua("select('#', lua_SendActorEvent())"), "0");
    // A missing number reads as 0, while a missing text or large number is a null pointer. 2^40
    // shows that the last one is not cut to 32 bits. The call with five arguments raises no event,
    // so four entries remain.
    EXPECT_EQ(heard, (Texts{"1 0 - -", "1 2 - -", "1 2 t -", "1 2 t 1099511627776"}));
}

TEST_F(PlayCore, AnIdleFrameAllocatesNothing)
{
    host.Deliver(3, ingame::EnterWorld(0, 5));
    host.Deliver(113, CBytes().I32(60).I32(100));
    host.loginNet.nRoundTripMs = 80;
    // Work that happens once after entering the world has to be over before counting starts.
    Settle();
    // Recording the calls allocates memory itself and would spoil the count.
    const CRecording::stPause pause;
    EXPECT_EQ(AllocationsDuring([&] { host.RunFor(2000); }), 0u);
}

} // namespace
