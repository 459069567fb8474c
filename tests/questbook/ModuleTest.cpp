/*
 * Follows the quest book through its life: start-up, play with one module left out, shutdown, and
 * a second start. PlayStory is the common load, a run of replies, commands and events that the
 * tests repeat in different conditions. What the module did is read from the recorded messages,
 * events and script calls, so Forget or Start has to clear them before the part that counts. The
 * later tests check how single events from actors, navigation and the login reach the scripts.
 */
#include "tests/questbook/QuestBookTest.h"
#include "tests/support/Allocations.h"

using namespace taskreply;

namespace {

constexpr int32_t WOLF_TASK = CTaskWorld::WOLF_TASK;
constexpr int32_t HERB_TASK = CTaskWorld::HERB_TASK;

class TaskModule : public CQuestBookTest {
protected:
    TaskModule() { world.AddSamples(); }

    /// Goes along every main road, with whatever modules there are.
    void PlayStory()
    {
        // The order matters: HERB_TASK becomes available only once WOLF_TASK has been submitted.
        Hear(FullState());
        Command(TASK_COMMAND_ACCEPT, WOLF_TASK);
        Hear(Accepted({WOLF_TASK}));
        Hear(Completed(WOLF_TASK, 0, 3));
        Command(TASK_COMMAND_SUBMIT, WOLF_TASK);
        Hear(Submitted(WOLF_TASK));
        Hear(Accepted({HERB_TASK}));
        Hear(Progress(HERB_TASK, 0, 1));
        Command(TASK_COMMAND_SUBMIT, HERB_TASK);
        Hear(Failed(HERB_TASK));
        Hear(Removed(HERB_TASK));
        for (const int32_t nCode : {EV_ACTOR_LEVEL_CHANGED, EV_ACTOR_HERO_MOVED, EV_ACTOR_LEFT, EV_ACTOR_ITEM_USED})
            host.Raise(EVC_ACTOR, nCode, 1);
        host.Raise(EVC_NAVI, EV_NAVI_STARTED, 1);
        host.Raise(EVC_NAVI, EV_NAVI_ENDED, 0, 0, 2, 1);
        host.Raise(EVC_ITEM, EV_ITEM_PLACED, 1, 0);
        host.Raise(EVC_ITEM, EV_ITEM_USE);
        // The bodies are null, so a handler that reads before it checks would crash here.
        for (const int16_t nMsgId : {MSG_TASK, MSG_ACTOR_APPEARS, MSG_NOTICE, MSG_ACTIVITY, MSG_ROLE_OPERATION})
            host.DeliverInPlace(nMsgId, nullptr);
        Frames(60);
    }
};

} // namespace

TEST_F(TaskModule, StartUpAsksForTheFullStateAndTasksWaitForIt)
{
    host.Start();
    EXPECT_EQ(Sent(1), Texts{"30: 06"});
    EXPECT_EQ(host.TakeEvents(), Texts{"send owner 2200:9(1, 1)"});
    EXPECT_TRUE(host.assertLog.lines.empty());
    // Until the full state arrives, known tasks stay new; an id without a task gives -1.
    EXPECT_EQ(States({WOLF_TASK, HERB_TASK, 999}), (Ids{TASK_NEW, TASK_NEW, -1}));

    Hear(FullState());
    EXPECT_EQ(States({WOLF_TASK, HERB_TASK}), (Ids{TASK_AVAILABLE, TASK_UNAVAILABLE}));
    EXPECT_EQ(host.TakeEvents(), Texts{"post 2900:6"});
}

TEST_F(TaskModule, MissingModulesAreReportedByTheirCodes)
{
    host.LeaveOut("Device");
    host.LeaveOut("ChatMgr");
    host.Start();
    // A fatal check, because the lines below index both entries.
    ASSERT_EQ(host.assertLog.lines.size(), 2u);
    EXPECT_TRUE(host.assertLog.lines[0].ends_with("Assert File:.\\QuestBook Line:558"));
    EXPECT_TRUE(host.assertLog.lines[1].ends_with("Line:565"));
}

TEST_F(TaskModule, WorksWithoutAnyOneModule)
{
    for (const std::string& name : host.StandInNames()) {
        host.LeaveOut(name);
        // The host is started directly, since PlayStory opens with the full state itself.
        host.Start();
        PlayStory();
        // Without RecordLoader there are no task rows, so the submission finds no task to mark as
        // done.
        EXPECT_EQ(book->IsTaskDone(WOLF_TASK), name != "RecordLoader") << name;
        host.Stop();
        host.BringBack(name);
    }
}

