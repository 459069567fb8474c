/*
 * Checks the messages that the quest book sends, byte by byte, and the cases in which it must send
 * none. The fixture fills the send buffer with 0xEE, so bytes that a request leaves unwritten show
 * up in the comparison. HandIn prepares the items, and Submit clears the record, gives the command
 * and returns the body. The later tests cover requests that the module makes by itself, in its
 * ticks or on events.
 */
#include "questbook/QuestBook.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "tests/questbook/QuestBookTest.h"

using namespace taskreply;

namespace {

constexpr int32_t HERB = CTaskWorld::HERB;
constexpr int32_t SWORD = CTaskWorld::SWORD;
constexpr int32_t STAFF = CTaskWorld::STAFF;
constexpr size_t SUBMIT_SIZE = 738;

class TaskRequests : public CQuestBookTest {
protected:
    TaskRequests()
    {
        world.AddSamples();
        // Both bytes differ, so the byte order shows: the NPC appears as 34 12 00 00.
        host.npcDialog.nCurrentNpcId = 0x1234;
        host.loginMgr.sendBuffer.fill(0xEE);
    }

    /// Puts items in the bag, and drops them on a slot of the submit dialog.
    void HandIn(int32_t nSlot, int32_t nBagSlot, int32_t nItemId, int32_t nCount)
    {
        host.items.Give(CONTAINER_BAG, nBagSlot, nItemId, nCount);
        host.items.containers[CONTAINER_HAND_IN].Resize(8);
        // The source links the dialog's slot to the bag. A submission names the bag slot, so both
        // containers must hold the item.
        host.items.Give(CONTAINER_HAND_IN, nSlot, nItemId, nCount).SetSource(CONTAINER_BAG, nBagSlot);
    }

    /// Empty when nothing is sent.
    CBytes Submit(int32_t nTaskId)
    {
        // Without this an earlier submission could be taken for the result of this command.
        host.net.sent.clear();
        Command(TASK_COMMAND_SUBMIT, nTaskId);
        return host.net.LastBody(MSG_TASK, SUBMIT_SIZE);
    }
};

} // namespace

TEST_F(TaskRequests, AcceptComesByThreeRoadsAndRestartGivesUpFirst)
{
    Start();
    EXPECT_EQ(Command(TASK_COMMAND_ACCEPT, 101), EVENT_HANDLED);
    host.Raise(EVC_TASK, EV_TASK_ACCEPT_REQUEST, 0, 101);
    host.Raise(EVC_TASK, EV_TASK_ACCEPT_BY_ID, 101);
    // 0x65 is task 101. The ee in the tenth byte shows that the request writes nine.
    EXPECT_EQ(Sent(10), Texts(3, "30: 01 65 00 00 00 34 12 00 00 ee"));

    // The requests above have overwritten the start of the buffer. Refilled, it shows that giving
    // up writes five bytes, before the acceptance writes nine.
    host.loginMgr.sendBuffer.fill(0xEE);
    Command(TASK_COMMAND_RESTART, 258);
    EXPECT_EQ(Sent(9), (Texts{"30: 04 02 01 00 00 ee ee ee ee", "30: 01 02 01 00 00 34 12 00 00"}));

    EXPECT_EQ(Command(1, 101), EVENT_HANDLED);
    EXPECT_EQ(host.Raise(EVC_UI_COMMAND, EV_UI_DIALOG_OPTION, 5, TASK_COMMAND_ACCEPT, 101), EVENT_CONTINUE);
    EXPECT_EQ(Sent(1), Texts{});
}

TEST_F(TaskRequests, AcceptShowsTheRowsBox)
{
    // The four bytes at offset 20 of the row name the text of the box, here 55.
    world.AddTask(1).Put(20, CBytes().I32(55));
    host.resources.texts[55] = "100%s sure?";
    Start();
    host.Raise(EVC_TASK, EV_TASK_ACCEPT_BY_ID, 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].strText.ends_with("100%s sure?"));
    EXPECT_EQ(ui.boxes[0].nKind, 22);
    EXPECT_EQ(ui.boxes[0].anValues, (std::array{0, 55, 0, 0, 0}));
}

