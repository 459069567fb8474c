#include "bench/support/Bench.h"
#include "questbook/QuestBook.h"
#include "questbook/texts/TaskResMgr.h"
#include "standin/world/TaskReplies.h"
#include "standin/world/TaskWorld.h"

#include <chrono>

DECLARE_MODULE_FACTORY(CreateQuestBook);

namespace {

constexpr int32_t ACTIVE_TASKS = 20;
constexpr int32_t TASKS_PER_NPC = 8;

/// The first 20 tasks are running and every fourth of the others is done. Half of the rest need level 20.
struct stTaskGame {
    CRecording::stPause pause;
    CHost host;
    CTaskWorld world{host};
    stActor& hero = host.actors.AddHero("Hero", 10);
    CQuestBook* pBook = host.Create<CQuestBook>(CreateQuestBook, "QuestBook");
    int32_t nTasks;
    CBytes fullState;

    explicit stTaskGame(int32_t nTaskCount) : nTasks(nTaskCount)
    {
        taskreply::stState state;
        for (int32_t nId = 0; nId < nTasks; ++nId) {
            CTaskRow row = world.AddTask(nId).Npcs(1 + nId / TASKS_PER_NPC, 1 + nId / TASKS_PER_NPC);
            row.Objective({2, 7, 5, 0, "", "8;9"}).NeedsLevel(nId % 2 ? 20 : 1).After(std::to_string(nId / 4 * 4));
            if (nId < ACTIVE_TASKS) {
                row.TimeLimit(3600);
                state.blocks.push_back({nId, 1, {2}, {0}});
            } else if (nId % 4 == 0) {
                state.done.push_back(nId);
            }
        }
        fullState = taskreply::FullState(state);
        Restart();
        ApplyFullState();
    }

    /// Every NPC has been seen, so its mark follows its tasks.
    void Restart()
    {
        host.Stop();
        host.Start();
        for (int32_t nNpcId = 1; nNpcId <= nTasks / TASKS_PER_NPC; ++nNpcId)
            pBook->GetNpcMarkState(nNpcId);
    }

    void ApplyFullState() { host.DeliverInPlace(MSG_TASK, fullState.data()); }

    void ToggleLevel()
    {
        int32_t& nLevel = hero.attributes[ATTR_LEVEL];
        nLevel = 30 - nLevel;
        host.Raise(EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED, nLevel, 0, 30 - nLevel);
    }
};

stCost PerTask(const char* pszWhat, int32_t nTasks, double dNanoseconds)
{
    stCost cost{Format("%s, each of %d tasks", pszWhat, nTasks), dNanoseconds / nTasks, 0};
    std::printf("        %-56s %12.1f ns\n", cost.label.c_str(), cost.dNanoseconds);
    return cost;
}

/// Only the first full state moves every task, so the module starts anew, off the clock, for each measurement.
stCost FullStateCost(int32_t nTasks)
{
    stTaskGame game(nTasks);
    auto fastest = std::chrono::nanoseconds::max();
    for (int i = 0; i < 15; ++i) {
        game.Restart();
        const auto start = std::chrono::steady_clock::now();
        game.ApplyFullState();
        fastest = std::min<std::chrono::nanoseconds>(fastest, std::chrono::steady_clock::now() - start);
    }
    Expect(game.pBook->GetActiveTaskCount() == ACTIVE_TASKS && game.pBook->GetTaskState(nTasks - 2) == TASK_AVAILABLE,
           "the state was applied");
    return PerTask("full state", nTasks, static_cast<double>(fastest.count()));
}

stCost LevelChangeCost(int32_t nTasks)
{
    stTaskGame game(nTasks);
    const stCost cost = Measure(Format("a level change among %d tasks", nTasks), [&] { game.ToggleLevel(); });
    const int32_t nStateBefore = game.pBook->GetTaskState(nTasks - 1);
    game.ToggleLevel();
    Expect(game.pBook->GetTaskState(nTasks - 1) != nStateBefore, "the level moves tasks");
    return PerTask("level change", nTasks, cost.dNanoseconds);
}

} // namespace

BENCHMARK(TaskFullState)
{
    const stCost few = FullStateCost(400);
    ExpectAtMost(FullStateCost(6400), 3, few);
}

BENCHMARK(TaskLevelChange)
{
    const stCost few = LevelChangeCost(400);
    ExpectAtMost(LevelChangeCost(6400), 3, few);
}

BENCHMARK(TaskQuietFrame)
{
    stTaskGame game(6400);
    const stCost frame = Measure("a frame with 20 timed tasks running", [&] { game.pBook->Update(CHost::FRAME_MS); });
    ExpectNoAllocation(frame);
    ExpectUnderMicroseconds(frame, 2);
}

/// An item that the table lacks is searched for in all of it, which shows whether its placeholder was worked out.
BENCHMARK(TaskTextExpansion)
{
    stTaskGame game(400);
    const auto expand = [&](const char* pszLabel, const char* pszText) {
        return Measure(pszLabel, [&] { KeepAlive(game.pBook->ResMgr().ExpandTaskText(pszText, 1)); });
    };
    const stCost withoutItems = expand("two placeholders, no item table", "{player}, bring me {count1} of them.");
    for (int32_t nId = 100; nId < 5100; ++nId)
        game.world.AddThing(nId, "Thing");
    game.Restart();
    const stCost withItems = expand("two placeholders, 5000 items", "{player}, bring me {count1} of them.");
    ExpectAtMost(withItems, 2, withoutItems);
    ExpectAtMost(withItems, 0.1, expand("a placeholder for unknown items", "{items1}"));
}
