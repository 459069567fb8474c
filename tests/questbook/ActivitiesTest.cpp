#include "kernel/Lua.h"
#include "modules/ActivityRow.h"
#include "questbook/panels/Value.h"
#include "standin/host/LuaDump.h"
#include "standin/world/ActivityWorld.h"
#include "tests/questbook/PanelTest.h"

using namespace activityworld;

class Activities : public CPanelTest {
protected:
    /// Monday, the third of June.
    void SetTime(int32_t nHour, int32_t nMinute, int32_t nDay = 3)
    {
        host.serverClock.SetLocalTime(2024, 6, nDay, nHour, nMinute);
    }

    void Add(std::initializer_list<stSampleActivity> activities)
    {
        for (const stSampleActivity& activity : activities)
            AddActivity(host, activity);
    }

    /// The ids of the list after the script has run.
    std::string After(const std::string& script)
    {
        return Lua(script + " local ids = {} for id = 1, 20 do local at = lua_Task_Activitylisy_GetSelByActid(id) "
                            "if at >= 0 then ids[at + 1] = id end end "
                            "assert(#ids == lua_GetActivityCount()) return unpack(ids)");
    }

    void HearAcce(const char* pszData) { host.Deliver(MSG_ACTIVITY, Reply(15, Hex(pszData))); }
    Texts AcceEvents() { return ui.ArgumentsOf(UIE_OnFastLevelAcce75); }
};

TEST_F(Activities, TheListHoldsWhatIsOpenOrOpensWithinFourHours)
{
    Add({{1, 0, 2400}, {2, 200, 400}, {3, 300, 500}, {4, 2200, 2300}, {5, 2300, 2330}, {6, 2100, 2230}});
    Add({{.nId = 7, .nStart = 2200, .nEnd = 2300, .nCategory = 2}, {8, 2200, 2300, "", "2"}});
    SetTime(22, 30);
    Start();
    EXPECT_EQ(After("lua_BuildActivityList(0, 0)"), "4, 7, 5, 2");
    EXPECT_EQ(After("lua_BuildActivityList(2, -1)"), "7");
    EXPECT_EQ(After("lua_BuildActivityList(0, 1)"), "1, 6, 4, 7, 8, 5, 2, 3");
    EXPECT_EQ(After("lua_BuildActivityList(3, -1)"), "");
}

TEST_F(Activities, SortingTwiceReversesAndBuildingSortsAfresh)
{
    Add({{1, 1300, 1400, "b", "", "", "", 30, 1}, {2, 1400, 1500, "a", "", "", "", 20, 2}});
    Add({{3, 1100, 1300, "c", "", "", "", 10, 1}});
    SetTime(12, 0);
    Start();
    EXPECT_EQ(After("lua_BuildActivityList(0, 1)"), "3, 1, 2");
    const std::pair<int, const char*> SORTS[] = {{2, "2, 1, 3"}, {1, "3, 2, 1"}, {4, "3, 1, 2"}, {5, "2, 1, 3"},
                                                 {6, "2, 1, 3"}, {3, "3, 2, 1"}, {3, "1, 2, 3"}};
    for (const auto& [nMode, pszOrder] : SORTS)
        EXPECT_EQ(After(Format("lua_SortActivityList(%d)", nMode)), pszOrder) << nMode;
    EXPECT_EQ(After("lua_BuildActivityList(-1, -1)"), "3, 2, 1");
}

TEST_F(Activities, TheCalendarListsAdmitTheirDays)
{
    Add({{1, 0, 2400, "", "11"},
         {2, 0, 2400, "", "3,"},
         {3, 0, 2400, "", "", "5,6", "9,10"},
         {4, 0, 2400, "", "", "7"}});
    Start();
    for (const auto& [nDay, expected] : std::map<int32_t, Ids>{{3, {1}}, {5, {2}}, {9, {2, 3}}, {10, {3}}}) {
        SetTime(12, 0, nDay);
        Ids open;
        for (int32_t nId = 1; nId <= 4; ++nId) {
            if (book->QueryActivityList(nId * 100, nullptr, true))
                open.push_back(nId);
        }
        EXPECT_EQ(open, expected) << nDay;
    }
    hero.attributes[ATTR_LEVEL] = 101;
    EXPECT_FALSE(book->QueryActivityList(300, nullptr, true));
    EXPECT_TRUE(book->QueryActivityList(300, nullptr, false));
}