TEST_F(TaskRequests, PracticeNeedsAPartyOfThreeOrNone)
{
    world.AddTask(1, 5);
    Start();
    // Gives "sent" or the first tip; at() throws if there is neither, so a silent refusal cannot
    // pass.
    const auto attempt = [&] {
        Command(TASK_COMMAND_ACCEPT, 1);
        return Sent(1).empty() ? Tips().at(0) : "sent";
    };
    EXPECT_EQ(attempt(), "sent");
    // The hero has not joined yet, so the party has one member. With the hero it has two, which
    // gives another tip, and the third member makes it enough.
    host.team.Join(host.actors.AddActor(2, ACTOR_PLAYER, "Two"));
    EXPECT_EQ(attempt(), "20582");
    host.team.Join(hero);
    EXPECT_EQ(attempt(), "20576");
    host.team.Join(host.actors.AddActor(3, ACTOR_PLAYER, "Three"));
    EXPECT_EQ(attempt(), "sent");
}

TEST_F(TaskRequests, SubmitCarriesChoicesAndSlotsAndAnUnmatchedChoiceLeavesAHole)
{
    Start();
    HandIn(0, 7, HERB, 5);
    host.npcDialog.chosenRewards = {12345, STAFF};
    // After the task and the NPC come 01 00 02: one matched choice, a 0 in the place of 12345, and
    // 2 for the staff. The one slot entry names bag slot 7 and a count of 2, although 5 were
    // handed in.
    EXPECT_EQ(Submit(102), Hex("02 66000000 34120000 01 00 02 00*4 0100 65 ff 07 02 0200 00*714"));
}

TEST_F(TaskRequests, ItemsThatDoNotStackGoOneToASlotAndTokensInNone)
{
    host.items.AddType(20200001, "Letter");
    host.items.AddType(23000001, "Seal").info.nCategory = 66;
    host.items.AddType(24000001, "Badge").nClass = 5;
    // The first three objectives ask for tokens and take no slot. The two swords need two slots,
    // so the message lists two entries, from bag slots 3 and 4.
    world.AddTask(1)
        .Objective({1, 20200001, 1})
        .Objective({1, 23000001, 1})
        .Objective({1, 24000001, 1})
        .Objective({4, SWORD, 2})
        .Objective({11, 3001, 1});
    Start();
    HandIn(0, 3, SWORD, 1);
    // One sword of two is refused without a tip.
    EXPECT_EQ(Submit(1), CBytes());
    EXPECT_EQ(Tips(), Texts{});

    HandIn(1, 4, SWORD, 1);
    EXPECT_EQ(Submit(1), Hex("02 01000000 34120000 00*7 0200 65ff03010100 65ff04010100 00*708"));
    EXPECT_EQ(host.npcDialog.calls, Texts{"RefreshTalkMark 3001 8 160"});
}

TEST_F(TaskRequests, TheItemInASlotMustBeTheRightOneAndEnough)
{
    host.items.types[STAFF].nGroup = 40;
    // With -1 as its item the objective takes the group instead: the staff of group 40 passes and
    // the sword does not.
    world.AddTask(1).Objective({1, -1, 1, 40});
    world.AddTask(2).Objective({1, 500, 1});
    Start();
    const struct {
        int32_t nTaskId, nItemId, nCount;
        Texts tips;
    } cases[] = {
        {102, SWORD, 2, {"20568"}}, {102, HERB, 1, {"51028"}}, {1, SWORD, 1, {"20568"}},
        {1, STAFF, 1, {}},          {2, HERB, 1, {}},
    };
    for (const auto& [nTaskId, nItemId, nCount, tips] : cases) {
        HandIn(0, 0, nItemId, nCount);
        EXPECT_EQ(Submit(nTaskId).empty(), !tips.empty()) << nTaskId << " " << nItemId;
        EXPECT_EQ(Tips(), tips);
    }
}

