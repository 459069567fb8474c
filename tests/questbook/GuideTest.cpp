#include "questbook/QuestBook.h"
#include "questbook/tasks/TaskGuide.h"
#include "questbook/tasks/TaskHints.h"
#include "questbook/tasks/TaskRewards.h"
#include "tests/questbook/QuestBookTest.h"

using namespace taskreply;

namespace {

class TaskGuides : public CQuestBookTest {
protected:
    /// "Show btnBag": what the guide was told, with the last name of each path.
    Texts Pointers()
    {
        Texts lines = host.guide.calls.Take();
        // The text between the first space and the last dot is cut out, dot included. In "Show
        // UI.gameui.btnBag" the space is at 4 and the dot at 14, so ten characters go from
        // position 5, leaving "Show btnBag".
        for (std::string& line : lines)
            line.erase(line.find(' ') + 1, line.rfind('.') - line.find(' '));
        return lines;
    }

    /// "kind:amount ..."
    std::string Rewards(int32_t nTaskId)
    {
        CQuestBook& module = *CQuestBook::GetInstance();
        std::string text;
        // The amount -88888 marks a reward whose size isn't told, and is written as "?". The last
        // space is trimmed, so no rewards give an empty text.
        for (const stReward& reward : CollectTaskRewards(module, *module.FindTask(nTaskId)))
            text += reward.nAmount == -88888 ? Format("%d:? ", reward.nKind)
                                             : Format("%d:%d ", reward.nKind, reward.nAmount);
        return std::string(TrimText(text));
    }
};

} // namespace

TEST_F(TaskGuides, PointersAreShownBeforeAStepAndRemovedOnceItRuns)
{
    for (const int32_t nId : {2, 10, 11, 15, 17})
        world.AddTask(nId);
    hero.nJob = 3;
    Start({.blocks = {{2}, {15}, {17}}});
    // The arguments are the new level, 0 and the old level. Reaching level 1 shows nothing; going
    // from 1 to 2 accounts for the single pointer.
    host.Raise(EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED, 1, 0, 0);
    host.Raise(EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED, 2, 0, 1);
    EXPECT_EQ(Pointers(), Texts{"Show tasktracedlg at 22,45 facing 3"});

    // Six steps lead to only three guide calls, so a step may pass without showing or removing
    // anything.
    for (const int32_t nStep : {10, 11, 13, 16, 15, 3})
        host.Raise(EVC_TASK, EV_TASK_GUIDE_STEP, nStep);
    EXPECT_EQ(Pointers(), (Texts{"Show tasktracedlg", "Show btnBag", "Remove btnBag"}));

    host.Raise(EVC_ACTOR, EV_ACTOR_ITEM_USED, 37100201);
    EXPECT_EQ(Pointers().size(), 3u);
    host.Raise(EVC_ACTOR, EV_ACTOR_ITEM_EQUIPPED, 32100301);
    host.Raise(EVC_ACTOR, EV_ACTOR_ITEM_EQUIPPED, 32100201);
    EXPECT_EQ(Pointers().size(), 2u);

    // The gift must lie in the bag before the event is raised, because the event names only a
    // container and a slot.
    host.items.AddType(371002, "Gift");
    host.items.Give(CONTAINER_BAG, 4, 371002);
    host.Raise(EVC_ITEM, EV_ITEM_PLACED, CONTAINER_BAG, 4);
    EXPECT_EQ(Pointers().size(), 4u) << "those of steps 2 and 13";
}

TEST_F(TaskGuides, TheBarsAreReportedOnceTheyHoldWhatTheTaskAsks)
{
    for (const int32_t nId : {3, 4, 5})
        world.AddTask(nId).Objective({7, 0, 1});
    Start({.blocks = {{3}, {4}, {5}}});
    // Every check asks for all four kinds and returns the first two body bytes of the messages
    // sent since the last one.
    const auto check = [&] {
        for (const int32_t nKind : {2, 3, 4, 5})
            CQuestBook::GetInstance()->Guide().CheckTutorialBag(nKind);
        return Sent(2);
    };
    EXPECT_EQ(check(), Texts{});
    host.items.AddType(1, "Potion");
    host.items.Give(CONTAINER_SHORTCUTS, 2, 1);
    EXPECT_EQ(check(), Texts{"30: 09 03"});
    // Changing the type's kind also affects the item already in the shortcuts. That one still
    // counts, so its report is sent again beside the two new ones: an earlier report doesn't stop
    // a later one.
    host.items.types[1].nKind = 2;
    host.items.Give(CONTAINER_POTIONS, 2, 1);
    EXPECT_EQ(check(), (Texts{"30: 09 03", "30: 09 04", "30: 09 05"}));
    EXPECT_EQ(Pointers(), Texts{});
}

