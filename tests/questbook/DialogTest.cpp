#include "questbook/QuestBook.h"
#include "questbook/texts/RunTexts.h"
#include "questbook/texts/TaskResMgr.h"
#include "tests/questbook/QuestBookTest.h"

using namespace taskreply;

namespace {

constexpr int32_t ELDER = CTaskWorld::ELDER;
constexpr int32_t HUNTER = CTaskWorld::HUNTER;
constexpr int32_t WOLF = CTaskWorld::WOLF;
constexpr int32_t HERB = CTaskWorld::HERB;

/// "parent>id label|page group icon handler parameter link task"
Texts Describe(std::span<const stNpcDialogEntry> entries)
{
    Texts lines;
    for (const stNpcDialogEntry& e : entries)
        lines.push_back(Format("%d>%d %s|%s g%d i%d h%d %d:%d t%d", e.nParentId, e.nId, e.szLabel, e.szPage, e.nGroup,
                               e.nIcon, e.nHandler, e.nLinkParam, e.nLink, e.nTaskId));
    return lines;
}

class TaskDialogs : public CQuestBookTest {
protected:
    TaskDialogs() { world.AddSamples(); }

    static CTaskResMgr& ResMgr() { return CQuestBook::GetInstance()->ResMgr(); }

    /// What the NPC's tasks add to a dialog that has that many entries of the host's.
    Texts Options(int32_t nNpcId, int32_t nHostEntries = 1)
    {
        const auto pDialog = std::make_unique<stNpcDialog>();
        pDialog->nCount = nHostEntries;
        book->AddNpcTaskOptions(pDialog.get(), nNpcId);
        return pDialog->nCount == nHostEntries
                   ? Texts{}
                   : Describe({pDialog->aEntries + nHostEntries, pDialog->aEntries + pDialog->nCount});
    }

    /// The dialog that opens when a task is submitted whose follow-up is task 2.
    Texts Offer(const stState& state = {})
    {
        world.AddTask(1).FollowUp(2).Repeatable();
        Start(state);
        Hear(Submitted(1));
        return Describe(host.npcDialog.opened);
    }
};

} // namespace

TEST_F(TaskDialogs, AnNpcsMarkFollowsItsTasks)
{
    Start();
    const auto marks = [&] { return Ids{book->GetNpcMarkState(ELDER), book->GetNpcMarkState(HUNTER)}; };
    EXPECT_EQ(marks(), (Ids{NPC_MARK_AVAILABLE, NPC_MARK_NONE}));
    EXPECT_EQ(host.TakeEvents(), Texts{});
    Hear(Accepted({101}));
    EXPECT_EQ(host.TakeEvents(),
              (Texts{"post 2900:13", "send 2900:16(3001, 4)", "send 2900:16(3002, 5)", "post 2900:7(101)"}));
    Hear(Completed(101));
    Hear(Accepted({103, 2}));
    EXPECT_EQ(marks(), (Ids{NPC_MARK_COMPLETE_AGAIN, NPC_MARK_COMPLETE}));
    EXPECT_TRUE(book->IsNpcMarkNotReady(ELDER) && !book->IsNpcMarkNotReady(HUNTER));

    EXPECT_EQ((Ids{book->CountNpcTasksInState(ELDER, -1), book->CountNpcTasksInState(ELDER, TASK_COMPLETE)}),
              (Ids{3, 2}));
    EXPECT_TRUE(book->NpcListsTask(HUNTER, 104) && !book->NpcListsTask(ELDER, 104));
    EXPECT_EQ((Ids{book->GetNpcMarkState(9), book->GetNpcMarkStateOr(9), book->NpcHasTasks(9)}), (Ids{0, -1, 0}));
}

TEST_F(TaskDialogs, OptionsListVariantsFirstThenTheCompleteThenTheAvailable)
{
    world.AddTask(1, 3).Npcs(7, 8).Put(8, Hex("01"));
    world.AddTask(2, 6).Npcs(8, 7).Repeatable().Counter(3, 4);
    world.AddTask(3, 32).Npcs(7, 7).Counter(1, 0);
    world.AddTask(4, 4).Npcs(7, 7);
    world.AddTask(5).Npcs(7, 7);
    world.AddTask(6).Npcs(8, 7);
    world.AddTask(7, 5).Npcs(7, 7);
    Start({.blocks = {{2, 2}, {5}}, .counters = {{1, 2, 1}}});
    EXPECT_EQ(Options(7),
              (Texts{"0>2000 领地日常任务（0/10）| g1 i2 h2 4:4 t3", "0>2001 [日常]Task2（1/4）| g3 i7 h2 4:2 t2",
                     "0>2002 [组队][支线]Task1| g1 i2 h2 4:0 t1", "0>2003 修炼任务（0/5）| g1 i2 h2 4:0 t7"}));
    EXPECT_EQ(book->GetNpcOfferedTask(7), 4);
    EXPECT_EQ(book->GetNpcOfferedTask(8), -1);

    EXPECT_EQ(Options(7, 127).size(), 1u);
    for (const int32_t nImpossible : {128, -1, INT32_MAX})
        EXPECT_EQ(Options(7, nImpossible), Texts{});
}