TEST_F(TaskRequests, SubmitNeedsTheRightSexAndRoomForTheRewards)
{
    world.AddTask(1).Group(0, 2);
    world.AddTask(2).Reward(3, HERB, 1).Reward(3, SWORD, 1, true);
    world.AddTask(3, 2).Reward(3, HERB, 1).Reward(3, STAFF, 1);
    Start();
    // One slot holds the herb, but not the herb and a chosen sword, so task 2 passes until the
    // choice is made.
    host.items.containers[CONTAINER_BAG].Resize(1);
    EXPECT_TRUE(Submit(1).empty());
    EXPECT_FALSE(Submit(2).empty());
    EXPECT_FALSE(Submit(3).empty()) << "a family ring gives its items only at its end";
    host.npcDialog.chosenRewards = {SWORD};
    EXPECT_TRUE(Submit(2).empty());
    EXPECT_EQ(Tips(), (Texts{"30547", "20503"}));
}

TEST_F(TaskRequests, AnAutomaticTaskSubmitsItselfUntilTheServerAnswers)
{
    world.AddTask(1).SubmitsItself();
    world.AddTask(2, 31).SubmitsItself();
    Start({.blocks = {{1}, {2, 2}}});
    Hear(Completed(1));
    // Frames of 0 ms run the ticks without letting time pass.
    Frames(20, 0);
    EXPECT_EQ(Sent(1), Texts{}) << "not in the tick in which it was completed";

    Frames(40);
    // The NPC's bytes are 0 although a dialog's NPC is set, as nobody was spoken to. The ee after
    // byte 738 marks the end of the message.
    EXPECT_EQ(host.net.LastBody(MSG_TASK, SUBMIT_SIZE + 1), Hex("02 01000000 00*733 ee"));
    EXPECT_EQ(Sent(1).size(), 2u);
    Hear(Submitted(1));
    Frames(40);
    EXPECT_EQ(Sent(1), Texts{});
}

TEST_F(TaskRequests, AnAreaIsReportedAtMostOnceASecond)
{
    world.AddTask(1).Objective({12, 1, 1, 6});
    world.AddTask(2).Objective({12, 1, 1, 7});
    world.AddTask(3).Objective({12, 1, 1, 6});
    // Task 1 alone qualifies: task 2 asks for area 7, and task 3 is already complete.
    Start({.blocks = {{1}, {2}, {3, 2}}});
    host.logicMap.area = 6;
    // The first move comes after more than a second and is reported; the second follows 600 ms
    // later and is held back.
    for (const int32_t nPause : {1001, 600}) {
        host.Frame(nPause);
        host.Raise(EVC_ACTOR, EV_ACTOR_HERO_MOVED);
    }
    EXPECT_EQ(Sent(6), Texts{"30: 0a 01 00 00 00 ee"});
}

TEST_F(TaskRequests, ATutorialReportNamesTheTaskOfThePlayersJob)
{
    world.AddTask(15).Objective({7, 0, 3});
    hero.nJob = 3;
    Start({.blocks = {{15}}});
    // For a player of job 3, report 13 goes out for task 15 (0f) with the objective's 3. Report 14
    // sends nothing.
    EXPECT_EQ(host.Raise(EVC_TASK, EV_TASK_TUTORIAL_REPORT, 13, 0), EVENT_HANDLED);
    host.Raise(EVC_TASK, EV_TASK_TUTORIAL_REPORT, 14, 0);
    EXPECT_EQ(Sent(10), Texts{"30: 09 0f 00 00 00 03 00 00 00 ee"});
    EXPECT_EQ(host.guide.calls, Texts{"Remove UI.gameui.mainbar.btnBag"});
}

TEST_F(TaskRequests, OnlyTheActivityRequestClearsTheBuffer)
{
    Start();
    CTaskNetworkLogic& net = CQuestBook::GetInstance()->NetLogic();
    net.SendValue17(258);
    EXPECT_EQ(Sent(6), Texts{"30: 11 02 01 00 00 ee"});
    net.SendActivityListRequest();
    // Compares the whole buffer: no 0xEE may be left after the two bytes, unlike the request
    // above.
    EXPECT_EQ(host.net.LastBody(15, SEND_BUFFER_SIZE), Hex("1f 01").PadTo(SEND_BUFFER_SIZE));
}