TEST_F(TaskGuides, ACompletedGiftTaskPointsAtTheGiftInTheBag)
{
    world.AddTask(744);
    host.items.AddType(14220001, "Robe");
    // The gift is in the bag before the task completes, so the reply alone must find it, open the
    // bag and point there.
    host.items.Give(CONTAINER_BAG, 8, 14220001);
    Start();
    Hear(Completed(744));
    EXPECT_EQ(Pointers(), Texts{"Show bagdlg at 135,85 facing 3"});
    EXPECT_EQ(ui.Control("UI.gameui.bagdlg").Number(UIP_VISIBLE), 1.0);
}

TEST_F(TaskGuides, HintsOpenTheirPanelAndTheAnimationRestsOnItsLastFrame)
{
    world.AddTask(1);
    // The row has the task id at 0, the text for the acceptance at 12, the one for the end at 148
    // and the animation's number at 276. That number becomes the file name 6.gsa, whose shape has
    // three frames.
    world.Table("TaskHint").AddRow(CBytes().I32(1).At(12).Text("begin").At(148).Text("end").At(276).I32(6));
    host.display.shapes["res/uires/questbook/hint/6.gsa"] = {10, 10, 3};
    CControl& panel = ui.Control("UI.gameui.taskhintdlg");
    panel.rect = {30, 40, 100, 100};
    Start();
    Hear(Accepted({1}));
    EXPECT_EQ(panel.Text(UIP_RICH_TEXT), "/C16提示：/C00begin\n");
    EXPECT_EQ(panel.Number(UIP_VISIBLE), 1.0);

    Hear(Submitted(1));
    // A panel is drawn from outside the module's frame, so the test first passes the time and then
    // asks for the drawing. An empty result means that nothing was drawn.
    const auto drawnAfter = [&](int32_t nMs) {
        host.Frame(nMs);
        CQuestBook::GetInstance()->Hints().DrawAnimation(&panel);
        const auto& draws = host.display.draws;
        return draws.empty() ? "" : Format("%d at %d,%d", draws[0].nFrame, draws[0].x, draws[0].y);
    };
    // A braced list is evaluated from left to right, which the running time depends on. The frame
    // changes once 100 ms are exceeded: 0 at 100, 1 at 101, 2 at 202, and still 2 at 303.
    EXPECT_EQ((Texts{drawnAfter(100), drawnAfter(1), drawnAfter(101), drawnAfter(101)}),
              (Texts{"0 at 30,40", "1 at 30,40", "2 at 30,40", "2 at 30,40"}));
    Lua("lua_HideTaskHintAnimation()");
    EXPECT_EQ(drawnAfter(101), "");
    // Stopping has to free the animation's image even though it was only hidden.
    host.Stop();
    EXPECT_TRUE(host.display.LiveImages().empty());
}

TEST_F(TaskGuides, LevelAndGradeTipsTellWhatIsStillMissing)
{
    world.AddTask(1).Objective({16, 0, 12}).Objective({15, 4, 300});
    // The four grades start at offset 1404, each a lower bound followed by a name of 32 bytes.
    CBytes grades = CBytes().I32(4).At(1404);
    for (const int32_t nMin : {0, 100, 300, 900})
        grades.I32(nMin).Text(Format("g%d", nMin), 32);
    world.Table("TaskGrade").AddRow(grades);
    Start({.blocks = {{1}}});
    for (const int32_t nLevel : {11, 12})
        host.Raise(EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED, nLevel, 0, nLevel - 1);
    for (const int32_t nValue : {299, 300})
        host.Raise(EVC_POINTS, EV_POINTS_GRADE_CHANGED, 4, nValue);
    // Level 11 falls short of 12 and gives a tip; level 12 gives none. The value 299 lies in the
    // grade that begins at 100, so the tip names g100 and the wanted g300, and 300 is again
    // silent.
    EXPECT_EQ(Tips(), (Texts{"20506 row 5: Task1 11 12", "20506 row 5: Task1 g100 g300"}));
}

