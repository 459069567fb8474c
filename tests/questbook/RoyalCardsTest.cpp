#include "platform/Files.h"
#include "standin/world/ActivityWorld.h"
#include "tests/questbook/PanelTest.h"

using namespace taskreply;
using activityworld::GOLD_CARD;
using activityworld::PLAIN_CARD;
using activityworld::ROYAL_TASK;

class RoyalCards : public CPanelTest {
protected:
    static constexpr const char* CACHE = "./Config/Original/RoyalCards.dat";
    // This is 1718000000 in decimal. Its four bytes all differ from zero, so the saved time is
    // easy to find in the cache as 80 99 66 66.
    static constexpr int32_t NOW = 0x6666'9980;
    // The first byte, 12 hexadecimal, is 18, the same activity number that the tests pass to
    // activityworld::Reply.
    const Texts NEW_BOARD{"112: 12 03 00"};

    RoyalCards()
    {
        activityworld::AddRoyalTask(host);
        // Eight different bytes, so that a wrong byte order or a cut to 32 bits would show in the
        // cache.
        hero.llGid = 0x0102030405060708;
        host.serverClock.nSeconds = NOW;
    }

    void Enter() { host.Deliver(MSG_ENTER_WORLD, CBytes().PadTo(64)); }

    void StartAndEnter()
    {
        Start();
        Enter();
        Forget();
    }

    // A click alone only sends the request. The card counts as turned once the accepting reply is
    // heard, and nVariant in that reply decides which card lies there.
    void Turn(int32_t nCard, int32_t nVariant = GOLD_CARD)
    {
        Click(1850, nCard);
        Hear(Accepted({ROYAL_TASK, 1, {}, {}, nVariant}));
    }

    std::string States()
    {
        // The second result of lua_GetRoyalTask is the card's state. The leading 9 keeps the zeros
        // in front when the digits become a number, which is printed without quotes: states 0, 0,
        // 3, 0 give 90030 and then "0030".
        return Lua("local s = '' for i = 0, 3 do s = s .. select(2, lua_GetRoyalTask(i)) end return tonumber('9' .. s)")
            .substr(1);
    }

    /// Its second card is done.
    static CBytes Record(int64_t llRoleId, int32_t nSaved = NOW)
    {
        // A record has 48 bytes: the time saved at 0, four zero bytes, the role at 8, and from 16
        // on four cards of 8 bytes, each a card number and a state. Fill(8) skips card 0, so card
        // 1 gets state 3.
        return CBytes().I32(nSaved).I32(0).I64(llRoleId).Fill(8).I32(PLAIN_CARD).I32(3).PadTo(48);
    }

    static CBytes Header(int32_t nCount, int32_t nVersion = 2)
    {
        // The eight letters and a closing zero take 9 bytes, and the two numbers 8 more, so the
        // first record starts at byte 17. The tests below count from there.
        return CBytes().Text("Kr3Royal", 9).I32(nVersion).I32(nCount);
    }

    static void WriteCache(const CBytes& bytes)
    {
        platform::MakeDirectories("Config/Original");
        platform::WriteWholeFile(CACHE, std::string(bytes.begin(), bytes.end()));
    }

    static CBytes Cache() { return CBytes().Text(platform::ReadWholeFile(CACHE).value_or("")); }
};

TEST_F(RoyalCards, ACardIsTurnedCompletedAndCollected)
{
    StartAndEnter();
    Turn(2);
    EXPECT_EQ(Sent(5), Texts{"30: 01 d2 04 00 00"});
    EXPECT_EQ(ui.ArgumentsOf(UIE_PlayRoyalCardEffect), Texts{"2"});
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnUpdateRoyalTask),
              Texts{"1, 2, 71, '获得经验675万\n获得银两6万\n随机秘灵神丹碎片10个'"});
    EXPECT_EQ(Lua("lua_GetRoyalTask(2)"), "71, 1, 12, '缉拿大盗'");
    // The cards are numbered 0 to 3, so 4 yields the blank answer with -1 instead of an error.
    EXPECT_EQ(Lua("lua_GetRoyalTask(4)"), "0, 0, -1, ''");
    EXPECT_EQ(Lua("lua_GetRoyalTaskDetail(0)"), "'大盗藏身山中。', 1");
    EXPECT_EQ(Grid(108) + " | " + Grid(107), "- - 22000001x3 - | 22000001x3");
    // Card 2 lies at 16 + 2 * 8 = 32 in the record, where 47 hexadecimal is 71, in state 1. The
    // file always has room for ten records: 9 * 48 = 432 zero bytes follow the one in use.
    EXPECT_EQ(Cache(), Hex("'Kr3Royal' 00 02000000 0a000000 80996666 00*4 0807060504030201 00*16 47000000 01000000 00*8"
                           " 00*432"));

    Click(1850, 0);
    EXPECT_EQ(ui.boxes.back().strText, "您的任务尚未完成，还不能接取新的悬赏令");
    Hear(Completed(ROYAL_TASK));
    Lua("lua_CheckUnsubmitTask()");
    EXPECT_EQ(ui.ArgumentsOf(UIE_ShowRoyalMsgBox), Texts{"1, 0"});
    Click(1850, 0);
    ui.AnswerBox(true);
    // One byte for the action, four for the task and 733 zeros make up the full body of 738 bytes.
    EXPECT_EQ(host.net.LastBody(MSG_TASK, 738), Hex("02 d2040000 00*733"));
    Hear(Submitted(ROYAL_TASK));
    EXPECT_EQ(States(), "0030");
}

