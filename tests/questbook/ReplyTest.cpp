/*
 * Feeds server replies to the quest book and checks the task states, tips, script calls and events
 * that follow. Start brings the module to a given full state, and Hear then delivers one reply at
 * a time, so each expectation belongs to the replies since the last reading. Most tests follow one
 * kind of reply; the last two send extreme numbers and a long random run. The random run compares
 * the manager's state lists with a simple model kept by a state listener.
 */
#include "questbook/QuestBook.h"
#include "tests/questbook/QuestBookTest.h"

#include <random>

using namespace taskreply;

namespace {

constexpr int32_t WOLF_TASK = CTaskWorld::WOLF_TASK;
constexpr int32_t HERB_TASK = CTaskWorld::HERB_TASK;

using TaskReplies = CQuestBookTest;

/// Tasks 1 to 40, between them of every kind that the lists tell apart.
void AddMixedTasks(CTaskWorld& world)
{
    // Nine types, picked by nId % 9: task 40 gets the type at index 4, which is 10. The remainders
    // used below are repeated in the rules of the random test, so the two must change together.
    constexpr uint8_t TYPES[] = {1, 2, 5, 9, 10, 21, 28, 31, 32};
    for (int32_t nId = 1; nId <= 40; ++nId) {
        CTaskRow row = world.AddTask(nId, TYPES[nId % 9]).Npcs(nId % 3, 1).Objective({2, 7, 5});
        // Multiples of 4 get a 1 here and multiples of 3 get NPC 0. The random test expects both
        // groups to stay out of the list of tasks available at an NPC.
        row.Put(5442, CBytes().U8(nId % 4 == 0)).Counter(nId % 6, 3);
        // Used for its effect alone. Odd tasks can be repeated, and an even one waits for its odd
        // neighbour: task 8 comes after task 7.
        nId % 2 ? row.Repeatable(nId % 4) : row.After(std::to_string(nId - 1));
        if (nId % 5 == 0)
            row.TimeLimit(60);
        if (nId % 7 == 0)
            row.Window(1, 0);
        if (nId % 8 == 0)
            row.SubmitsItself().Group(nId % 3, 1);
        // Gives each task a variant 1. The random test also asks for variant 2, which no task has.
        world.AddVariant(1, nId, "Variant", {1, 500, 2});
    }
}

} // namespace

TEST_F(TaskReplies, AcceptanceIsToldInOrder)
{
    world.AddSamples();
    host.npcDialog.nCurrentNpcId = 5;
    Start();
    // Accepted with one wolf already counted, hence the second tip with 1 of 3.
    EXPECT_EQ(Hear(Accepted({WOLF_TASK, 1, {1}})), EVENT_CONTINUE);

    EXPECT_EQ(book->GetTaskState(WOLF_TASK), TASK_IN_PROGRESS);
    EXPECT_EQ(Tips(), (Texts{"20501 row 5: 野狼为患", "20506 row 5: 野狼 1 3"}));
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnUpdateTaskDialog()", "UpdateTaskTraceList()", "OnShowTaskBtnEffect()",
                                      "OnTaskAccept(101)", "OnOpenTaskTraceList(1)"}));
    EXPECT_EQ(host.TakeEvents(), (Texts{"post 2900:13", "post 2900:7(101)"}));
    EXPECT_EQ(host.chat.calls, Texts{"actor 5 kind 4: 多加小心，Hero。"});
    EXPECT_TRUE(book->HasActiveTaskNamed("野狼为患"));
}

