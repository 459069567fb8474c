#include "questbook/panels/TaskUILogic.h"
#include "tests/questbook/PanelTest.h"

using namespace taskreply;

class DialogTables : public CPanelTest {
protected:
    DialogTables() { world.AddSamples(); }

    /// Of the first task in the log.
    std::string Detail(const std::string& field = "")
    {
        Lua("lua_RebuildTaskList()");
        return Lua("lua_GetTaskDetail(0, 3)" + field);
    }
};

TEST_F(DialogTables, TheDetailOfATask)
{
    Start({.blocks = {{102, 1, {2}}}});
    EXPECT_EQ(
        Detail(),
        "{bCanFinishAtOnce=false, nChoiceCount=2, nFailed=0, nFixedCount=0, nGoalCount=2, nTaskId=102, nType=1, "
        "szAcceptNpc='/C30/<name=1,3002>猎户/<>/C00', szChoice='你可以选择1件物品\n任选1件：', szPrerequisites='', "
        "szReward='  银两：50\n', szRing='', szSubmitNpc='/C30/<name=1,3001>村长/<>/C00', "
        "szText='    受伤的村民急需草药。', szTimeLeft='', szTitle='/C43采药疗伤/C00', "
        "tGoals={[0]='    把2株/C30/<name=2,21000001>止血草/<>/C00交给/C30/<name=1,3001>村长/<>/C00。', "
        "'  /C30/<name=2,21000001>止血草/<>/C00：2/2/C16（已完成）/C00'}}");
    EXPECT_EQ(Lua("lua_GetTaskDetail(0, 2), lua_GetTaskAcceptDialog(9), lua_GetTaskSubmitDialog('x')"),
              "nil, nil, nil");
}