TEST_F(RoyalCards, GivenUpCardsCountTowardsTheDaysLimitUntilTheDayChanges)
{
    StartAndEnter();
    host.Frame();
    for (const int32_t nCard : {0, 3}) {
        Turn(nCard, PLAIN_CARD);
        EXPECT_TRUE(ui.ArgumentsOf(UIE_OnUpdateRoyalTask).back().ends_with("72, '获得经验45万\n获得银两4000'"));
        Lua("lua_GiveupCurrTask()");
        ui.AnswerBox(true);
        EXPECT_EQ(Sent(5).back(), "30: 04 d2 04 00 00");
        Hear(Removed(ROYAL_TASK));
    }
    // State 4 marks a card given up. Both cards stay spent, and together they use up the day's
    // limit of two.
    EXPECT_EQ(States(), "4004");
    Forget();
    // Four clicks earn a single tip: -1 and 4 lie outside the board and card 0 has been turned
    // already, which leaves card 1 to meet the limit.
    for (const int32_t nCard : {-1, 0, 4, 1})
        Click(1850, nCard);
    EXPECT_EQ(Tips(), Texts{"53000: 你今天的皇榜任务数已经完成，不能再接取任务了"});

    host.serverClock.nSeconds += 24 * 3600;
    host.Frame();
    EXPECT_EQ(Sent(3), NEW_BOARD);
    EXPECT_EQ(States(), "0000");
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnUpdateRoyalTask), Texts{"0, 2, 0, ''"});
}

TEST_F(RoyalCards, OnlyRepliesThatSucceedAreCounted)
{
    StartAndEnter();
    // A reply with an error code must raise no update. The single event expected below comes from
    // the full state that follows, whose counter says 2.
    Hear(Reply(1, ROYAL_TASK, {}, 20509));
    Hear(FullState({.counters = {{2, 31, 2}}}));
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnUpdateRoyalTask), Texts{"2, 2, 0, ''"});
}

TEST_F(RoyalCards, TheBoardCanBeRefreshedEveryThirtySeconds)
{
    StartAndEnter();
    // The waits add up: the first request goes out at once, the second comes after 29 seconds and
    // is refused, and one more second makes 30 since the first, so the third goes out.
    for (const int32_t nWait : {0, 29, 1}) {
        host.serverClock.nSeconds += nWait;
        Lua("lua_RefreshTaskCards()");
        ui.AnswerBox(true);
        EXPECT_EQ(Sent(3), nWait == 29 ? Texts{} : NEW_BOARD);
        host.Deliver(MSG_ACTIVITY, activityworld::Reply(18, Hex("03")));
    }
    EXPECT_EQ(Tips(), Texts{"53000: 您的刷新过于频繁"});
    // The reply is delivered on all three passes, but the effect plays only for the two refreshes
    // that went out. Just one effect object is held all the same.
    EXPECT_EQ(ui.ArgumentsOf(UIE_PlayRoyalCardEffect), Texts(2, "-1"));
    EXPECT_EQ(host.effects.Held(), Texts{"TX60_14087.eff"});
    Draw(1850, 10);
    EXPECT_EQ(host.effects.made.back().position, (stPoint{140, 220}));
    Lua("lua_OpenRoyalRewardDlg(0)");
    EXPECT_EQ(host.effects.Held(), Texts{});
}

TEST_F(RoyalCards, FinishingAtOnceCostsPrestigeAndWorksOnceADay)
{
    StartAndEnter();
    hero.attributes[ATTR_PRESTIGE] = 19;
    Lua("lua_DoTaskImmediate(1)");
    hero.attributes[ATTR_PRESTIGE] = 20;
    // The attempt is used up by the request itself, before any reply, so the second
    // lua_DoTaskImmediate(1) in the same script is refused and one message goes out.
    Lua("lua_DoTaskImmediate(1) lua_GetTaskReward(1) lua_GetTaskReward(3) lua_DoTaskImmediate(1)");
    EXPECT_EQ(Sent(4), Texts{"112: 12 02 01 00"});
    EXPECT_EQ(ui.TakeEvents(), Texts{"ShowRoyalMsgBox(1, 1)"});
    EXPECT_EQ(Lua("lua_GetRemainImmTimes()"), "0, 1");
    host.Deliver(MSG_ACTIVITY, activityworld::Reply(18, Hex("01 00 05")));
    Lua("lua_DoTaskImmediate(2)");
    EXPECT_EQ(Lua("lua_GetRemainImmTimes()"), "1, 0");
    EXPECT_EQ(Tips(), (Texts{"53000: 您的威望值不足，不能立即完成任务", "53000: 今天的威望立即完成次数已耗尽",
                             "53000: 今天的VIP立即完成次数已耗尽"}));
}