TEST_F(Activities, TheGuildSetsTheTimesOfItsOwn)
{
    Add({{1000, 100, 200}, {1001, 100, 200, "", "5"}});
    host.scheduleTime.nMinute = 50;
    host.weeklySchedule.start = {1, 20, 44};
    SetTime(20, 55);
    Start();
    stActivityRow row{};
    EXPECT_FALSE(book->QueryActivityList(100000, &row, false));
    host.scheduleState.bActive = true;
    EXPECT_TRUE(book->QueryActivityList(100000, &row, false));
    EXPECT_EQ((Ids{row.nStart, row.nEnd}), (Ids{2050, 2105}));
    EXPECT_TRUE(book->QueryActivityList(100100, &row, false));
    EXPECT_EQ((Ids{row.nStart, row.nEnd}), (Ids{2044, 2059}));
}

TEST_F(Activities, AnOpeningIsAnnouncedOnce)
{
    Add({{1, 1200, 1300}, {2, 0, 100}});
    Start();
    const auto checkAt = [&](int32_t nHour, int32_t nMinute) {
        SetTime(nHour, nMinute);
        Forget();
        Frames(1200);
        return host.TakeEvents(EVC_TASK);
    };
    EXPECT_EQ(checkAt(11, 59), Texts{});
    EXPECT_EQ(checkAt(12, 0), Texts{"post 2900:19(1, 100)"});
    EXPECT_EQ(checkAt(12, 1), Texts{});
    EXPECT_EQ(checkAt(0, 1), Texts{"post 2900:20(2, 200)"});
}

TEST_F(Activities, AnItemThatStartsAnActivitysTaskAsksFirst)
{
    world.AddTask(700);
    Add({{.nId = 7, .pszHint = "要开始挖宝吗？"}});
    host.items.AddType(5, "藏宝图").info = {.nItemId = 5, .nUseKind = 73, .nUseMode = 13, .nTaskId = 700};
    IItem* pItem = &host.items.Give(CONTAINER_BAG, 3, 5);
    Start();
    const int32_t anPlace[] = {CONTAINER_BAG, 3};
    host.Raise(EVC_ITEM, EV_ITEM_USE, AsParam(pItem), AsParam(anPlace));
    CControl& panel = ui.Control("UI.gameui.taskhintdlg");
    EXPECT_NE(panel.Text(UIP_RICH_TEXT).find("要开始挖宝吗？"), std::string::npos);
    EXPECT_EQ(panel.Number(UIP_VALUE), 3);
}

TEST_F(Activities, ProgressIsAskedForKeptAndDrawn)
{
    AddProgressRow(host, 7, "答题", 10, 4);
    AddProgressRow(host, 8, "巡游", 0, 0);
    SetTime(12, 0, 9);
    Start();
    EXPECT_EQ(Lua("lua_GetActivityInfo(0)"), "7");
    EXPECT_EQ(Sent(3), Texts{"15: 1f 01 00"});
    host.Deliver(15, ProgressReply(Hex("ff 070300 080900").At(152).U16(1).I32(2).U16(3).U16(4).U16(5)));
    host.Deliver(15, ProgressReply(Hex("01"), 3));
    host.Deliver(15, Hex("1e"));
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnUpdateAvititylistInfo()"});
    EXPECT_EQ(Lua("lua_GetActivityInfo(1)"), "1, 2, 3, 4, 50, 5");

    Draw(1223, 0);
    EXPECT_EQ(host.display.DrawnTexts(), (Texts{"答题", "3/10", "10"}));
    EXPECT_EQ(std::pair(host.display.draws.back().x, host.display.draws.back().y), std::pair(295, 203));
    EXPECT_EQ(control.Text(UIP_TOOLTIP), "每日可得活跃度");
    Draw(1224, 1);
    EXPECT_EQ(host.display.DrawnTexts(), (Texts{"巡游", "9", "--"}));
    EXPECT_EQ(host.display.draws.back().x, 273);
    Draw(1223, 50);
    EXPECT_TRUE(host.display.draws.empty());
}

