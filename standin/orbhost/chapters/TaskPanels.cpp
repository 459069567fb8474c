/*
 * Plays the task log, the submit dialog, the chapter screen, the royal board, the activity list
 * and the roulette, taking the parts of both player and server. Prepare fills the host's tables
 * with the rows that the later steps count on. A typical step calls a script function or a UI
 * hook, expects the message that goes out, delivers the server's reply and then looks at what
 * reached the scripts or the screen. The first three steps share one task and must keep their
 * order: it is accepted, handed in and then submitted, which closes the chapter.
 */
#include "platform/Files.h"
#include "standin/orbhost/Playthrough.h"
#include "standin/world/ActivityWorld.h"
#include "standin/world/TaskReplies.h"
#include "standin/world/TaskWorld.h"

using namespace activityworld;

namespace {

constexpr int32_t SMITH = 3010;
constexpr int32_t ORE = 21000010;
constexpr int32_t HELMET = 33000010;
constexpr int32_t BOOTS = 34000010;
constexpr int32_t FORGE_TASK = 52; ///< it ends the first chapter
constexpr int32_t ORE_SLOT = 9;

constexpr int32_t CHAPTER_SCREEN = 40;
constexpr int32_t LOTTERY_WINDOW = 118;
constexpr int32_t TASK_LIST = 1006;
constexpr int32_t PROGRESS_ROWS = 1223;
constexpr int32_t ROYAL_BOARD = 1850;

void Prepare(CPlaythrough& play)
{
    CHost& host = play.host;
    CTaskWorld world(host);
    world.AddNpc(SMITH, "铁匠");
    host.items.AddType(ORE, "玄铁矿").info.nStackSize = 99;
    host.items.AddType(HELMET, "玄铁盔");
    host.items.AddType(BOOTS, "玄铁靴");
    // The objective's 3 ore is the total in the 1/3 that ReadTheLog expects. The order of the two
    // item rewards matters: the helmet becomes slot 0 and the boots slot 1, which is the slot that
    // HandInTheOre clicks.
    world.AddTask(FORGE_TASK, 1, "百炼成钢")
        .Level(5)
        .Npcs(SMITH, SMITH)
        .Objective({1, ORE, 3})
        .Reward(1, 0, 800)
        .Reward(3, HELMET, 1, true)
        .Reward(3, BOOTS, 1, true)
        .Choices(1)
        .Text(ETaskText::Submit, "好矿！挑一件带走吧。");

    AddRoyalTask(host);
    AddRoulette(host);
    AddActivity(host, {1, 2000, 2100, "比武大会"});
    AddActivity(host, {2, 0, 2400, "每日答题"});
    AddProgressRow(host, 1, "每日答题", 10, 2);
}

void Hear(CPlaythrough& play, const CBytes& reply)
{
    play.host.Deliver(MSG_TASK, reply);
}

// Calls the draw hook for one row of a list whose rows are 20 high and start at y = 100, so row 2
// is drawn at 100 + 20 * 2 = 140.
void DrawItem(CPlaythrough& play, int32_t nControl, int32_t nIndex)
{
    play.host.ui.CallHook(HOOK_DRAW_ITEM, nControl, stDrawItem{40, 100 + 20 * nIndex, 188, 20, nControl, nIndex});
}

void DrawControl(CPlaythrough& play, int32_t nControl)
{
    CControl window;
    play.host.ui.CallHook(HOOK_DRAW_CONTROL, nControl, stControlRecord{nControl}, &window);
}

void Click(CPlaythrough& play, int32_t nControl, int32_t nSlot)
{
    play.host.ui.CallHook(HOOK_SLOT_CLICK, nControl, stSlotClick{nControl, nSlot});
}

void ReadTheLog(CPlaythrough& play)
{
    play.Step("The player accepts the smith's task, and the scripts fill the log and the trace list");
    play.Lua("lua_AcceptTask(52)");
    play.Expect("message 30: 01 34 00 00 00");
    // The task starts with 1 ore already counted, which the trace list below shows as 1/3.
    Hear(play, taskreply::Accepted({FORGE_TASK, 1, {1}}));
    play.Expect("UpdateTaskTraceList()");
    play.Lua("lua_RebuildTaskList()");
    // The count is read once, after the rebuild, and each row is drawn, so the title reaches the
    // screen whichever row it is on.
    for (int32_t nLine = 0, nCount = std::stoi(play.Lua("lua_GetTaskLineCount(0)")); nLine < nCount; ++nLine)
        DrawItem(play, TASK_LIST, nLine);
    play.Expect("screen [5]百炼成钢");
    // The lines are numbered from 0, hence unpack from 0 to n - 1. With n = 0 it returns nothing.
    play.Lua("local _, n, lines = lua_GetTaskTraceList() return unpack(lines, 0, n - 1)");
    play.Expect("玄铁矿/<>/C00 1/3");
}

void HandInTheOre(CPlaythrough& play)
{
    play.Step("In the submit dialog the player drops the ore on its slot and chooses the boots");
    play.host.items.Give(CONTAINER_BAG, ORE_SLOT, ORE, 3);
    // The submit message carries this id in the four bytes after the task's, so they are expected
    // to be 0 below.
    play.host.npcDialog.nCurrentNpcId = 0;
    Hear(play, taskreply::Completed(FORGE_TASK, 0, 3));
    play.Lua("local t = lua_GetTaskSubmitDialog(52) return t.szText, t.tNeeded[0], t.szChoice");
    play.Lua("lua_FillTaskSlots(3, 52)");
    // All 3 ore go from bag slot 9 to the first hand-in slot. This and the choice of a reward must
    // come before the submit, whose message holds both.
    play.host.ui.CallHook(HOOK_ITEM_DROP, CONTAINER_HAND_IN,
                          stItemDrop{CONTAINER_BAG, ORE_SLOT, {}, CONTAINER_HAND_IN, 0, {}, 3});
    Click(play, CONTAINER_SUBMIT_REWARDS, 1);
    play.host.script.RunText("lua_SubmitTask(52)"); // play.Lua would print and forget the message
    play.Check("the ore is handed in",
               ToHex(play.host.net.LastBody(MSG_TASK, 24)).ends_with("01 00 65 ff 09 03 03 00"));
    play.Expect("message 30: 02 34 00 00 00 00 00 00 00 01 02");
    play.Lua("lua_ClearTaskItemSlot(-1)");
}

void EndTheChapter(CPlaythrough& play)
{
    play.Step("That ends the first chapter, whose picture is stamped");
    Hear(play, taskreply::Submitted(FORGE_TASK));
    play.Expect("OnShowTaskChptrFinScr()");
    // The stamp is the last image drawn after 2000 ms. The screen closes within another 6000 ms,
    // so the picture is saved in between.
    play.host.RunFor(2000);
    DrawControl(play, CHAPTER_SCREEN);
    play.Check("the stamp is drawn", play.host.display.DrawnImages().back().ends_with("stamp.gsa"));
    play.SavePicture("chapter");
    play.host.RunFor(6000);
    play.Expect("OnCloseTaskChptrFinScr()");
}

void TurnARoyalCard(CPlaythrough& play)
{
    play.Step("The player turns the third royal card, and the board is cached");
    play.Lua("lua_OpenRoyalRewardDlg(1)");
    // Slots count from 0, so 2 is the third card.
    Click(play, ROYAL_BOARD, 2);
    play.Expect("message 30: 01 d2 04 00 00");
    Hear(play, taskreply::Accepted({ROYAL_TASK, 1, {}, {}, GOLD_CARD}));
    play.Expect("OnUpdateRoyalTask(1, 2, 71");
    play.Lua("lua_GetRoyalTask(2)");
    play.Expect("缉拿大盗");
    const std::string strCache = platform::ReadWholeFile("Config/Original/RoyalCards.dat").value_or("");
    // The size is compared first, so a missing or short file fails the check before bytes 49 and
    // 53 are indexed.
    play.Check("the cache holds the card", strCache.size() == 497 && strCache[49] == GOLD_CARD && strCache[53] == 1);
    play.Lua("lua_OpenRoyalRewardDlg(0)");
}

void BrowseActivities(CPlaythrough& play)
{
    play.Step("The activity list opens, and the server tells today's progress");
    play.Lua("lua_BuildActivityList(0, 1) return lua_GetActivityCount()");
    play.Expect("-> 2");
    // Reading an activity's info sends the request for the progress. The 4 in the reply and the 10
    // from the row added in Prepare make up the 4/10 on the screen.
    play.Lua("lua_GetActivityInfo(0)");
    play.Expect("message 15: 1f 01");
    play.host.Deliver(MSG_ROLE_OPERATION, ProgressReply(Hex("01 01 04 00")));
    DrawItem(play, PROGRESS_ROWS, 0);
    play.Expect("screen 4/10");
}

// Runs frames until at least nMs have passed and draws the window after each one, so that the
// display's latest draw shows the wheel as it now stands. DrawAPrize reads its result from there.
// A time of 0 or less runs no frame.
void SpinFor(CPlaythrough& play, int32_t nMs)
{
    for (int32_t nLeft = nMs; nLeft > 0; nLeft -= CHost::FRAME_MS) {
        play.host.Frame();
        DrawControl(play, LOTTERY_WINDOW);
    }
}

void DrawAPrize(CPlaythrough& play)
{
    play.Step("The roulette is spun, and rests on the seventh prize as the server decides");
    play.host.Raise(EVC_UI_COMMAND, EV_UI_OPEN_FEATURE, 158);
    play.Expect("OnOpenTurnplateLotteryDlg()");
    play.Lua("LotteryDraw_Init() LotteryDraw_StartTurn(false)");
    SpinFor(play, 1500);
    play.Lua("LotteryDraw_StopTurn()");
    SpinFor(play, 1100);
    play.Expect("message 112: 21 02");
    // The reply has to arrive before the next 2500 ms of frames, in which the wheel comes to rest
    // on the prize it names.
    play.host.Deliver(MSG_ACTIVITY, Drawn(2, 7, 4));
    SpinFor(play, 2500);
    // Two successive frames belong to one place on the wheel, and places count from 1: frames 12
    // and 13 both give 7.
    play.Lua(Format("LotteryDraw_GetObjTip(%d)", play.host.display.draws.back().nFrame / 2 + 1));
    play.Expect("OnResultTurnplateLottery()");
    play.Expect("-> '奖品7'");
    play.Lua("LotteryDraw_Destroy()");
}

void Play(CPlaythrough& play)
{
    play.EnterStage(STATE_GAME);
    ReadTheLog(play);
    HandInTheOre(play);
    EndTheChapter(play);
    TurnARoyalCard(play);
    BrowseActivities(play);
    DrawAPrize(play);
}

const stChapter CHAPTER(EChapter::Activities, "The task panels and the activities", Play, Prepare);

} // namespace