TEST_F(TaskReplies, ATaskGoesFromProgressToFinishAndOpensItsFollowUp)
{
    world.AddSamples();
    Start({.blocks = {{WOLF_TASK}}});
    // The count of 99 is cut to the objective's 3.
    Hear(Completed(WOLF_TASK, 0, 99));
    EXPECT_EQ(book->GetTaskState(WOLF_TASK), TASK_COMPLETE);
    EXPECT_EQ(Tips(), (Texts{"20506 row 5: 野狼 3 3", "20505 row 5: 野狼为患"}));
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnTaskUpdate), Texts{"101, 2, 48000001, 0, 3"});
    EXPECT_EQ(host.TakeEvents(), (Texts{"post 4200:22", "post 2900:17"}));
    EXPECT_EQ(hero.avatar.body.effects.size(), 1u);

    // Progress may also fall: -4 is raised to 0, the task goes back from complete to in progress,
    // and the 3 from before is kept as the previous value.
    Hear(Progress(WOLF_TASK, 0, -4));
    EXPECT_EQ(book->GetTaskState(WOLF_TASK), TASK_IN_PROGRESS);
    EXPECT_EQ(book->GetObjectiveProgress(WOLF_TASK, 0), 0);
    EXPECT_EQ(book->GetObjectivePrevious(WOLF_TASK, 0), 3);

    Hear(Submitted(WOLF_TASK));
    EXPECT_EQ(States({WOLF_TASK, HERB_TASK}), (Ids{TASK_FINISHED, TASK_AVAILABLE}));
    EXPECT_EQ(Tips(), Texts{"20502 row 5: 野狼为患"});
    EXPECT_EQ(host.TakeEvents(), (Texts{"post 2900:14", "post 2900:5(101, -1)"}));
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnTaskFinish), Texts{"101"});
}

TEST_F(TaskReplies, FailureIsToldAndRemovalMakesTheTaskAvailableAgain)
{
    // A name with a format sign shows that names reach the tip and the chat as data and are not
    // used as a format.
    world.AddTask(1, 1, "100%s");
    Start({.blocks = {{1}}});
    Hear(Failed(1));
    EXPECT_EQ(book->GetTaskState(1), TASK_FAILED);
    EXPECT_EQ(host.chat.calls, Texts{"system: /C30任务/C16100%s/C30失败了！"});

    Hear(Removed(1));
    EXPECT_EQ(book->GetTaskState(1), TASK_AVAILABLE);
    EXPECT_EQ(Tips(), Texts{"20504 row 5: 100%s"});
    EXPECT_EQ(host.TakeEvents(), Texts{"post 2900:18"});
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnTaskRemove), Texts{"1"});
}

TEST_F(TaskReplies, AFailedPracticeLeavesItsInstance)
{
    world.AddTask(1, 5);
    Start();
    // The ids lie around 1000000 and 2000000. Two of the four failures must send the message that
    // leaves the instance; the test counts them without telling which.
    for (const int32_t nMapId : {999999, 1000000, 2000000, 2000001}) {
        host.actors.nMapId = nMapId;
        Hear(Failed(1));
    }
    EXPECT_EQ(Sent(1), Texts(2, "43: 02"));
}

TEST_F(TaskReplies, ARefusalRaisesItsTipUnlessItIsForced)
{
    world.AddTask(1).Counter(3, 5);
    Start({.counters = {{1, 1, 4}}});
    for (const int16_t nResult : {20514, 20507, 30501, 20539})
        EXPECT_EQ(Hear(Reply(1, 1, CBytes().I32(1), nResult)), EVENT_HANDLED);
    // A refusal for an unknown task raises no tip, so 20514 appears once below.
    Hear(Reply(1, 999, {}, 20514));
    Hear(Reply(2, 1, {}, 20550, true));
    EXPECT_EQ(Tips(), (Texts{"20514 row 5", "20507 row 5: Task1", "30501 row 5: 4 次", "20539", "20550"}));
    EXPECT_EQ(host.log.lines.size(), 5u);
    EXPECT_EQ(book->GetTaskState(1), TASK_AVAILABLE);

    // The forced flag turns the same result 20507, a refusal above, into an acceptance with its
    // usual tip.
    Hear(Reply(1, 1, CBytes().I32(1), 20507, true));
    EXPECT_EQ(book->GetTaskState(1), TASK_IN_PROGRESS);
    EXPECT_EQ(Tips(), Texts{"20501 row 5: Task1"});
}

TEST_F(TaskReplies, ANameWithASpaceStaysOneWordOfItsTip)
{
    world.AddTask(1, 31);
    world.AddVariant(7, 1, "Wolf Hunt", {1, 500, 4, 0, "Grey Pelt"});
    Start();
    Hear(Accepted({.nTaskId = 1, .nStatus = 1, .progress = {2}, .nVariant = 7}));
    // The spaces inside the names have become wide ones, because an ordinary space separates the
    // words of a tip.
    EXPECT_EQ(Tips(), (Texts{"20501 row 5: Wolf　Hunt", "20506 row 5: Grey　Pelt 2 4"}));
}

