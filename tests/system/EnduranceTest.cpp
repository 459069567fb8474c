#include "standin/world/InGameMessages.h"
#include "standin/world/TaskReplies.h"
#include "tests/system/SystemTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// What the modules hold on to. The heap is known under AddressSanitizer, and the threads on Linux.
struct stHeld {
    size_t nImages;
    size_t nEffects;
    size_t nItems;
    size_t nFunctions;
    size_t nHooks;
    // This and the heap size stay zero where they are not measured, so both snapshots agree and
    // the comparison still passes.
    size_t nThreads = 0;
    size_t nHeapBytes = 0;

    // Leaves out the heap size, since these counts must match exactly while the heap is allowed
    // some slack.
    std::string Counts() const
    {
        return Format("%zu images, %zu effects, %zu items, %zu functions, %zu hooks, %zu threads", nImages, nEffects,
                      nItems, nFunctions, nHooks, nThreads);
    }
};

class Endurance : public CSystemTest {
protected:
    Endurance()
    {
        LayOutWorld(host);
        InstallAllModules(host);
        // Hooked up before Start, so that time passing in the host from then on also moves the
        // fake clock.
        host.onTimePassed = [this](int32_t nElapsedMs) { clock.Advance(nElapsedMs); };
        host.serverClock.SetLocalTime(2024, 6, 10);
        host.Start(STATE_ROLE_SELECTION);
    }

    void GoTo(const char* pszStage)
    {
        host.SwitchState(pszStage);
        host.RunFor(40);
    }

    /// Enters the world and sets going whatever holds an image, an effect or an item.
    void EnterAndPlay()
    {
        GoTo(STATE_GAME);
        host.Deliver(MSG_ENTER_WORLD, EnterWorldReply());
        host.Raise(EVC_ACTOR, EV_ACTOR_HERO_READY);
        host.Deliver(MSG_TASK, taskreply::FullState({.blocks = {{CTaskWorld::HERB_TASK, 2, {2}}}}));
        host.Deliver(MSG_CHANGE_MAP, ingame::ChangeMap(1, 5, 100, 100));
        host.Deliver(MSG_QUESTION, ingame::PictureQuestion(60, "picture"));
        host.Deliver(MSG_NOTICE, NoticeBody(30002, "10"));
        EXPECT_EQ(host.script.Eval("LotteryDraw_Init() LotteryDraw_StartTurn(false) lua_OpenRoyalRewardDlg(1)"), "");
        auto* pTips = FindModule<IHintCenter>(static_cast<IKernel*>(&host));
        pTips->AddShowOff(7, "banner", 5);
        pTips->ShowScreenMask(0);
        host.RunFor(200);
    }

    // Not a plain read: it clears recordings, boxes and dropped icons first, so that they don't
    // count towards the snapshot.
    stHeld Held()
    {
        CRecording::ClearAll();
        host.ui.CloseAllBoxes();
        host.items.DropIcons();
        stHeld held{host.display.LiveImages().size(), host.effects.Held().size(),
                    static_cast<size_t>(host.items.LooseItemCount()), host.ui.functions.size(), host.ui.hooks.size()};
#ifdef __linux__
        // The directory has one entry per thread of the process, and the empty braces make the end
        // iterator.
        held.nThreads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
#endif
#ifdef __SANITIZE_ADDRESS__
        // Lua garbage not yet collected would otherwise be counted as heap growth.
        host.script.RunText("collectgarbage()");
        held.nHeapBytes = __sanitizer_get_current_allocated_bytes();
#endif
        return held;
    }

    static void ExpectNoGrowth(const stHeld& before, const stHeld& after)
    {
        constexpr size_t CONTAINERS_SLACK = 2048;
        EXPECT_EQ(after.Counts(), before.Counts());
        // The heap may shrink freely. Over 100 visits, a steady loss of 21 bytes each adds up to
        // 2100 and fails, while 20 bytes each gives 2000 and passes.
        EXPECT_LE(after.nHeapBytes, before.nHeapBytes + CONTAINERS_SLACK);
    }

    CHost host;
};

TEST_F(Endurance, AHundredVisitsToTheWorldLeaveNothingBehind)
{
    const auto visit = [&](int nTimes) {
        for (int i = 0; i < nTimes; ++i) {
            EnterAndPlay();
            // Shows that the visit really set effects going; otherwise the test could pass by
            // doing nothing.
            EXPECT_FALSE(host.effects.Held().empty());
            GoTo(STATE_ROLE_SELECTION);
            host.effects.ForgetEnded();
            host.ui.CloseAllBoxes();
            CRecording::ClearAll();
        }
        return Held();
    };
    const stHeld before = visit(3);
    ExpectNoGrowth(before, visit(100));

    host.Unload();
    const stHeld last = Held();
    // Threads are left out of the sum because the test's own thread is still running.
    EXPECT_EQ(last.nImages + last.nEffects + last.nItems + last.nFunctions + last.nHooks, 0u) << last.Counts();
}

TEST_F(Endurance, ADayInTheWorldLeavesNothingBehind)
{
    int nRollovers = 0;
    host.dispatcher.Watch(EVC_TASK, EV_TASK_DAILY_RESET, [&](const stEvent&) { ++nRollovers; });
    CTaskWorld(host).AddTask(900, 5); // the daily reset is announced for the practice task
    const auto play = [&](int32_t nHours) {
        for (int32_t nSecond = 0; nSecond < nHours * 3600; ++nSecond) {
            // Stepped by hand to match the 1000 ms frame, so one pass is one second.
            ++host.serverClock.nSeconds;
            host.Frame(1000);
            // True at second 0 and then once a minute, so 60 times in each hour played.
            if (nSecond % 60 == 0) {
                host.Deliver(MSG_KEEP_ALIVE, CBytes().I32(0));
                host.Deliver(MSG_NOTICE, NoticeBody(21801, "7001"));
                CRecording::ClearAll();
            }
        }
        return Held();
    };
    EnterAndPlay();
    const stHeld before = play(1);
    ExpectNoGrowth(before, play(24));
    // The count spans both calls to play, 25 hours in all.
    EXPECT_EQ(nRollovers, 1);
}

} // namespace
