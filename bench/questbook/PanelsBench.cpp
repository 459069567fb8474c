#include "bench/support/Bench.h"
#include "standin/world/TaskReplies.h"
#include "standin/world/TaskWorld.h"

DECLARE_MODULE_FACTORY(CreateQuestBook);

namespace {

constexpr int32_t ACTIVE_TASKS = 20;

/// The last 20 tasks are in the log, every other one complete.
struct stPanelGame {
    CRecording::stPause pause;
    CHost host;

    explicit stPanelGame(int32_t nTasks)
    {
        CTaskWorld world(host);
        taskreply::stState state;
        for (int32_t nId = 1; nId <= nTasks; ++nId) {
            world.AddNpc(nId, "Npc");
            world.AddThing(nId, "Wolf");
            world.AddTask(nId).Npcs(nId, nId).Objective({2, nId, 5}).Reward(1, 0, 100);
            if (nId > nTasks - ACTIVE_TASKS)
                state.blocks.push_back({nId, static_cast<uint8_t>(1 + nId % 2), {2}});
        }
        host.actors.AddHero();
        host.Create(CreateQuestBook, "QuestBook");
        host.Start();
        host.Deliver(MSG_TASK, taskreply::FullState(state));
    }
};

stCost TraceListCost(int32_t nTasks)
{
    stPanelGame game(nTasks);
    Expect(game.host.script.Eval("(select(2, lua_GetTaskTraceList()))") == "41", "it has two lines for each task");
    return Measure(Format("the trace list of 20 tasks among %d", nTasks),
                   [&] { game.host.script.RunText("lua_GetTaskTraceList()"); });
}

} // namespace

BENCHMARK(TaskTraceList)
{
    const stCost few = TraceListCost(400);
    ExpectAtMost(TraceListCost(6400), 2, few);
}

BENCHMARK(TaskPanelDrawing)
{
    stPanelGame game(400);
    game.host.script.RunText("lua_RebuildTaskList() lua_SelectTaskLine(0, 3)");
    const stCost cost = Measure("drawing the log's 23 lines and its empty icons", [&] {
        for (int32_t nIndex = 0; nIndex < ACTIVE_TASKS + 3; ++nIndex) {
            for (const int32_t nControl : {1006, 14})
                game.host.ui.CallHook(HOOK_DRAW_ITEM, nControl, stDrawItem{0, 0, 188, 20, nControl, nIndex});
        }
    });
    ExpectNoAllocation(cost);
}