TEST_F(TaskReplies, AVariantBringsItsOwnObjectivesAndName)
{
    world.AddTask(1, 31).Repeatable();
    world.AddTask(2, 2);
    world.AddVariant(7, 1, "Royal", {1, 500, 4, 0, "Pelt"});
    world.AddVariant(8, 2, "Family", {1, 500, 4, 0, "Fish"}).Text(ETaskText::Accepted, "{count} for {player}");
    Start();
    Hear(Accepted({.nTaskId = 1, .nVariant = 8}));
    EXPECT_EQ(book->GetTaskState(1), TASK_AVAILABLE) << "that variant is another task's";
    Forget();

    // Status 2 accepts the task as already complete, so the tips for acceptance, completion and
    // progress come from one reply.
    Hear(Accepted({.nTaskId = 1, .nStatus = 2, .progress = {4}, .nVariant = 7}));
    Hear(Submitted(1));
    EXPECT_EQ(Tips(),
              (Texts{"20501 row 5: Royal", "20505 row 5: Royal", "20506 row 5: Pelt 4 4", "20502 row 5: Royal"}));
    EXPECT_EQ(book->GetTaskState(1), TASK_AVAILABLE);
    // Submitting drops the variant along with the run, so the next acceptance can bring another.
    EXPECT_EQ(book->FindTask(1)->GetInstanceId(), -1);

    Hear(Accepted({.nTaskId = 2, .nVariant = 8}, {.nRingIndex = 4}));
    EXPECT_EQ(book->FindTask(2)->GetRingIndex(), 4);
    EXPECT_EQ(host.chat.calls, Texts{"actor 0 kind 3: 4 for Hero"});
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnOpenNpcDlg), Texts{"1, 1, 2"});
}

TEST_F(TaskReplies, TheFullStateSetsEverything)
{
    world.AddTask(0);
    world.AddTask(15).Repeatable();
    world.AddTask(2).Objective({2, 7, 5}).TimeLimit(60);
    world.AddTask(3);
    world.AddTask(4, 9);
    world.AddTask(5, 5);
    world.AddTask(6).Counter(2, 3);
    world.AddTask(7).Group(50, 1);
    world.AddTask(8).Group(50, 2);
    // Starts the host directly, because Start would forget the script call and the log line
    // checked below.
    host.Start();
    Hear(FullState({.done = {0, 15, 7, 900},
                    .blocks = {{2, 2, {9}, {40}}, {3, 3}},
                    .entries = {{5, 5, 0, 3}},
                    .counters = {{2, 1, 3}},
                    .nPracticeRunsUsed = 1,
                    .bBorderOpen = true}));

    // Task 0 is a valid id and is finished. Task 15 is done but can be repeated, so it is
    // available. Status 2 gives complete (4) and status 3 gives failed (6). Task 6 has used its 3
    // of 3 runs and is unavailable, and task 8 counts as finished because task 7 of the same group
    // is done.
    EXPECT_EQ(States({0, 15, 2, 3, 4, 6, 8}), (Ids{5, 2, 4, 6, 2, 1, 5}));
    EXPECT_TRUE(book->IsTaskDone(15));
    // The block says 9, but the objective asks for 5. The elapsed time of 40 arrives in seconds
    // and is kept in milliseconds.
    EXPECT_EQ(book->GetObjectiveProgress(2, 0), 5);
    EXPECT_EQ(book->FindTask(2)->GetElapsedMs(), 40000);
    EXPECT_EQ(book->FindTask(5)->GetRingIndex(), 3);
    EXPECT_EQ(book->GetPracticeRunsLeft(), 1);
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnOpenTaskTraceList(1)"});
    EXPECT_EQ(host.log.lines.size(), 1u) << "task 900 is unknown";
}