TEST_F(TaskGuides, AnItemStartsItsTaskOrSaysWhyNot)
{
    world.AddTask(1);
    world.AddTask(2);
    world.AddTask(3).NeedsLevel(99);
    world.AddTask(4).Counter(3, 1);
    Start({.blocks = {{2, 2}}, .counters = {{1, 4, 1}}});
    stItemInfo& info = host.items.AddType(900, "Letter").info;
    IItem* pItem = &host.items.Give(CONTAINER_BAG, 6, 900);
    const int32_t anPlace[] = {CONTAINER_BAG, 6};
    // The info is shared with the item's type, so setting the task id changes what the same item
    // starts.
    const auto use = [&](int32_t nTaskId) {
        info.nTaskId = nTaskId;
        return host.Raise(EVC_ITEM, EV_ITEM_USE, AsParam(pItem), AsParam(anPlace));
    };
    // The event is left to others until the item has both use kind 73 and use mode 6; the kind
    // alone isn't enough.
    EXPECT_EQ(use(2), EVENT_CONTINUE);
    info.nUseKind = 73;
    EXPECT_EQ(use(1), EVENT_CONTINUE);
    info.nUseMode = 6;
    // Five ids give one use and three tips, so at least one is handled without a word.
    for (const int32_t nTaskId : {1, 2, 3, 4, 99})
        EXPECT_EQ(use(nTaskId), EVENT_HANDLED);
    EXPECT_EQ(host.items.calls, Texts{"UseItem 1 6 0"});
    EXPECT_EQ(Tips(), (Texts{"30504", "20524", "30525"}));
}

TEST_F(TaskGuides, ItemsAreNeededAndMarkedWhileTheirObjectiveIsOpen)
{
    // The first objective wants two of 4801 and also names 11 and 12; the second waits until the
    // first is full.
    world.AddTask(1).Objective({2, 4801, 2, 0, "", "11;12"}).Objective({2, 4701, 1});
    world.AddThing(99, "Twin", 12, true);
    Start();
    Hear(Accepted({1}));
    EXPECT_EQ(host.itemMarks.refreshed.Take(), (Ids{11, 12, 4801}));
    // The task doesn't mention 99, which is needed through its tie to 12. Item 11 is needed too,
    // yet isn't a task item.
    EXPECT_TRUE(book->IsItemNeeded(4801) && book->IsItemNeeded(99) && book->IsTaskItem(12));
    EXPECT_FALSE(book->IsItemNeeded(4701) || book->IsTaskItem(11));

    Hear(Progress(1, 0, 1));
    EXPECT_EQ(host.itemMarks.refreshed.Take(), Ids{});
    // Crossing the required count in either direction refreshes the items of both objectives. At 2
    // the first closes and 11 is no longer needed; back at 1 it is open again.
    for (const int32_t nCount : {2, 1}) {
        Hear(Progress(1, 0, nCount));
        EXPECT_EQ(host.itemMarks.refreshed.Take(), (Ids{11, 12, 4801, 4701}));
        EXPECT_EQ(book->IsItemNeeded(11), nCount == 1);
    }
}

TEST_F(TaskGuides, ItemCountsMustAddUpExactly)
{
    host.items.AddType(5000001, "Blade").nClass = 1;
    world.AddTask(1).Objective({1, 5000001, 300}).Objective({1, 5000002, 2}).Objective({4, 5000002, 9});
    Start();
    // Entries with the same id are summed. The first three hold one 5000002 and are too few, the
    // first four hold two and match, and all five hold three, which is too many. Item 7 isn't
    // asked for and is ignored, and the objective of kind 4 adds nothing to the sum.
    const int32_t anIds[] = {5000002, 5000001, 7, 5000002, 5000002};
    const int32_t anAmounts[] = {1, 300, 50, 1, 1};
    EXPECT_FALSE(book->CheckItemCounts(1, 3, anIds, anAmounts));
    EXPECT_TRUE(book->CheckItemCounts(1, 4, anIds, anAmounts));
    EXPECT_FALSE(book->CheckItemCounts(1, 5, anIds, anAmounts));
    // An unknown task passes before the arrays are touched, so null is accepted here.
    EXPECT_TRUE(book->CheckItemCounts(99, 5, nullptr, nullptr));

    Ids taskIds;
    EXPECT_FALSE(book->GetItemTasks(7, taskIds));
    EXPECT_TRUE(book->GetItemTasks(5000001, taskIds));
    EXPECT_EQ(taskIds, Ids{1});
}

