#include "bench/support/Bench.h"
#include "kernel/Lua.h"
#include "kernel/ModuleFactory.h"
#include "standin/host/Host.h"
#include "standin/world/InGameMessages.h"

DECLARE_MODULE_FACTORY(CreatePlayCore);

namespace {

struct stWorld {
    stWorld()
    {
        host.actors.AddHero("Hero", 40).nHeadNumber = 3;
        host.mapNames.names[5] = "A vale with a rather long name";
        host.loginNet.nRoundTripMs = 80;
        pCore = host.Create<IPlayCore>(CreatePlayCore, "PlayCore");
        host.Start();
        host.Deliver(3, ingame::EnterWorld(0, 5));
        host.Deliver(113, CBytes().I32(60).I32(100));
        host.RunFor(6000);
    }

    /// The cost of evaluating an expression a hundred times in a script.
    stCost MeasureLua(const std::string& strExpression)
    {
        host.script.Eval("function measured() for i = 1, 100 do local _ = " + strExpression + " end end");
        lua_State* L = host.script.GetLuaState();
        return Measure("100 x " + strExpression, [&] { LuaCallGlobal(L, "measured", 0); });
    }

    const CRecording::stPause pause;
    CHost host;
    IPlayCore* pCore;
};

} // namespace

BENCHMARK(SimpleLuaQuery)
{
    stWorld world;
    world.host.ui.RegisterLuaFunction(
        "empty", [](lua_State*) { return 0; }, 0);
    Expect(world.host.script.Eval("lua_IsTaskLimit()") == "1", "the query answers");
    const stCost empty = world.MeasureLua("empty()");
    const stCost query = world.MeasureLua("lua_IsTaskLimit()");
    ExpectAtMost(query, 2, empty);
    ExpectNoAllocation(query);
}

BENCHMARK(ActorTableKeys)
{
    stWorld world;
    world.host.script.Eval("me = lua_GetActorTable()");
    Expect(world.host.script.Eval("me.name, me.TRANSFORMRESIST") == "'Hero', 0", "the table answers");
    const stCost first = world.MeasureLua("me.name");
    const stCost last = world.MeasureLua("me.TRANSFORMRESIST");
    ExpectAtMost(last, 2, first);
    ExpectAtMost(world.MeasureLua("me.DEFENCE"), 2, first);
    ExpectNoAllocation(last);
}

BENCHMARK(InGameFrame)
{
    stWorld world;
    // No time passes, or the millions of repetitions would make the timers fire.
    const stCost idle = Measure("a frame in which nothing happens", [&] { world.pCore->Update(0); });
    ExpectNoAllocation(idle);
    ExpectUnderMicroseconds(idle, 1);

    CControl control;
    ExpectNoAllocation(Measure("drawing every control of the head-up display", [&] {
        for (const CGameUI::stHook& hook : world.host.ui.hooks) {
            stControlRecord record{hook.nKey};
            if (hook.nKind == HOOK_DRAW_CONTROL)
                hook.pfnCallback(&record, &control);
        }
    }));
}