TEST_F(TaskDialogs, TheFollowUpIsOfferedPageByPageWithItsGoalAndRewards)
{
    Start();
    Hear(Submitted(101));
    EXPECT_EQ(host.npcDialog.calls, Texts{"OpenDialog 3002"});
    ASSERT_EQ(Describe(host.npcDialog.opened),
              (Texts{"-1>0 |村里还有人受了伤。 g0 i0 h2 0:0 t0",
                     "0>2000 [可接]我能做什么？|采2株止血草交给村长吧。 g1 i2 h2 0:2000 t0",
                     "2000>2001 包在我身上| g1 i2 h0 4:0 t102", "2000>2002 我再想想| g1 i2 h2 1:0 t0"}));

    const stNpcDialogEntry& page = host.npcDialog.opened[1];
    EXPECT_STREQ(page.szRewardText,
                 "\n\n/C16【采药疗伤】/C00\n/C16任务目标：/C00\n把2株止血草交给村长。\n/C16任务奖励：/C00\n银两：50\n");
    EXPECT_STREQ(page.szChoiceText, "你可以从以下物品中选择1件：");
    EXPECT_EQ((Ids{page.nFixedCount, page.nChoiceCount, page.nPickCount, page.aChoiceItems[1].nItemId}),
              (Ids{0, 2, 1, CTaskWorld::STAFF}));
}

TEST_F(TaskDialogs, NothingIsOfferedOverASceneOrOutOfReach)
{
    world.AddTask(1).FollowUp(101).Put(5299, CBytes().I32(0).I32(0).I32(5));
    world.AddTask(2).FollowUp(104);
    world.AddTask(3).FollowUp(999);
    Start();
    for (const int32_t nId : {1, 2, 3})
        Hear(Submitted(nId));
    EXPECT_EQ(host.npcDialog.calls, Texts{});
}

TEST_F(TaskDialogs, ARingsOfferCountsTheRunsAndKeepsItsOptionsHoweverLong)
{
    const std::string page(400, 'x');
    world.AddTask(2, 2).Counter(1, 10).Text(
        ETaskText::Opening,
        "[1D]" + page + "[/1D][1A]one[/1A][2D]b[/2D][2A] two [/2A][3D]c[/3D][3A]three[/3A][5D]e[/5D][5A]x[/5A]");
    EXPECT_EQ(Offer({.counters = {{2, 2, 3}}}),
              (Texts{"-1>0 | g0 i0 h0 0:0 t0",
                     "0>2000 [可接]Task2|" + page + "\n    您今天已经领取了/C163/C00次任务. g1 i2 h2 0:2000 t0",
                     "2000>2001 [可接]我要领取任务|b g1 i2 h2 0:2001 t0", "2000>2002 我再想想| g1 i2 h2 1:0 t0",
                     "2001>2003 [可接]two|c g1 i2 h2 0:2003 t0", "2001>2004 我再想想| g1 i2 h2 1:0 t0",
                     "2003>2005 three| g1 i2 h0 4:0 t2", "2003>2006 我再想想| g1 i2 h2 1:0 t0"}));
}

TEST_F(TaskDialogs, WithoutLabelsTheRootItselfAccepts)
{
    world.AddTask(2).Text(ETaskText::Opening, "[1D]a[/1D][2D]b[/2D][/2A]x[2A]");
    EXPECT_EQ(Offer(), Texts{"-1>0 |a g1 i6 h2 4:0 t2"});
}

TEST_F(TaskDialogs, LongTextsAndManyRewardsAreCutToTheirFields)
{
    CTaskRow row = world.AddTask(2).Objective({2, WOLF, 1}).Text(ETaskText::Goal, std::string(9000, 'g'));
    row.Text(ETaskText::Opening, "[1D]" + std::string(1022, 'p') + "狼狼[/1D][1A]" + std::string(99, 'l') + "[/1A]");
    for (int i = 0; i < 14; ++i)
        row.Reward(3, HERB, 1);
    ASSERT_EQ(Offer().size(), 2u);
    const stNpcDialogEntry& root = host.npcDialog.opened[0];
    EXPECT_EQ(root.szPage, std::string(1022, 'p'));
    EXPECT_EQ(std::strlen(root.szRewardText), 4095u);
    EXPECT_EQ(root.nFixedCount, 8);
    EXPECT_EQ(host.npcDialog.opened[1].szLabel, std::string(63, 'l'));
}

