#include "bench/support/Bench.h"
#include "standin/world/LoginWorld.h"
#include "standin/world/TaskReplies.h"
#include "standin/world/TaskWorld.h"
#include "standin/world/Tips.h"
#include "standin/world/WholeGame.h"

#include "modules/IQuestBook.h"

namespace {

constexpr int32_t ACTIVE_TASKS = 20;

struct IEmpty : IModule, IEventListener, IUpdateAble {};

struct stEmptyModule : TModule<stEmptyModule, IEmpty> {
    static EventMap GetClassEventMap() { return {}; }
    int32_t Update(int32_t) override { return 0; }
};

/// The frames take no time, so that no timer comes due.
stCost MeasureFrame(std::string label, CHost& host)
{
    host.RunFor(1000);
    const CRecording::stPause pause;
    return Measure(std::move(label), [&] { host.Frame(0); });
}

stCost EmptyFrame()
{
    CHost host;
    for (const stCatalogueRow& row : MODULE_CATALOGUE)
        host.Install(CreateModule<stEmptyModule>, row.pszName);
    host.Start(STATE_GAME);
    return MeasureFrame("as many empty modules", host);
}

stCost IdleFrame(int32_t nTasks)
{
    CHost host;
    InstallLoginWorld(host);
    AddSampleTips(host);
    host.actors.AddHero("Hero", 10);
    CTaskWorld world(host);
    taskreply::stState state;
    for (int32_t nId = 1; nId <= nTasks; ++nId) {
        CTaskRow row = world.AddTask(nId).Npcs(nId, nId).Objective({2, 7, 5});
        if (nId <= ACTIVE_TASKS) {
            row.TimeLimit(3600);
            state.blocks.push_back({nId, 1, {2}, {0}});
        }
    }
    InstallAllModules(host);
    host.Start(STATE_GAME);
    host.Deliver(MSG_ENTER_WORLD, EnterWorldReply());
    host.Deliver(MSG_TASK, taskreply::FullState(state));
    Expect(static_cast<IQuestBook*>(host.GetModule("QuestBook"))->GetActiveTaskCount() == ACTIVE_TASKS,
           "20 tasks are active");
    return MeasureFrame(Format("the idle frame with %d tasks", nTasks), host);
}

} // namespace

BENCHMARK(IdleFrameOfTheGame)
{
    const stCost empty = EmptyFrame();
    const stCost few = IdleFrame(400);
    const stCost many = IdleFrame(6400);
    ExpectNoAllocation(many);
    ExpectAtMost(many, 50, empty);
    ExpectAtMost(many, 1.5, few);
}