TEST_F(TaskReplies, ABlockWithoutAStatusKeepsTheStateButBringsItsVariantAndProgress)
{
    world.AddTask(1, 31);
    world.AddVariant(7, 1, "Royal", {1, 500, 4, 0, "Pelt"});
    Start({.blocks = {{1, 1}}});
    // Status 0 means no change of state, yet the rest of the block still applies.
    Hear(FullState({.blocks = {{.nTaskId = 1, .nStatus = 0, .progress = {3}, .nVariant = 7}}}));
    EXPECT_EQ(book->GetTaskState(1), TASK_IN_PROGRESS);
    EXPECT_EQ(book->FindTask(1)->GetInstanceId(), 7);
    EXPECT_EQ(book->GetObjectiveProgress(1, 0), 3);
}

TEST_F(TaskReplies, RingPracticeAndActorTip)
{
    world.AddTask(1, 32).Counter(1, 0);
    world.AddTask(2, 5);
    Start({.counters = {{2, 32, 10}}});
    EXPECT_EQ(book->GetTaskState(1), TASK_UNAVAILABLE);
    // The bytes 3 and 10 add up to the new limit of 13. The 10 runs already counted are below it,
    // so the task opens.
    Hear(Reply(8, 0, Hex("01000000 00 03 0a")));
    const ITask& ring = *book->FindTask(1);
    EXPECT_EQ((Ids{ring.GetRingIndex(), ring.GetRingMax(), ring.GetCounterMax(), ring.GetState()}),
              (Ids{10, 13, 13, 2}));

    Hear(Reply(12, 0, Hex("02")));
    EXPECT_EQ(book->GetPracticeRunsLeft(), 0);

    // Numbers are little-endian: 39 30 00 00 is 0x3039, or 12345, the tip's id. Actor 7 is found
    // and named, actor 8 gets a general name, and the payload that starts with 01 raises no tip.
    for (const char* pszPayload : {"02 39300000 01000000 07000000", "02 39300000 01000000 08000000", "01 39300000"})
        Hear(Reply(11, 0, Hex(pszPayload)));
    EXPECT_EQ(Tips(), (Texts{"12345 row 5: Hero", "12345 row 5: 某位侠士"}));
}

TEST_F(TaskReplies, ImpossibleNumbersChangeNoOtherTask)
{
    // The limit is given in seconds, so its value in milliseconds does not fit into 32 bits. The
    // last check expects it to stop at INT32_MAX instead of wrapping.
    world.AddTask(1, 5).SubmitsItself().Objective({2, 7, 5}).TimeLimit(INT32_MAX);
    world.AddTask(2).Objective({2, 7, 5});
    world.AddTask(3);
    Start({.blocks = {{2, 1, {2}}}});

    CBytes state = FullState({.blocks = {{1, 1, {INT32_MIN}, {INT32_MIN}}},
                              .entries = {{1, 5, -128, -128, Hex("ff*14")}, {1, 28}},
                              .counters = {{1, 1, INT32_MAX}},
                              .nPracticeRunsUsed = INT32_MIN});
    // Overwrites fields of the finished message in place with extreme values; 8 is added to each
    // offset to skip the header.
    state.At(8).U16(0xFFFF).At(8 + 838).I16(0x7FFF).At(8 + 1301).U8(255).At(8 + 2202).U8(127);
    state.At(8 + 2203 + 34).U8(255).At(8 + 2203 + 59).U8(255);
    Hear(state);
    // The same two bytes of a task's block, 34 and 59, are spoiled in both messages. The block
    // starts at 2203 in the full state and at 0 in an acceptance.
    Hear(Accepted({1}).At(8 + 34).U8(255).At(8 + 59).U8(255));
    // Index 0 is left out because it is the task's one valid objective.
    for (const int8_t nIndex : {-128, -1, 1, 127})
        Hear(Completed(1, nIndex, INT32_MAX));
    for (int nType = 0; nType < 256; ++nType)
        Hear(Reply(nType, INT32_MIN, nType == 6 ? CBytes() : Hex("80*200")));
    // Lets the stored values go through the ticks as well, where times are added up.
    Frames(20);

    EXPECT_EQ(States({2, 3}), (Ids{TASK_IN_PROGRESS, TASK_AVAILABLE}));
    EXPECT_EQ(book->GetObjectiveProgress(2, 0), 2);
    EXPECT_EQ(book->GetPracticeRunsLeft(), 0) << "a task that submits itself keeps no practice runs";
    EXPECT_EQ(book->FindTask(1)->GetTimeLimitMs(), INT32_MAX);
}