TEST_F(TaskDialogs, Placeholders)
{
    world.AddTask(1)
        .Npcs(ELDER, 9)
        .Objective({1, HERB, 2, CTaskWorld::SWORD, "", "48000001;5;48000001"})
        .Objective({2, 5, 3, WOLF})
        .Objective({5, ELDER, 4, HUNTER})
        .Put(773, CBytes().I32(HUNTER).I32(9));
    hero.name = "{count1}";
    host.links.reachable.insert({LINK_NPC, ELDER});
    Start();
    const std::pair<const char*, const char*> cases[] = {
        {"{target1} {target2} {target3}", "止血草 未知目标 村长"},
        {"{source1} {source2} {source3} {source4}", "青铜剑 野狼 猎户 未知目标"},
        {"{npc1}|{npc2}|{count2}{count2}{count6}", "猎户||330"},
        {"{items1} {items2}", "野狼、野狼 未知目标"},
        {"{acceptNpc} {submitNpc} {player}", "村长 接头人 {count1}"},
        {"{{count1}} {count7} {", "{2} {count7} {"},
        {"\x81{count1}", "\x81{count1}"}, // the brace is the second half of a character
    };
    for (const auto& [pszText, pszExpanded] : cases)
        EXPECT_EQ(ResMgr().ExpandTaskText(pszText, 1), pszExpanded);
    EXPECT_EQ(ResMgr().ExpandTaskText("{count1}", 999), "{count1}");
    EXPECT_EQ(ResMgr().ExpandTaskText("{acceptNpc}{npc1}", 1, ETextStyle::Link),
              "/C16/<goto=1,3001>村长/<>/C00/C30/<name=1,3002>猎户/<>/C00");
    EXPECT_EQ(ResMgr().ExpandTaskText("{acceptNpc}", 1, ETextStyle::Highlight), "/C16村长/C00");
}

TEST_F(TaskDialogs, AVariantFillsItsTemplates)
{
    world.AddTask(1, 2).Npcs(ELDER, HUNTER);
    world.AddVariant(7, 1, "", {1, -1, 6, HERB})
        .Put(8, CBytes().I32(9).Text("{name}"))
        .Text(ETaskText::Goal, "{acceptNpc} {submitNpc} {npc} {name} {count} {items} {target}");
    host.links.reachable.insert({LINK_NPC, HUNTER});
    Start();
    EXPECT_EQ(ResMgr().BuildNpcDialogText(1, 7, 7, COLUMN_GOAL),
              "村长 /C16/<goto=1,3002>猎户/<>/C00 神秘人 {name} 6 未知目标 /C30/<name=2,21000001>止血草/<>/C00");
    EXPECT_EQ(ResMgr().BuildNpcDialogText(1, 7, 7, COLUMN_OPENING), "");
    EXPECT_EQ(ResMgr().BuildNpcDialogText(1, 7, 8, COLUMN_GOAL), "任务数据有误，请重新领取任务。");
}

TEST_F(TaskDialogs, AMissingTextRowIsReportedAndReadsAsEmpty)
{
    Start();
    int32_t nLevel = -1;
    EXPECT_STREQ(book->GetTaskNameAndLevel(104, &nLevel), "深山猛虎");
    EXPECT_EQ(nLevel, 20);
    EXPECT_STREQ(book->GetTaskNameAndLevel(999, &nLevel), "");
    EXPECT_EQ(host.chat.calls,
              Texts{"warning: /C30任务/C16999 /C30在表（KRIII-任务文字配置.xls）中无法找到文字配置！"});
}

TEST_F(TaskDialogs, RunDataFillsTheRowsFormatWithoutPrintf)
{
    world.AddTask(1, 28).Put(5444, CBytes().Text("%d %s,%s %n 5%% %s %s %s %"));
    world.AddTask(2, 5);
    world.AddTask(3);
    host.resources.AddMap(12, "Vale");
    const CBytes place = CBytes().I32(ELDER).U16(12).I32(1250).I32(-399);
    Start({.entries = {{1, 28, 0, 0, place}, {3, 5, 0, 0, place}}});
    CQuestBook& module = *CQuestBook::GetInstance();
    EXPECT_EQ(GetRunDataText(module, 1), "Vale 12,-3 %n 5% 村长 村长 %s %");
    EXPECT_EQ(GetRunDataText(module, 2), std::nullopt);
    EXPECT_EQ(GetRunDataText(module, 3), std::nullopt);
    Hear(Accepted({2}, {.place = place}));
    EXPECT_EQ(GetRunDataText(module, 2), "前往Vale（12,-3）寻找村长，与村长对话后开始修炼");
}
