#include "kernel/Wire.h"
#include "questbook/texts/RingNumber.h"
#include "tests/questbook/PanelTest.h"

using namespace taskreply;

class Lists : public CPanelTest {
protected:
    Lists() { world.AddSamples(); }

    // The rebuild must come first, since count and texts are read from the list it makes.
    Texts Lines()
    {
        Texts lines;
        Lua("lua_RebuildTaskList()");
        for (int i = 0; i < std::stoi(Lua("lua_GetTaskLineCount(0)")); ++i)
            lines.push_back(Lua(Format("lua_GetTaskLineText(0, %d)", i)));
        return lines;
    }

    // Only the events raised by this and earlier unread calls are returned; the event list is
    // empty afterwards.
    Texts Link(int32_t nHook, const char* pszLink, int32_t nClickKind = 1)
    {
        stLinkRecord record{.nClickKind = nClickKind};
        CopyText(record.szLink, pszLink);
        ui.CallHook(nHook, 0, record);
        return ui.TakeEvents();
    }
};

TEST_F(Lists, TheLogGroupsTasksByTypeAndSortsThemByLevel)
{
    world.AddTask(201, 7).Level(0);
    world.AddTask(202, 6).Level(9);
    world.AddTask(203, 3).Level(4);
    Start({.blocks = {{202}, {102, 3}, {201, 2}, {203}, {101}}});
    // State 3 adds the failed mark and state 2 the finished one. Within a group the lower level
    // comes first, and level 0 is left out of the title.
    EXPECT_EQ(Lines(), (Texts{"'/C43任务指引/C00'", "'头顶有叹号的人可以领取任务'", "'/P036（2）'", "'[1]野狼为患'",
                              "'/C30[2]采药疗伤（失败）'", "'支线任务（1）'", "'[4]Task203'", "'引导任务（1）'",
                              "'Task201（完成）'", "'其他任务（1）'", "'[9]Task202'"}));
    EXPECT_EQ(Lua("lua_GetTaskDetail(0, 4).nFailed, lua_GetTaskDetail(0, 3).nFailed"), "1, 0");
    // The first texts asked for are out of range: panel 3 has no lines, and 11 is one past the
    // last line of panel 0. Both give an empty text.
    EXPECT_EQ(
        Lua("lua_GetTaskLineCount(3), lua_GetTaskLineText(3, 0), lua_GetTaskLineText(0, 11), lua_GetTaskCount(0)"),
        "0, '', '', 5");
    EXPECT_EQ(Lua("lua_CanGiveUpTaskLine(0, 3), lua_CanGiveUpTaskLine(0, 4)"), "0, 1");
    Lua("for line = 0, 3 do lua_GiveUpTaskLine(0, line) end");
    EXPECT_EQ(Sent(5), Texts{"30: 04 65 00 00 00"});
}

TEST_F(Lists, TheListControlLearnsTheTree)
{
    Start({.blocks = {{101}, {102}}});
    Lines();
    control.nControlId = 1006;
    for (const auto& [nKey, expected] : std::map<int32_t, Ids>{{4, {4, 2, -1}}, {2, {2, -1}}, {9, {-1}}}) {
        stLinePath path{nKey};
        EXPECT_EQ(ui.CallHook(HOOK_LINE_PATH, 1006, path, &control), 1);
        EXPECT_EQ(Ids(path.anKeys, path.anKeys + path.nCount), expected);
    }
    stLineChildren children{2};
    ui.CallHook(HOOK_LINE_CHILDREN, 1006, children, &control);
    EXPECT_EQ(Ids(children.anChildren, children.anChildren + children.nCount), (Ids{3, 4}));
    EXPECT_EQ(Ids(children.anLayout, children.anLayout + 4), (Ids{-10, 0, 188, 20}));
    control.nControlId = 1009;
    // Another control's id must be declined, so that its own handler can answer.
    EXPECT_EQ(ui.CallHook(HOOK_LINE_CHILDREN, 1009, children, &control), 0);
}

