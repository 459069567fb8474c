/*
 * Tests the item slots of the task dialogs: dropping a bag item into a hand-in slot, choosing a
 * reward, and the submission that carries both. The fixture puts five herbs into bag slot 4 and
 * keeps a pointer to them. A dropped item stays in the bag and is only marked as pledged, so the
 * tests compare that mark with what the slot grid shows. Control 71 holds the hand-in slots and 72
 * the rewards to choose from.
 */
#include "tests/questbook/PanelTest.h"

using namespace taskreply;

class Slots : public CPanelTest {
protected:
    Slots()
    {
        world.AddSamples();
        pHerbs = &host.items.Give(CONTAINER_BAG, 4, CTaskWorld::HERB, 5);
    }

    void OpenSubmitDialog()
    {
        Start({.blocks = {{102, 2, {2}}}});
        // The variable dialog is left global on purpose of use: a later Lua call in the same test
        // reads its fields.
        Lua("dialog = lua_GetTaskSubmitDialog(102) lua_FillTaskSlots(3, 102)");
    }

    // The defaults describe the one drop that succeeds, two herbs from bag slot 4 into hand-in
    // slot 0. A test changes only the argument it is about.
    int32_t Drop(int32_t nFrom = 1, int32_t nFromSlot = 4, int32_t nTo = 71, int32_t nToSlot = 0, int32_t nCount = 2)
    {
        return ui.CallHook(HOOK_ITEM_DROP, nTo, stItemDrop{nFrom, nFromSlot, {}, nTo, nToSlot, {}, nCount});
    }

    int32_t Pledged() const { return pHerbs->GetAttribute(ITEM_ATTR_PLEDGED); }

    const Texts SUBMIT_FOR_STAFF{"30: 02 66 00 00 00 00 00 00 00 01 02 00 00 00 00 00 01 00 65 ff 04 02 02 00"};
    stItem* pHerbs;
};

TEST_F(Slots, ASubmissionCarriesTheDroppedItemAndTheChosenReward)
{
    OpenSubmitDialog();
    EXPECT_EQ(Lua("dialog.nNeededCount, dialog.tNeeded, dialog.itemIndex"), "1, {[0]='止血草'}, 4");
    EXPECT_EQ(Grid(72), "31000001x1 32000001x1");
    EXPECT_EQ(Drop(), 1);
    EXPECT_EQ(Grid(71), "21000001x2");
    // No reward has been chosen yet, so this gives a tip and sends nothing. The one message
    // expected below belongs to the second attempt.
    Lua("lua_SubmitTask(102)");
    EXPECT_EQ(Tips(), Texts{"20569"});

    Click(72, 1);
    // There are only two rewards, so a click on slot 7 must leave slot 1 chosen.
    Click(72, 7);
    EXPECT_EQ(Draw(72, 0, 0, 0), Texts{"highlight.gsa 109,205"});
    EXPECT_EQ(Draw(72, 1), Texts{"chosen.gsa 108,204"});
    Lua("lua_SubmitTask(102)");
    EXPECT_EQ(Sent(24), SUBMIT_FOR_STAFF);
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnOpenNpcDlg(0, 3, 102)"});
}

TEST_F(Slots, AConfirmedSubmissionCarriesTheChosenRewardToo)
{
    OpenSubmitDialog();
    book->SetUserValue(102, "Sure?");
    Drop();
    Click(72, 1);
    Lua("lua_SubmitTask(102)");
    // Declining sends nothing and keeps both the dropped item and the chosen reward, so the next
    // attempt needs no new drop or click.
    ui.AnswerBox(false);
    Lua("lua_SubmitTask(102)");
    EXPECT_EQ(ui.boxes.back().strText, "Sure?");
    EXPECT_EQ(Sent(1), Texts{});
    ui.AnswerBox(true);
    EXPECT_EQ(Sent(24), SUBMIT_FOR_STAFF);
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnReTalkToLastNpc(102, 2)"});
}

TEST_F(Slots, AnOnlyChoiceIsMadeAndAFixedRewardCannotBeChosen)
{
    world.AddTask(201).Reward(3, CTaskWorld::HERB, 3).Reward(3, CTaskWorld::SWORD, 1, true).Choices(1);
    Start({.blocks = {{201, 2}}});
    Lua("lua_FillTaskSlots(1, 201) lua_FillTaskSlots(3, 201)");
    Lua("lua_FillTaskSlots(1, 999) lua_FillTaskSlots(3, 999)"); // an unknown task changes nothing
    EXPECT_EQ(Grid(70), "21000001x3 31000001x1");
    Click(72, 0);
    Lua("lua_SubmitTask(201)");
    // The eleventh byte is 01 here, and 02 in SUBMIT_FOR_STAFF, where slot 1 was chosen.
    EXPECT_EQ(Sent(11), Texts{"30: 02 c9 00 00 00 00 00 00 00 01 01"});
}

