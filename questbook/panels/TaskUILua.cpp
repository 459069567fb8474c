// The Lua functions of the task panel, the trace list and the NPCs' task dialogs.

#include "questbook/panels/Binding.h"
#include "questbook/panels/DialogTables.h"
#include "questbook/panels/Drawing.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/TaskGuide.h"
#include "questbook/tasks/TaskNetworkLogic.h"

namespace {

// The numbers that scripts pass to GetTaskCount. A number outside them counts as 0 tasks.
enum ETaskTally : int32_t { TALLY_ACTIVE = 0, TALLY_FINISHED = 1, TALLY_OFFERED = 2 };

constexpr const char* TASK_EFFECT = SCRAMBLED("TX60_14020.eff");
constexpr int32_t EFFECT_PRIORITY = 100;
constexpr int32_t BEGINNER_GIFT_ID = 371002;
// Slots are counted from 0, so -1 cannot be mistaken for one.
constexpr int32_t NOT_FOUND = -1;
constexpr int32_t ALL_SLOTS = -1;

// The task panel. A line is named by two arguments: its list and its key.

const stTaskListLine* LineArgument(CTaskUILogic& ui, lua_State* L)
{
    // Null when the two arguments name no line, so callers must test the result unless they
    // already know that the line exists.
    return ui.lists.FindLine(LuaId(L, 1), LuaId(L, 2));
}

const CTask* TaskOfLineArgument(CTaskUILogic& ui, lua_State* L)
{
    return ui.lists.TaskOfLine(LuaId(L, 1), LuaId(L, 2));
}

int CanGiveUpLine(CTaskUILogic& ui, lua_State* L)
{
    const CTask* pTask = TaskOfLineArgument(ui, L);
    // A header or a missing line gives 0, not nil. The flag is turned into an integer, so the
    // script has to compare it with 0: in Lua the number 0 counts as true.
    return LuaPush(L, int32_t{pTask && pTask->GetDesc()->bCanGiveUp});
}

int GiveUpLine(CTaskUILogic& ui, lua_State* L)
{
    if (const CTask* pTask = TaskOfLineArgument(ui, L))
        ui.book.NetLogic().SendGiveUp(pTask->GetId());
    return 0;
}

// Gives nil for a header or a missing line.
int GetTaskDetail(CTaskUILogic& ui, lua_State* L)
{
    const CTask* pTask = TaskOfLineArgument(ui, L);
    if (!pTask)
        return LuaPush(L, nullptr);
    // The line can be dereferenced without a test, because a task was found through the same two
    // arguments and TaskOfLine gives one only for an existing line.
    PushTaskDetail(L, ui.book, *pTask, LuaId(L, 1), *LineArgument(ui, L));
    return 1;
}

int RebuildTaskList(CTaskUILogic& ui, lua_State*)
{
    ui.lists.RebuildAccepted();
    return 0;
}

// The active tasks are counted by the book, while the other two tallies are the sizes of the task
// manager's id collections. None of them depends on the lines built for the panel.
int GetTaskCount(CTaskUILogic& ui, lua_State* L)
{
    switch (LuaId(L, 1)) {
    case TALLY_ACTIVE:
        return LuaPush(L, ui.book.GetActiveTaskCount());
    case TALLY_FINISHED:
        return LuaPush(L, ui.book.TaskMgr().GetFinishedIds().size());
    case TALLY_OFFERED:
        return LuaPush(L, ui.book.TaskMgr().GetAvailableAtNpcIds().size());
    default:
        return LuaPush(L, 0);
    }
}

int GetLineCount(CTaskUILogic& ui, lua_State* L)
{
    return LuaPush(L, ui.lists.Lines(LuaId(L, 1)).size());
}

// When the arguments name no line, the last click stands and the goal icons are set to its task
// again. A line that kept the default task id 0 clears the selection, and the icons are then given
// 0.
int SelectLine(CTaskUILogic& ui, lua_State* L)
{
    if (const stTaskListLine* pLine = LineArgument(ui, L))
        ui.lists.SelectLine(*pLine);
    ui.goalIcons.SetTask(ui.lists.GetLastClickedTask());
    return 0;
}

// Gives the task of the last clicked line. SelectTask moves the selection without touching this
// value, so the two can differ.
int GetSelectedTask(CTaskUILogic& ui, lua_State* L)
{
    return LuaPush(L, ui.lists.GetLastClickedTask());
}

int GetLineText(CTaskUILogic& ui, lua_State* L)
{
    const stTaskListLine* pLine = LineArgument(ui, L);
    return LuaPush(L, pLine ? pLine->strText.c_str() : "");
}

// Gives two results, the list and the key. A place left at its defaults reaches the script as 0
// and -1.
int FindSelectedLine(CTaskUILogic& ui, lua_State* L)
{
    const stLinePlace place = ui.lists.FindSelected();
    return LuaPush(L, place.nList, place.nKey);
}

// Gives two results, the text and the number of offers in it. The level filter is the one that
// SetFilterLevel stored.
int GetAcceptableText(CTaskUILogic& ui, lua_State* L)
{
    const stAcceptableText offers = BuildAcceptableText(ui.book, LuaId(L, 1), ui.nLevelFilter);
    return LuaPush(L, offers.strText, offers.nCount);
}

int SetFilterLevel(CTaskUILogic& ui, lua_State* L)
{
    // An argument that is no fitting integer leaves the filter as it was.
    ui.nLevelFilter = LuaIntIfFits(L, 1).value_or(ui.nLevelFilter);
    return 0;
}

/// Every accepted task is traced, but the scripts still ask.
int Ignore(lua_State*)
{
    return 0;
}

// The trace list

int GetTraceList(CTaskUILogic& ui, lua_State* L)
{
    TextLines lines = ui.traceHeader.BuildLines();
    // The header's lines must be counted before the trace lines are appended to the same list.
    // With 2 header lines and 5 trace lines the script gets 2, 7 and then the table of all 7
    // lines.
    const size_t nHeaderLines = lines.size();
    AppendTraceLines(ui.book, lines);
    const int nCounts = LuaPush(L, nHeaderLines, lines.size());
    PushLines(L, lines);
    // The two counts and the one table, 3 results in all.
    return nCounts + 1;
}

int SetOpenTraceOnAccept(CTaskUILogic& ui, lua_State* L)
{
    ui.bOpenTraceOnAccept = LuaInt(L, 1) != 0;
    return 0;
}

// The tutorial

int32_t FindInTaskBag(const stTaskHost& host, int32_t nItemId)
{
    IItemContainer* pBag = ContainerOf(host.pItems, CONTAINER_TASK_BAG);
    // The bag is tested in the loop's condition, so a missing bag runs no step and ends in
    // NOT_FOUND. Empty slots are passed over, and the lowest slot that holds the item wins.
    for (int32_t nSlot = 0; pBag && nSlot < pBag->GetSize(); ++nSlot) {
        if (IItem* pItem = pBag->GetItem(nSlot); pItem && pItem->GetItemId() == nItemId)
            return nSlot;
    }
    return NOT_FOUND;
}

int FindBeginnerGift(CTaskUILogic& ui, lua_State* L)
{
    return LuaPush(L, FindInTaskBag(ui.book.Host(), BEGINNER_GIFT_ID));
}

int FindTaskBagItem(CTaskUILogic& ui, lua_State* L)
{
    return LuaPush(L, FindInTaskBag(ui.book.Host(), LuaId(L, 1)));
}

int CheckTutorialBag(CTaskUILogic& ui, lua_State* L)
{
    ui.book.Guide().CheckTutorialBag(LuaId(L, 1));
    return 0;
}

int PlayTaskEffect(CTaskUILogic& ui, lua_State*)
{
    const stTaskHost& host = ui.book.Host();
    IAvatar* pAvatar = host.Player() ? host.Player()->GetAvatar() : nullptr;
    // Checked before the effect is created, so that none is made without a scene and an avatar to
    // attach it to.
    if (!pAvatar || !host.pEffects || !host.pScene)
        return 0;
    IEffect* pEffect =
        host.pEffects->CreateEffect(Unscramble(TASK_EFFECT), nullptr, EFFECT_ONCE, 0, 0, EFFECT_PRIORITY);
    // Without a handle the scene has not taken the effect, so it is released here. With one it
    // must not be released here.
    if (pEffect && host.pScene->Attach(pEffect, pAvatar->GetNode(AVATAR_NODE_BODY)) == NO_EFFECT_HANDLE)
        pEffect->Release();
    return 0;
}

int ShowChapterEnd(CTaskUILogic& ui, lua_State*)
{
    ui.chapters.ShowChapterScreen(EChapterScreen::Closing, 1);
    return 0;
}

// The NPCs' dialogs

template <void (*PUSH)(lua_State*, CQuestBook&, const CTask&)>
int GetTableOfTask(CTaskUILogic& ui, lua_State* L)
{
    // PUSH is fixed at compile time, so each table gets a Lua function of its own. It must leave
    // exactly one value on the stack, since 1 is returned after it. An unknown task gives nil.
    const CTask* pTask = ui.book.FindTask(LuaId(L, 1));
    if (!pTask)
        return LuaPush(L, nullptr);
    PUSH(L, ui.book, *pTask);
    return 1;
}

// Does not go through GetTableOfTask, because its push function also needs the hand-in slots, for
// which the template's signature has no place.
int GetSubmitDialog(CTaskUILogic& ui, lua_State* L)
{
    const CTask* pTask = ui.book.FindTask(LuaId(L, 1));
    if (!pTask)
        return LuaPush(L, nullptr);
    PushSubmitDialog(L, ui.book, *pTask, ui.handInSlots);
    return 1;
}

// An unknown task leaves the slots as they are. The rewards are shown for the view that was asked
// for, but the hand-in slots are laid out for the submit view only.
int FillSlots(CTaskUILogic& ui, lua_State* L)
{
    const int32_t nView = LuaId(L, 1);
    const int32_t nTaskId = LuaId(L, 2);
    if (!ui.book.FindTask(nTaskId))
        return 0;
    ui.rewardSlots.Show(nView, nTaskId);
    if (nView == REWARD_VIEW_SUBMIT)
        ui.handInSlots.LayOut(nTaskId);
    return 0;
}

// The argument -1 clears all slots, while 2 clears slot 2 alone. An argument that is no fitting
// integer changes nothing, not even the needs.
int ClearHandInSlot(CTaskUILogic& ui, lua_State* L)
{
    const std::optional<int32_t> slot = LuaIntIfFits(L, 1);
    if (!slot)
        return 0;
    if (*slot == ALL_SLOTS)
        ui.handInSlots.ClearAll();
    else
        ui.handInSlots.ClearSlot(*slot);
    // Done after either branch, so the needs are dropped even when a single slot was cleared.
    ui.handInSlots.ForgetNeeds();
    return 0;
}

// The acceptance goes to the owner as a dialog command that carries the task's id and its
// description. An id that the book does not know sends nothing.
int AcceptTask(CTaskUILogic& ui, lua_State* L)
{
    if (const CTask* pTask = ui.book.FindTask(LuaId(L, 1)))
        ui.book.SendToOwner(EVC_UI_COMMAND, EV_UI_DIALOG_OPTION, DIALOG_TASK_COMMAND, TASK_COMMAND_ACCEPT,
                            pTask->GetId(), AsParam(pTask->GetDesc()));
    return 0;
}

int SubmitTask(CTaskUILogic& ui, lua_State* L)
{
    // The needs are dropped before the submission starts, whatever comes of it.
    ui.handInSlots.ForgetNeeds();
    ui.rewardSlots.Submit(LuaId(L, 1));
    return 0;
}

// Unless the arguments are as expected, nothing is sent and the dialog stays open. Otherwise the
// same number goes to both calls.
int FinishTaskAtOnce(CTaskUILogic& ui, lua_State* L)
{
    if (LuaArgsAre(L, "n")) {
        ui.book.NetLogic().SendValue17(LuaInt(L, 1));
        ui.book.Host().CloseSubmitDialog(LuaInt(L, 1));
    }
    return 0;
}

int IsTaskAccepted(CTaskUILogic& ui, lua_State* L)
{
    return LuaPush(L, int32_t{ui.book.IsTaskActive(LuaId(L, 1))});
}

// Does nothing without an item manager or when the first argument is not a number.
int ShowBagSlot(CTaskUILogic& ui, lua_State* L)
{
    if (IItemMgr* pItems = ui.book.Host().pItems; pItems && LuaArgsBeginWith(L, "n"))
        pItems->ShowContainerSlot(CONTAINER_BAG, LuaInt(L, 1), 0);
    return 0;
}

// The names are what the scripts call, so a changed name cuts them off, while the C++ functions
// can be renamed freely. Ignore stands here without PartFunction because it takes the Lua state
// alone. GetTableOfTask serves two names, each with its own push function.
constexpr stLuaFunction PANEL_FUNCTIONS[] = {
    {SCRAMBLED("lua_CanGiveUpTaskLine"), PartFunction<CanGiveUpLine>},
    {SCRAMBLED("lua_GiveUpTaskLine"), PartFunction<GiveUpLine>},
    {SCRAMBLED("lua_GetTaskDetail"), PartFunction<GetTaskDetail>},
    {SCRAMBLED("lua_RebuildTaskList"), PartFunction<RebuildTaskList>},
    {SCRAMBLED("lua_GetTaskCount"), PartFunction<GetTaskCount>},
    {SCRAMBLED("lua_GetTaskLineCount"), PartFunction<GetLineCount>},
    {SCRAMBLED("lua_SelectTaskLine"), PartFunction<SelectLine>},
    {SCRAMBLED("lua_GetSelectedTask"), PartFunction<GetSelectedTask>},
    {SCRAMBLED("lua_GetTaskLineText"), PartFunction<GetLineText>},
    {SCRAMBLED("lua_FindSelectedTaskLine"), PartFunction<FindSelectedLine>},
    {SCRAMBLED("lua_GetAcceptableTaskText"), PartFunction<GetAcceptableText>},
    {SCRAMBLED("lua_TraceTask"), Ignore},
    {SCRAMBLED("lua_UntraceTask"), Ignore},
    {SCRAMBLED("lua_FindBeginnerGift"), PartFunction<FindBeginnerGift>},
    {SCRAMBLED("lua_FindTaskBagItem"), PartFunction<FindTaskBagItem>},
    {SCRAMBLED("lua_CheckTutorialBag"), PartFunction<CheckTutorialBag>},
    {SCRAMBLED("lua_GetTaskTraceList"), PartFunction<GetTraceList>},
    {SCRAMBLED("lua_GetTaskAcceptDialog"), PartFunction<GetTableOfTask<PushAcceptDialog>>},
    {SCRAMBLED("lua_GetTaskDescription"), PartFunction<GetTableOfTask<PushTaskDescription>>},
    {SCRAMBLED("lua_GetTaskSubmitDialog"), PartFunction<GetSubmitDialog>},
    {SCRAMBLED("lua_FillTaskSlots"), PartFunction<FillSlots>},
    {SCRAMBLED("lua_AcceptTask"), PartFunction<AcceptTask>},
    {SCRAMBLED("lua_SubmitTask"), PartFunction<SubmitTask>},
    {SCRAMBLED("lua_FinishTaskAtOnce"), PartFunction<FinishTaskAtOnce>},
    {SCRAMBLED("lua_PlayTaskEffect"), PartFunction<PlayTaskEffect>},
    {SCRAMBLED("lua_SetOpenTraceOnAccept"), PartFunction<SetOpenTraceOnAccept>},
    {SCRAMBLED("lua_IsTaskAccepted"), PartFunction<IsTaskAccepted>},
    {SCRAMBLED("lua_ShowChapterEnd"), PartFunction<ShowChapterEnd>},
    {SCRAMBLED("lua_ClearTaskItemSlot"), PartFunction<ClearHandInSlot>},
    {SCRAMBLED("lua_ShowBagSlot"), PartFunction<ShowBagSlot>},
    {"lua_SetFilterLevel", PartFunction<SetFilterLevel>},
};

} // namespace

void CTaskUILogic::RegisterFunctions(int32_t nModuleId) const
{
    // The table is a template argument, so it has to stay a constant with static storage.
    RegisterLuaFunctions<PANEL_FUNCTIONS>(book.Host().pGameUI, nModuleId);
}