TEST_F(TaskGuides, TalksAndEscortsAreListedForTheTasksInProgress)
{
    world.AddTask(1).Objective({11, 3001, 1}).Text(ETaskText::Submit, "Hello {player}");
    world.AddTask(2, 2);
    world.AddVariant(7, 2, "", {11, 3001, 1}).Put(76, Hex("01"));
    world.AddTask(3, 19).Objective({13, 60, 2, 3001});
    world.AddTask(4).Objective({11, 3001, 1}).Objective({28, 61, 1, 3001});
    // Task 4 is in state 2, so neither its talk nor its second objective may be listed.
    Start({.blocks = {{1}, {.nTaskId = 2, .nVariant = 7}, {3}, {4, 2}}, .entries = {{2, 2, 0, 3}}});

    std::vector<stTalkText> talks(3);
    // Two talks match, but the room given is one, and the result counts only what was written.
    EXPECT_EQ(book->GetTalkTexts(talks.data(), 1, 3001), 1);
    ASSERT_EQ(book->GetTalkTexts(talks.data(), 3, 3001), 2);
    // The player's name replaces the placeholder. Task 2 has no text for this NPC, so it gets the
    // stock sentence, and its title names the third ring from its entry.
    EXPECT_EQ((Texts{talks[0].szTitle, talks[0].szText, talks[1].szTitle, talks[1].szText}),
              (Texts{"Task1", "Hello Hero", "家族任务第三环", "你来了，此事我已知晓。"}));

    std::vector<stKindObjective> escorts;
    ASSERT_EQ(book->GetKindObjectives(escorts, 3001), 1);
    EXPECT_EQ((Ids{escorts[0].nTarget, escorts[0].nTaskId, escorts[0].nCount, escorts[0].bEscort}), (Ids{60, 3, 2, 1}));
}

TEST_F(TaskGuides, RewardsDependOnTheTypeAndThePlaceInTheRing)
{
    // The pairs of rows with one type lie on both sides of a limit: type 2 gains 9 and 3 at ring
    // index 10, type 5 gains 3 at index 5, and type 32 gains 9 at index 20.
    const struct {
        uint8_t nType;
        int8_t nRingIndex;
        const char* pszRewards;
    } cases[] = {
        {1, 0, "9:11"},
        {2, 9, "1:? 7:?"},
        {2, 10, "9:11 3:? 1:? 7:?"},
        {4, 0, "1:750"},
        {5, 4, "9:11 1:? 13:?"},
        {5, 5, "9:11 1:? 13:? 3:?"},
        {14, 2, "7:22"},
        {26, 5, "7:22 9:11"},
        {18, 0, "1:450"},
        {27, 6, "7:22 19:?"},
        {32, 0, "3:? 1:? 7:?"},
        {32, 20, "9:11 3:? 1:? 7:?"},
        {12, 0, "7:22"},
        {31, 0, ""},
    };
    host.resources.tables[34].AddRow(CBytes().I16(10).I32(2));
    int32_t nId = 0;
    for (const auto& row : cases) {
        world.AddTask(++nId, row.nType).Reward(1, 0, 0).Reward(9, 0, 11);
        // Both levels offer a reward of kind 7, so a wrong choice of row would show up as 7:1
        // instead of 7:22.
        world.AddLevelRewards(nId, 9, CBytes().U8(7).I32(0).I32(1));
        world.AddLevelRewards(nId, 10, CBytes().U8(7).I32(0).I32(22));
    }
    Start();
    // The ids are counted again from the start so that each reply meets the task made for its row.
    nId = 0;
    for (const auto& row : cases) {
        Hear(Reply(8, 0, CBytes().I32(++nId).U8(0).I8(0).I8(row.nRingIndex)));
        EXPECT_EQ(Rewards(nId), row.pszRewards) << "case " << nId;
    }
}