TEST_F(RoyalCards, CardsAreDrawnByTheirState)
{
    WriteCache(Header(1).Raw(Record(hero.llGid)));
    StartAndEnter();
    Lua("lua_OpenRoyalRewardDlg(1)");
    // The mouse stays here for all the draws, yet card 1 shows done.gsa and card 0 hover.gsa, so
    // being done takes precedence over being pointed at.
    host.input.mouse = {180, 240};
    EXPECT_EQ(Draw(1850, 1), Texts{"done.gsa 108,204"});
    EXPECT_EQ(Draw(1850, 0), Texts{"hover.gsa 99,200"});
    EXPECT_EQ(Draw(1850, 4), Texts{});
    hero.nZone = 2;
    EXPECT_EQ(Draw(1850, 0), Texts{});
}

TEST_F(RoyalCards, ACacheGivesWhatIsWholeAndOnlyTodaysBoardIsKept)
{
    const CBytes MINE = Record(hero.llGid);
    CBytes tenOthers;
    for (int i = 1; i <= 10; ++i)
        tenOthers.Raw(Record(i));
    const struct {
        const char* pszWhat;
        CBytes file;
        const char* pszStates;
        bool bAsksForBoard;
    } CASES[] = {
        {"whole", Header(2).Raw(Record(9)).Raw(MINE), "0300", false},
        {"cut after mine", Header(1000).Raw(MINE).Fill(20), "0300", false},
        {"cut in mine", Header(1).Raw(std::span(MINE).first(47)), "0000", true},
        {"cut in the header", Hex("'Kr3Ro'"), "0000", true},
        {"negative count", Header(-1).Raw(MINE), "0000", true},
        {"mine is the eleventh", Header(12).Raw(tenOthers).Raw(MINE), "0000", true},
        {"version 1", Header(1, 1).Raw(MINE), "0000", true},
        {"foreign", Header(1).Raw(MINE).At(8).U8('!'), "0000", true},
        {"no such state", Header(1).Raw(MINE).At(17 + 20).I32(77), "0300", false},
        {"two in play", Header(1).Raw(MINE).At(17 + 32).I32(71).I32(1).I32(72).I32(1), "0330", false},
        {"a year old", Header(1).Raw(Record(hero.llGid, NOW - 366 * 24 * 3600)), "0300", true},
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.pszWhat);
        WriteCache(test.file);
        Start();
        Enter();
        EXPECT_EQ(States(), test.pszStates);
        EXPECT_EQ(Sent(3), test.bAsksForBoard ? NEW_BOARD : Texts{});
        host.Stop();
    }
}

TEST_F(RoyalCards, EachRoleKeepsItsOwnBoard)
{
    const CBytes BEFORE = Header(2).Raw(Record(7)).Raw(Record(8));
    WriteCache(BEFORE);
    Start({.counters = {{2, 31, 1}}});
    EXPECT_EQ(Cache(), BEFORE) << "no board has been loaded yet";

    Enter();
    EXPECT_EQ(States(), "0000");
    const int64_t llFirstRole = std::exchange(hero.llGid, 8);
    Enter();
    EXPECT_EQ(States(), "0300");
    host.Stop();
    EXPECT_EQ(Cache(),
              Header(10).Raw(Record(8)).I32(NOW).I32(0).I64(llFirstRole).Fill(32).Raw(Record(7)).PadTo(17 + 480));
}

TEST_F(RoyalCards, LeavingTheZoneClosesTheActivityWindow)
{
    Start();
    // A reference into the control's own property, so the lambda reads what the module has written
    // there.
    double& dVisible = ui.Control("UI.gameui.activitylistdlg").Number(UIP_VISIBLE);
    const auto closes = [&](int32_t nClass, int32_t nCode, int32_t nParam) {
        dVisible = 1;
        host.Raise(nClass, nCode, nParam);
        return dVisible == 0;
    };
    EXPECT_TRUE(closes(EVC_NETMSG, 107, 0) && closes(EVC_LOGIN, 12, 1) && closes(EVC_LOGIN, 14, 1));
    EXPECT_FALSE(closes(EVC_LOGIN, 12, 0));
}