TEST_F(DialogTables, TheTimeLeftCountsDown)
{
    world.AddTask(201).TimeLimit(4000);
    Start({.blocks = {{201, 1, {}, {277}}}});
    EXPECT_EQ(Detail(".szTimeLeft"), "'剩余时间：01:02:03'");
    Frames(20, 200'000);
    EXPECT_EQ(Detail(".szTimeLeft"), "'时间已到'");
}

TEST_F(DialogTables, GoalsAreNamedByTheirKind)
{
    host.points.records[4] = {4, "铁矿"};
    world.AddTask(201)
        .Objective({5, 4, 1})
        .Objective({5, 5, 1})
        .Objective({27, 10, 1, 21})
        .Objective({27, 2, 1, 99})
        .Objective({18, 0, 1})
        .Objective({16, 0, 9})
        .Put(797 + 5 * 64, CBytes().Text("升到{count6}级"))
        .Put(5964, CBytes().Text("点燃烽火"));
    world.AddTask(202).Objective({1, -1, 1, 77}).Objective({2, 1, 1}).Objective({11, 1, 1});
    Start({.blocks = {{201}, {202}}});
    EXPECT_EQ(Lua("local lines = select(3, lua_GetTaskTraceList()) return table.concat(lines, '', 2, 5), lines[7], "
                  "lines[8], lines[9]"),
              "'  ◇铁矿 0/1  ◇连胜三场比武 0/1  ◇点燃烽火 0/1  ◇升到9级 0/9', "
              "'  ◇/C30/<name=2,-1>未知之类/<>/C00 0/1', '  ◇未知敌人 0/1', nil");
}

TEST_F(DialogTables, RewardsAreListedCurrenciesFirstAndPackedInThePanel)
{
    host.namedRecords.Add(6, "侠客");
    host.resources.tables[56].AddRow(CBytes().I16(2).Text("江湖", 32));
    world.AddTask(201)
        .Reward(8, 6, 1)
        .Reward(8, 7, 1)
        .Reward(15, 2, 30)
        .Reward(1, 1, 500)
        .Reward(3, 0, -88888)
        .Reward(7, 0, -88888)
        .Reward(2, 0, 5)
        .Reward(12, CTaskWorld::HERB, 4);
    Start({.blocks = {{201}}});
    EXPECT_EQ(
        Lua("lua_GetTaskAcceptDialog(201)"),
        "{nFromServer=0, nRewardCount=1, szChoice='你将获得下列物品', "
        "szReward='储备经验：500\n神秘物品\n银两：若干\n侠客：1\n江湖：30\n', szText='    少侠，有件事想请你帮忙。'}");
    EXPECT_EQ(Detail(".szReward"), "'  储备经验：500  神秘物品  银两：若干  侠客：1\n  江湖：30\n\n另有物品：'");
}

TEST_F(DialogTables, AtMostEightItemsAndNoChoiceThatThePlayerCannotUse)
{
    CTaskRow many = world.AddTask(201);
    for (int i = 0; i < 9; ++i)
        many.Reward(3, CTaskWorld::HERB, 1);
    host.resources.tables[9].AddRow(CBytes().I32(CTaskWorld::STAFF).At(39).I32(5).PadTo(801));
    host.items.unmetConditions = {5};
    Start();
    EXPECT_EQ(Lua("lua_GetTaskAcceptDialog(201).nRewardCount"), "8");
    EXPECT_EQ(Lua("local t = lua_GetTaskAcceptDialog(102) return t.nRewardCount, t.szChoice"), "1, '你将获得下列物品'");
}

TEST_F(DialogTables, AVariantBringsItsOwnTexts)
{
    world.AddTask(201, 2).Counter(3, 10);
    world.AddVariant(7, 201, "", {28, 1, 1})
        .Text(ETaskText::Opening, "open")
        .Text(ETaskText::Submit, "thanks")
        .Text(ETaskText::Description, "story")
        .Text(ETaskText::Goal, "goal");
    Start();
    EXPECT_EQ(Lua("lua_GetTaskDescription(201)"), "{szText='    暂无任务说明。'}");
    Hear(Accepted({201, 1, {}, {}, 7}));
    EXPECT_EQ(Lua("lua_GetTaskAcceptDialog(201).szText, lua_GetTaskSubmitDialog(201).szText, "
                  "lua_GetTaskDescription(201).szText"),
              "'    open', '    thanks', '    story'");
    EXPECT_EQ(Detail(".tGoals"), "{[0]='    goal', '  保护目标：0/1', '  今日已完成1次'}");
}

TEST_F(DialogTables, TheDialogsButtonsReachTheServerAndTheHost)
{
    host.items.AddType(371002, "礼包");
    host.items.Give(CONTAINER_TASK_BAG, 6, 371002);
    ui.Control("UI.gameui.npcdlg.option3").Text() = "告辞";
    Start({.blocks = {{102}}});
    Lua("lua_AcceptTask(101) lua_AcceptTask(9) lua_FinishTaskAtOnce(102) lua_FinishTaskAtOnce(102, 1)");
    EXPECT_EQ(Sent(5), (Texts{"30: 01 65 00 00 00", "30: 11 66 00 00 00"}));
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnOpenNpcDlg(0, 3, 102)"});
    EXPECT_EQ(Lua("lua_IsTaskAccepted(101), lua_IsTaskAccepted(102), lua_FindBeginnerGift(), lua_FindTaskBagItem(5)"),
              "0, 1, 6, -1");
    Lua("lua_ShowBagSlot(4) lua_PlayTaskEffect() lua_PickTaskDialogOption(2)");
    EXPECT_EQ(host.items.calls, Texts{"ShowContainerSlot 1 4 0"});
    EXPECT_EQ(hero.avatar.body.effects.size(), 1u);
    EXPECT_EQ(CTaskUILogic::GetInstance()->strPickedOption, "告辞");

    ui.CallHook(HOOK_BOX_ANSWER, 0, stBoxAnswer{22, 1, {}, {0, 55}});
    EXPECT_EQ(host.TakeEvents(EVC_NPC), Texts{"send 3800:3(11, 55)"});
}