TEST_F(TaskModule, DoesNothingBeforeStartUpOrAfterStopAndThenStartsClean)
{
    const auto expectSilence = [&] {
        Forget();
        PlayStory();
        EXPECT_TRUE(host.net.sent.empty() && ui.events.empty() && host.events.empty() && Tips().empty());
        EXPECT_FALSE(book->CanAcceptTask(CTaskWorld::DAILY_TASK));
        // The module's Lua functions exist only between start and stop.
        EXPECT_TRUE(ui.functions.empty());
    };
    expectSilence();

    Start({.done = {WOLF_TASK}});
    const ITask* pTask = book->FindTask(WOLF_TASK);
    // A second ready event while running must not register anything twice: the single stop after
    // it has to bring silence.
    host.Raise(EVC_SYS, EV_SYS_MODULES_READY);
    host.Stop();
    expectSilence();
    // The task found before the stop is still readable, and the story played since has not changed
    // it. The next start resets it.
    EXPECT_EQ(pTask->GetState(), TASK_FINISHED);

    Start();
    EXPECT_EQ(book->GetTaskState(WOLF_TASK), TASK_AVAILABLE);
}

TEST_F(TaskModule, AScriptMayStopTheModuleInTheMiddleOfAReply)
{
    // The Lua callback has to be a plain function pointer, so the lambda may not capture. It
    // reaches the host through this static instead.
    static CHost* pHost;
    pHost = &host;
    const auto stop = [](lua_State*) { return pHost->Raise(EVC_SYS, EV_SYS_SHUTDOWN); };
    ui.RegisterLuaFunction("OnUpdateTaskDialog", stop, NO_MODULE_ID);
    Start();
    Hear(Accepted({WOLF_TASK}));
    // An acceptance normally goes on to UpdateTaskTraceList and further calls. Here the first call
    // shuts the module down, and the rest must not follow.
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnUpdateTaskDialog()"});
    ui.UnregisterAll(NO_MODULE_ID);
}

TEST_F(TaskModule, AQuietFrameAllocatesNothing)
{
    world.AddTask(1).TimeLimit(600);
    Start({.blocks = {{1, 1, {}, {0}}, {WOLF_TASK}}});
    Frames(20);
    // The recorders would allocate too, so they rest while the frames are counted. The 20 frames
    // before let buffers reach their size.
    const CRecording::stPause pause;
    EXPECT_EQ(AllocationsDuring([&] { Frames(600); }), 0u);
}

TEST_F(TaskModule, TellsTheScriptsOfLevelsDeathAndEnteringTheWorld)
{
    Start();
    hero.attributes[ATTR_LEVEL] = 20;
    host.Raise(EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED, 20, 0, 19);
    host.Raise(EVC_ACTOR, EV_ACTOR_LIFE_CHANGED, 1);
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnOpenTipsBtn(1, 0)", "OnActivityLevelUp(20)", "OnOpenTipsBtn(2, 1)"}));
    EXPECT_EQ(book->GetTaskState(CTaskWorld::LATER_TASK), TASK_AVAILABLE);

    for (const int32_t nEnterCount : {0, 1}) {
        host.loginMgr.nEnterCount = nEnterCount;
        host.Deliver(MSG_ENTER_WORLD, CBytes().PadTo(64));
    }
    // The world is entered twice, but the list opens once.
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnOpenTaskTraceList), Texts{"1"});
}

TEST_F(TaskModule, ArrivalTalksToTheNpcOrAttacksTheNearestMonster)
{
    Start();
    host.links.nearestActors[CTaskWorld::WOLF] = 77;
    host.Raise(EVC_NAVI, EV_NAVI_ENDED, 0, 0, 1, 3001);
    host.Raise(EVC_NAVI, EV_NAVI_ENDED, 0, 0, 2, CTaskWorld::WOLF);
    host.links.nFollowedKind = 2;
    host.Raise(EVC_NAVI, EV_NAVI_ENDED, 0, 0, 2, CTaskWorld::WOLF);
    // Nothing is near for kind 5, so this arrival attacks nobody. The two arrivals at the wolf
    // give one attack between them.
    host.Raise(EVC_NAVI, EV_NAVI_ENDED, 0, 0, 2, 5);
    EXPECT_EQ(host.TakeEvents(), (Texts{"send 3800:2(3001)", "send 4500:5(77)"}));

    EXPECT_EQ(host.Raise(EVC_NAVI, EV_NAVI_STARTED, 1), EVENT_CONTINUE);
    // Left out while the module runs: the same event is answered differently without a new start.
    host.LeaveOut("AutoNavi");
    EXPECT_EQ(host.Raise(EVC_NAVI, EV_NAVI_STARTED, 1), EVENT_HANDLED);
}

TEST_F(TaskModule, TheUserTextIsCutToItsField)
{
    stUserValue value{};
    book->GetUserValue(&value);
    EXPECT_EQ(value.nValue, -1);
    book->SetUserValue(7, std::string(5000, 'x').c_str());
    book->GetUserValue(&value);
    EXPECT_EQ(value.nValue, 7);
    // Of 5000 characters 1023 are kept. The test needs no start, and the -1 above shows that an
    // unset value is written out too.
    EXPECT_EQ(value.szText, std::string(1023, 'x'));
}