TEST_F(Lists, LinesAreDrawnWithTheirMarkers)
{
    Start({.blocks = {{101, 2}}});
    Lines();
    EXPECT_EQ(Draw(1006, 2, ITEM_STATE_EXPANDED), Texts{"expanded.gsa 110,197"});
    // The heading goes through the markup drawing because its text has codes in it, while a task's
    // title and state are drawn as plain texts.
    EXPECT_EQ(std::pair(ui.markupDraws.at(0).x, ui.markupDraws.at(0).y), std::pair(129, 214));
    EXPECT_EQ(Draw(1006, 3, ITEM_STATE_SELECTED), Texts{"selected.gsa 137,201"});
    EXPECT_EQ(host.display.DrawnTexts(), (Texts{"[1]野狼为患", "（完成）"}));
    EXPECT_EQ(host.display.draws.back().x, 130);
    EXPECT_EQ(Draw(1006, -1), Texts{});
}

TEST_F(Lists, TheSelectionFollowsThePlayerAndTheServer)
{
    Start({.blocks = {{102}, {101}}});
    // The comma runs the rebuild first and then returns the selected panel and line.
    const auto selected = [&] { return Lines(), Lua("lua_FindSelectedTaskLine()"); };
    EXPECT_EQ(selected(), "0, 4");
    Hear(Progress(101, 0, 1));
    EXPECT_EQ(selected(), "0, 3");
    Lua("lua_SelectTaskLine(0, 2)");
    EXPECT_EQ(selected(), "0, -1");
    Lua("lua_SelectTaskLine(0, 4)");
    // With 101 gone no line is found as selected, although 102 is still given as the selected
    // task. Accepting 101 selects its line.
    Hear(Removed(101));
    EXPECT_EQ(selected() + ", " + Lua("lua_GetSelectedTask()"), "0, -1, 102");
    Hear(Accepted({101}));
    EXPECT_EQ(selected(), "0, 3");
}

TEST_F(Lists, EveryReplyRefreshesThePanelsAndTheTraceListOpensUnlessForbidden)
{
    Start();
    Lua("lua_SetOpenTraceOnAccept(0)");
    // Five replies must give five refreshes of each panel, so none is skipped or doubled.
    for (const CBytes& reply : {Accepted({101}), Progress(101, 0, 1), Removed(101), Accepted({101}), Submitted(101)})
        Hear(reply);
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnUpdateTaskDialog).size(), 5u);
    EXPECT_EQ(ui.ArgumentsOf(UIE_UpdateTaskTraceList).size(), 5u);
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnOpenTaskTraceList), Texts{});
}

TEST_F(Lists, TheTraceListShowsGoalsOrWhomToReturnTo)
{
    world.AddTask(201, 32);
    world.AddVariant(7, 201, "", {11, CTaskWorld::HUNTER, 1});
    hero.attributes[ATTR_LEVEL] = 100;
    host.points.counts[0] = 42;
    // Only the elder can be reached, so he gets a goto link and the hunter just a name link. Task
    // 101 shows its count, 2 of 3; the finished 102 shows whom to return to.
    host.links.reachable = {{LINK_NPC, CTaskWorld::ELDER}};
    Start({.blocks = {{101, 1, {2}}, {102, 2}, {201, 1, {}, {}, 7}}, .entries = {{201, 32, 10, 12}}});
    EXPECT_EQ(Lua("lua_GetTaskTraceList()"),
              "2, 8, {[0]='当前任务', '/C44/<trace=0,-1,0,0>历练值：42/<>/C00', "
              "'/C43/<task=101>野狼为患/<>/C00', '  ◇野狼 2/3', "
              "'/C16/<task=102>采药疗伤（完成）/<>/C00', '  回复/C16/<goto=1,3001>村长/<>/C00', "
              "'/C43/<task=201>领地任务第十二环/<>/C00', '  拜访/C30/<name=1,3002>猎户/<>/C00'}");
}

TEST(RingNumber, IsSpelledUpTo109)
{
    // Ten has no leading one, so 11 is 十一. At 109 the tens are themselves spelled 十, giving 十十九;
    // from 110 on, and below zero, digits are used.
    const std::map<int32_t, std::string> CASES = {{0, "零"},      {10, "十"},      {11, "十一"}, {20, "二十"},
                                                  {25, "二十五"}, {109, "十十九"}, {110, "110"}, {-1, "-1"}};
    for (const auto& [nIndex, expected] : CASES)
        EXPECT_EQ(FormatRingNumber(nIndex), expected);
}