TEST_F(Slots, ADropThatCannotBeTakenChangesNothing)
{
    OpenSubmitDialog();
    // In turn: an empty bag slot, another container, a control that takes no items, two slots out
    // of range and a count of zero.
    EXPECT_EQ(
        (Ids{Drop(1, 5), Drop(2, 4), Drop(1, 4, 72), Drop(1, 4, 71, 1), Drop(1, 4, 71, -1), Drop(1, 4, 71, 0, 0)}),
        Ids(6, 0));
    pHerbs->bExpired = true;
    Drop();
    EXPECT_EQ(Tips(), Texts{"53000: 物品已过期，无法使用"});
    // Cleared again, so that the existing pledge is the only reason left to refuse the next drop.
    pHerbs->bExpired = false;
    pHerbs->SetAttribute(ITEM_ATTR_PLEDGED, 1);
    Drop();
    EXPECT_EQ(Grid(71), "-");
}

TEST_F(Slots, EveryWayOfEmptyingASlotFreesTheItem)
{
    OpenSubmitDialog();
    // Dragging out, right-clicking, clearing one slot, clearing with -1 and filling the dialog
    // anew. Each pass drops the same herbs again, which works only if the way before has freed
    // them.
    const std::function<void()> WAYS[] = {
        [&] { Drop(71, 0, 1, 9); },
        [&] {
            ui.CallHook(HOOK_SLOT_RCLICK, 71, stSlotClick{71, 0});
        },
        [&] { Lua("lua_ClearTaskItemSlot(0)"); },
        [&] { Lua("lua_ClearTaskItemSlot(-1)"); },
        [&] { Lua("lua_FillTaskSlots(3, 102)"); },
    };
    for (const auto& empty : WAYS) {
        Drop();
        EXPECT_EQ(Pledged(), 2);
        empty();
        EXPECT_EQ(Pledged(), 0);
        EXPECT_EQ(Grid(71), "-");
    }
}

TEST_F(Slots, TheHostLearnsWhatTheDialogAsksFor)
{
    world.AddTask(201)
        .Objective({1, CTaskWorld::SWORD, 1})
        .Objective({1, 5, 1, 0, "玉佩"})
        .Objective({1, -1, 1, 70, "布料"})
        .Objective({1, -1, 1, 71, "木料"});
    Start({.blocks = {{201, 2}}});
    EXPECT_EQ(Lua("local t = lua_GetTaskSubmitDialog(201) return t.tNeeded, t.itemIndex"),
              "{[0]='青铜剑', '任意玉佩', '任意布料', '任意木料'}, 1000");
    // One match is enough: by item number, by a name that contains the one asked for, or by the
    // third argument. The last call fails on all three, since 玉 alone is shorter than 玉佩.
    EXPECT_TRUE(book->UILogicCall(CTaskWorld::SWORD, nullptr, 0));
    EXPECT_TRUE(book->UILogicCall(1, "玉佩(绑定)", 0));
    EXPECT_TRUE(book->UILogicCall(1, "", 71));
    EXPECT_FALSE(book->UILogicCall(CTaskWorld::HERB, "玉", 72));
    Lua("lua_ClearTaskItemSlot(-1)");
    EXPECT_FALSE(book->UILogicCall(CTaskWorld::SWORD, "玉佩", 71));
}

TEST_F(Slots, ThePanelsIconsAreMadeWhenDrawnAndDroppedWithTheSelection)
{
    OpenSubmitDialog();
    Lua("lua_RebuildTaskList() lua_SelectTaskLine(0, 3)");
    stTooltip tip{14, 1};
    EXPECT_EQ(ui.CallHook(HOOK_TOOLTIP, 14, tip), 0);
    // Only index 1 has an icon, and it is drawn twice from a single loose item. The tooltip has
    // text only after the first draw has made that item.
    for (const int32_t nIndex : {1, 1, 2, 14, -1})
        Draw(14, nIndex);
    Draw(1561, 0);
    EXPECT_EQ(host.items.calls, Texts(2, "Draw 32000001 x1 at 100,200"));
    EXPECT_EQ(ui.CallHook(HOOK_TOOLTIP, 14, tip), 1);
    EXPECT_STREQ(tip.szText, "桃木杖");
    EXPECT_EQ(host.items.LooseItemCount(), 1);
    Lua("lua_SelectTaskLine(0, 2)");
    EXPECT_EQ(host.items.LooseItemCount(), 0);
}

TEST_F(Slots, OnlyTheHandInSlotsCanBeDragged)
{
    Start();
    for (const auto& [nControl, expected] :
         std::map<int32_t, Ids>{{14, {1, 0, 0}}, {108, {1, 0, 0}}, {72, {1, 0, 7}}, {71, {1, 1, 7}}, {9, {7, 7, 7}}}) {
        // The 7 shows which fields the hook leaves alone: control 9 keeps all three, and only
        // control 71 turns dragging on.
        stStateQuery query{.nControl = nControl, .bHasTooltip = 7, .bCanDrag = 7, .bCanUse = 7};
        ui.CallHook(HOOK_STATE_QUERY, nControl, query);
        EXPECT_EQ((Ids{query.bHasTooltip, query.bCanDrag, query.bCanUse}), expected) << nControl;
    }
}