TEST_F(Activities, ValuesReachTheScriptInTwoSortedGroups)
{
    AddValueRow(host, 2, 1, "a");
    AddValueRow(host, 1, 2, "b");
    AddValueRow(host, 3, 3, "c");
    Start();
    Lua("UI = {children = {gameui = {OnUpdateValActTab = function(...) told = {...} end}}}");
    Lua("lua_RequestValActList() lua_ClaimValActReward()");
    EXPECT_EQ(Sent(3), (Texts{"112: 09 01 00", "112: 09 02 00"}));
    EXPECT_EQ(Lua("lua_GetValActLevel()"), "10");

    const CBytes REPLY = Reply(9, Hex("01 ff 0100 5901 00 0900 0000 00 0200 0700 00 0300 0000 01").At(252).U8(1));
    host.Deliver(MSG_ACTIVITY, REPLY);
    EXPECT_EQ(Lua("told[1], told[2], told[3], told[4][1].szName, told[4][2].szName, told[4][3]"),
              "3, 1, 1, 'c', 'b', {nFlag=0, nHundreds=3, nId=1, nTens=4, nUnits=5, szName='a'}");
    double& dFlash = ui.Control("UI.gameui.minimap.btnActivity").Number(UIP_FLASH);
    EXPECT_EQ(std::exchange(dFlash, 0), 1);

    // The fixture checks that neither leaves anything on the Lua stack.
    for (const char* pszBreak : {"UI.children.gameui.OnUpdateValActTab = error", "UI.children = 5"}) {
        Lua(pszBreak);
        host.Deliver(MSG_ACTIVITY, REPLY);
    }
    EXPECT_EQ(dFlash, 0);
}

TEST_F(Activities, AValueTableOwnsCopiesAndKeepsTheFirstOfAKey)
{
    CValueTable table;
    EXPECT_EQ(
        (Ids{table.InsertIndexed(1, CValueInt(5)), table.InsertIndexed(1, CValueInt(6)),
             table.InsertNamed(CValueFloat(1.5F), "f"), table.SetNamedString("f", "x"), table.InsertIndexed(2, table)}),
        (Ids{0, -1, 0, -1, 0}));
    ValueList list;
    AppendValueCopy(list, table);
    table.Clear();
    EXPECT_FALSE(table.HasIndexed(1) || table.HasNamed("f"));

    lua_State* L = host.script.GetLuaState();
    const CLuaStackGuard guard(L);
    list.at(0)->PushToLua(L);
    EXPECT_EQ(DumpLuaValues(L, 1), "{5, {5, f=1.5}, f=1.5}");
}

TEST_F(Activities, LevelAccelerationIsOfferedFromLevel75)
{
    Start();
    for (const int32_t nLevel : {74, 75}) {
        hero.attributes[ATTR_LEVEL] = nLevel;
        HearAcce("02 01");
        HearAcce("02 00");
    }
    HearAcce("01");
    host.Deliver(MSG_ACTIVITY, Reply(15, Hex("01"), 7));
    EXPECT_EQ(AcceEvents(), (Texts{"0", "1, 0", "1, 1"}));

    stGuideQuery query{};
    EXPECT_EQ(ui.CallHook(HOOK_GUIDE_QUERY, 0, query), 0);
    ui.Control("UI.gameui.wgtNewGuide").Number(UIP_VISIBLE) = 1;
    EXPECT_EQ(ui.CallHook(HOOK_GUIDE_QUERY, 0, query), 1);
    EXPECT_EQ(query.bGuideShown, 1);
}

TEST_F(Activities, TheLastRewardWaitsForAllEightStages)
{
    Start();
    Lua("for _, stage in ipairs{3, 8, 9, -1} do lua_UpdateLevelAcce(5, stage) end "
        "lua_UpdateLevelAcce(3) lua_UpdateLevelAcce(3, 0) lua_UpdateLevelAcce(4, 0)");
    EXPECT_EQ(Sent(3), (Texts{"112: 0f 04 03", "112: 0f 01 00", "112: 0f 03 00"}));
    EXPECT_EQ(Tips(), Texts{"53000: 任务尚未完成，不能领取奖励"});
    HearAcce("03 03 0502 0801 ff01");
    HearAcce("03 ff");
    EXPECT_EQ(AcceEvents(), (Texts{"2, 5, 2", "6"}));

    HearAcce("03 7f 01*254");
    Lua("lua_UpdateLevelAcce(5, 8)");
    HearAcce("04");
    EXPECT_EQ(Sent(3), (Texts{"112: 0f 04 08", "112: 0f 03 00"}));
}