TEST_F(TaskReplies, AfterAnyRepliesEachStateListHoldsJustItsTasksInTheOrderOfEntering)
{
    AddMixedTasks(world);
    host.Start();
    CTaskMgr& mgr = CQuestBook::GetInstance()->TaskMgr();

    // A rule pairs a list of the manager with the condition for being in it, and keeps the ids
    // expected there in order. The states run from 1 for unavailable to 6 for failed.
    struct stRule {
        const TaskIds& (CTaskMgr::*pfnIds)() const;
        bool (*pfnHolds)(const ITask& task, int32_t nId, int32_t nState);
        Ids expected;
    } rules[] = {
        {&CTaskMgr::GetUnavailableIds, [](const ITask&, int32_t, int32_t n) { return n == 1; }},
        {&CTaskMgr::GetAvailableIds, [](const ITask&, int32_t, int32_t n) { return n == 2; }},
        {&CTaskMgr::GetActiveIds, [](const ITask&, int32_t, int32_t n) { return n == 3 || n == 4 || n == 6; }},
        {&CTaskMgr::GetAvailableAtNpcIds,
         [](const ITask&, int32_t nId, int32_t n) { return n == 2 && nId % 3 != 0 && nId % 4 != 0; }},
        {&CTaskMgr::GetTickingIds,
         [](const ITask&, int32_t nId, int32_t n) {
             // The reason to tick depends on the state: the time window before acceptance
             // (multiples of 7), the limit in progress (5), and self-submission once complete (8).
             // So task 35 ticks in states 1 to 3, and task 40 in 3 and 4.
             return n <= 4 && nId % (n <= 2 ? 7 : n == 3 ? 5 : 8) == 0;
         }},
        {&CTaskMgr::GetFinishedIds,
         [](const ITask& task, int32_t, int32_t n) { return n == 5 && !task.IsRepeatable(); }},
    };
    mgr.Listeners().state.Add([&](int32_t nId, int32_t, int32_t, int32_t) {
        const ITask& task = *book->FindTask(nId);
        for (stRule& rule : rules) {
            if (rule.pfnHolds(task, nId, task.GetState())) {
                // A task that changes state inside a list keeps its place: from in progress to
                // complete it stays where it entered the active list.
                if (std::ranges::count(rule.expected, nId) == 0)
                    rule.expected.push_back(nId);
            } else if (rule.pfnIds != &CTaskMgr::GetFinishedIds) {
                // An id that has entered the finished list stays in the model, whatever state
                // follows.
                std::erase(rule.expected, nId);
            }
        }
    });

    const CRecording::stPause pause;
    // The fixed seed gives the same run each time, so a step named in a failure can be reached
    // again.
    std::mt19937 random(2024);
    const auto below = [&](int32_t nLimit) { return static_cast<int32_t>(random() % nLimit); };
    for (int nStep = 0; nStep < 1500; ++nStep) {
        // Gives 0 to 41, so ids 0 and 41 have no task and test the unknown case.
        const int32_t nId = below(42);
        // The ranges reach past the rules on purpose: progress up to 6 for an objective of 5, and
        // up to 89 seconds for a limit of 60.
        const stBlock block{nId, static_cast<uint8_t>(below(5)), {below(7)}, {below(90)}, below(3)};
        // Built anew in each step to capture its id and block. Only the chosen entry is called, so
        // just its own random numbers are drawn.
        const std::function<CBytes()> replies[] = {
            [&] { return Accepted(block); },
            [&] { return Submitted(nId); },
            [&] { return Removed(nId); },
            [&] { return Progress(nId, 0, below(7)); },
            [&] { return Completed(nId); },
            [&] { return Failed(nId); },
            [&] { return FullState({.done = {below(200)}, .blocks = {block}, .bBorderOpen = true}); },
        };
        Hear(replies[below(std::size(replies))]());
        // Moves the server's clock by up to 3999 seconds, while the frame itself is short.
        host.serverClock.nSeconds += below(4000);
        host.Frame();
        // Each list is left unread for a while, so that its gaps pile up.
        const stRule& rule = rules[below(std::size(rules))];
        ASSERT_EQ((mgr.*rule.pfnIds)(), rule.expected) << "list " << &rule - rules << " at step " << nStep;
    }
}