TEST_F(Lists, TheHeaderTellsWhereThePlayerIsLed)
{
    host.resources.AddMap(3, "桃花村");
    // Map 20003 is treated as map 3, whose name the tips show.
    host.actors.nMapId = 20003;
    Start({.blocks = {{101, 1, {2}}}});
    const std::map<int32_t, Texts> TIPS = {{0, {"OnShowCursorTips('前往桃花村（12,34）')"}},
                                           {1, {}},
                                           {2, {"OnShowCursorTips('寻找It's：桃花村（12,34）\n与It's对话')"}},
                                           {3, {"OnShowCursorTips('寻找It's（2/3）\n击败It's')"}}};
    for (const auto& [nKind, expected] : TIPS) {
        // Positions are divided by 100 and cut off, not rounded: 1200 becomes 12 and 3499 becomes
        // 34.
        host.navi.path = stNaviPath{.nKind = nKind, .nX = 1200, .nY = 3499, .szTarget = "It's"};
        host.Raise(EVC_NAVI, EV_NAVI_STARTED, 0);
        // The start of the navigation raises events of its own, which must not be taken for those
        // of the hover.
        Forget();
        EXPECT_EQ(Link(HOOK_LINK_HOVER, "/<trace=-1,-1,0,0>"), expected);
    }
    EXPECT_EQ(Lua("select(3, lua_GetTaskTraceList())[0]"), "'/C16/<trace=-1,-1,0,0>继续寻路/<>/C00'");
    host.Raise(EVC_NAVI, EV_NAVI_ENDED);
    EXPECT_EQ(Link(HOOK_LINK_HOVER, "/<trace=-1,-1,0,0>"), Texts{"UpdateTaskTraceContiNextList()"});
    EXPECT_EQ(Lua("select(3, lua_GetTaskTraceList())[0]"), "'当前任务'");
}

TEST_F(Lists, AClickOnATitleOpensItsGoalWithoutColoursAndEscaped)
{
    // The text holds a backslash and an n, which become a real line break. The colour /C30 must
    // not reach the tip, while the incomplete /C1 at the end stays as it is.
    world.AddTask(203, 9).Text(ETaskText::Goal, "/C30Ann's\\nfarm/C1");
    host.loginMgr.zoneNames[3] = "楚国";
    Start();
    const std::string CLOSE = "OnCheckClosePPTips('TaskTraceTip')";
    EXPECT_EQ(Link(HOOK_LINK_CLICK, "/<task=203>"),
              (Texts{"OnOpenTaskTraceTip(203, '前往楚国：/C00Ann's\nfarm/C1')", CLOSE}));
    // Every click closes the old tip, even one of kind 0, one on another link or one on an unknown
    // task; only a valid title opens a new tip.
    EXPECT_EQ(Link(HOOK_LINK_CLICK, "/<task=203>", 0), Texts{CLOSE});
    EXPECT_EQ(Link(HOOK_LINK_CLICK, "/<goto=203>"), Texts{CLOSE});
    EXPECT_EQ(Link(HOOK_LINK_CLICK, "/<task=999>"), Texts{CLOSE});
}

TEST_F(Lists, OffersAreFilteredAndCountedBeyondTheTextsRoom)
{
    for (int32_t nId = 300; nId < 400; ++nId)
        world.AddTask(nId, 3, std::string(60, 'x')).Level(nId - 299).Npcs(CTaskWorld::ELDER, 0);
    Start();
    EXPECT_EQ(Lua("lua_GetAcceptableTaskText(1)"), "'/C30/<name=1,3001>村长/<>/C00：野狼为患', 1");
    EXPECT_EQ(Lua("lua_GetAcceptableTaskText(4)"), "'', 0");
    // A hundred names of 60 characters need at least 6000, so the text stops short of 2560 while
    // the count still includes them all.
    EXPECT_EQ(Lua("local text, n = lua_GetAcceptableTaskText(2) return #text > 2400 and #text < 2560, n"), "true, 100");
    // The levels run from 1 to 100, so the filter at 99 leaves tasks 398 and 399.
    Lua("lua_SetFilterLevel(99)");
    EXPECT_EQ(Lua("select(2, lua_GetAcceptableTaskText(2))"), "2");
}
