/*
 * Plays the lottery wheel from outside: Lua calls start and stop it, frames and the draw hook move
 * it, and delivered replies decide the slot. StopAfter brings the wheel to the point where it
 * waits for an answer; a test then delivers a reply and spins on to the result. The outcome is
 * read from the recorded images, tips, messages and effects. The last test works without the
 * fixture, because it releases the module by hand.
 */
#include "standin/world/ActivityWorld.h"
#include "tests/questbook/PanelTest.h"

DECLARE_MODULE_FACTORY(CreateTurnplateLottery);

using namespace activityworld;

class Lottery : public CPanelTest {
protected:
    Lottery()
    {
        AddRoulette(host);
        host.Create(CreateTurnplateLottery, "TurnplateLottery");
        control.rect = {100, 200, 300, 300};
        Start();
        Lua("LotteryDraw_Init()");
    }

    void Spin(int32_t nMs, int32_t nFrameMs = 20)
    {
        // The last frame is cut to what is left: 333 ms make 16 frames of 20 ms and one of 13, and
        // 0 ms make none. The hook follows each frame because the tests read the images that it
        // draws.
        for (int32_t nLeft = nMs; nLeft > 0; nLeft -= nFrameMs) {
            host.Frame(std::min(nLeft, nFrameMs));
            ui.CallHook(HOOK_DRAW_CONTROL, 118, stControlRecord{118}, &control);
        }
    }

    void StopAfter(int32_t nMs, bool bFiveDraw = false)
    {
        Lua(bFiveDraw ? "LotteryDraw_StartTurn(true)" : "LotteryDraw_StartTurn(false)");
        Spin(nMs);
        Lua("LotteryDraw_StopTurn()");
        Spin(1020);
    }

    int32_t PointerFrame() { return host.display.draws.at(1).nFrame; }
    /// The pointer passes a position every second frame.
    std::string PrizeUnderPointer() { return Lua(Format("LotteryDraw_GetObjTip(%d)", PointerFrame() / 2 + 1)); }
};

TEST_F(Lottery, OpensOnItsOwnFeatureAndLearnsTheDrawsLeft)
{
    EXPECT_EQ(host.Raise(EVC_UI_COMMAND, EV_UI_OPEN_FEATURE, 157), 0);
    EXPECT_EQ(host.Raise(EVC_UI_COMMAND, EV_UI_OPEN_FEATURE, 158), 1);
    host.Deliver(MSG_ACTIVITY, Drawn(1, 0, 9));
    EXPECT_EQ(Sent(2), Texts{"112: 21 01"});
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnOpenTurnplateLotteryDlg()", "OnUpdateTurnplateLotteryNums()"}));
    EXPECT_EQ(Lua("LotteryDraw_UpdateNums(), LotteryDraw_GetEmptySlotNums()"), "9, 30");
}

TEST_F(Lottery, TheWheelGlidesToRestOnTheServersSlot)
{
    for (const int32_t nStopAfter : {0, 200, 333, 1042, 2987}) {
        for (uint8_t nSlot = 1; nSlot <= 12; ++nSlot) {
            SCOPED_TRACE(Format("slot %d after %d ms", nSlot, nStopAfter));
            Forget();
            StopAfter(nStopAfter);
            host.Deliver(MSG_ACTIVITY, Drawn(2, nSlot, 0));
            int32_t nLastFrame = PointerFrame();
            // The comma makes a frame run before the check. The loop ends on the first frame
            // without images, so nLastFrame is the last pointer seen before the result, and the
            // Spin below draws the wheel at rest.
            for (int i = 0; i < 120 && (Spin(20), !host.display.draws.empty()); ++i)
                nLastFrame = PointerFrame();
            Spin(20);
            ASSERT_EQ(ui.ArgumentsOf(UIE_OnResultTurnplateLottery).size(), 1u);
            EXPECT_EQ(Sent(2), Texts{"112: 21 02"});
            EXPECT_EQ(PrizeUnderPointer(), Format("'奖品%d'", nSlot));
            EXPECT_EQ(PointerFrame(), (nLastFrame + 1) % 24) << "it must not jump";
            EXPECT_EQ(host.display.draws.at(0).nFrame % 2, 0);
            EXPECT_EQ(host.effects.Find("TX60_14176.eff")->nDrawCount > 0, nSlot == 5);
        }
    }
}

TEST_F(Lottery, SlowsDownAfterAStopAndStopsByItselfAfterThirtySeconds)
{
    StopAfter(200);
    Spin(480);
    // The pointer has made 45 steps: a full round of 24 and 21 more, which is position 21 / 2 + 1
    // = 11. While the wheel turns, a tip is empty.
    EXPECT_EQ(PointerFrame(), 45 % 24);
    EXPECT_EQ(std::pair(host.display.draws.at(1).x, host.display.draws.at(1).y), std::pair(42, 142));
    EXPECT_EQ(Lua("LotteryDraw_GetObjTip(1)"), "''");

    Forget();
    Lua("LotteryDraw_StartTurn(true)");
    Spin(31000, 1000);
    EXPECT_EQ(Sent(2), Texts{});
    // The wheel stops by itself at 30 seconds and sends its request a second later, so 31000 ms
    // are still too early and one more is enough.
    Spin(1);
    EXPECT_EQ(Sent(2), Texts{"112: 21 03"});
    host.Deliver(MSG_ACTIVITY, Drawn(3, 6, 0));
    Spin(2500);
    EXPECT_EQ(host.effects.Find("TX60_14176.eff")->position, (stPoint{175, 378}));
}

TEST_F(Lottery, ARefusalOrAnImpossibleSlotStopsOnTheFirst)
{
    const std::pair<CBytes, Texts> CASES[] = {{Reply(33, Hex("02 05"), 24916), {"24916"}},
                                              {Reply(33, Hex("02 05"), 777), {"777"}},
                                              {Reply(40, {}, 24900), {"24900"}},
                                              {Drawn(2, 200, 0), {}}};
    for (const auto& [reply, tips] : CASES) {
        StopAfter(700);
        // This reply must pass unnoticed: the tips below hold just the number of the case.
        host.Deliver(MSG_ACTIVITY, Reply(40, {}, 777));
        host.Deliver(MSG_ACTIVITY, reply);
        Spin(2500);
        EXPECT_EQ(Tips(), tips);
        EXPECT_EQ(PrizeUnderPointer(), "'奖品1'");
        EXPECT_EQ(host.effects.Find("TX60_14176.eff")->nDrawCount, 0);
    }
}

TEST_F(Lottery, SpendsNoDrawWhileIdleOrWithoutFrames)
{
    Lua("LotteryDraw_StopTurn()");
    Spin(2000);
    host.display.shapes["res\\uires\\RewardDlg\\back.gsa"].nFrames = 0;
    Lua("LotteryDraw_Init()");
    EXPECT_EQ(Lua("LotteryDraw_GetObjTip(2)"), "'奖品2'");
    StopAfter(100);
    EXPECT_EQ(Sent(2), Texts{});
}

TEST_F(Lottery, AScriptMayCloseTheWindowOnTheResult)
{
    // Replaces the result handler with the call that closes the window, so the module is torn down
    // from within its own notification. A later init must work again.
    Lua("OnResultTurnplateLottery = LotteryDraw_Destroy");
    StopAfter(100);
    host.Deliver(MSG_ACTIVITY, Drawn(2, 3, 0));
    Spin(2500);
    EXPECT_EQ(host.effects.Held(), Texts{});
    Lua("LotteryDraw_Init()");
    host.Stop();
    EXPECT_EQ(host.effects.Held(), Texts{});
    EXPECT_TRUE(host.display.LiveImages().empty());
}

TEST(LotteryModule, GivesItsEffectsBackWhenReleasedWithoutAStop)
{
    CHost host;
    AddRoulette(host);
    IModule* pLottery = CreateTurnplateLottery(&host, nullptr, "TurnplateLottery");
    const stEvent START{.nClass = EVC_SYS, .nCode = EV_SYS_MODULES_READY};
    // The test raises the ready event itself, as the host did not create this module. Release then
    // comes without a shutdown, and the effect that the init took must still be given back.
    dynamic_cast<IEventListener&>(*pLottery).OnEvent(&START);
    host.script.Eval("LotteryDraw_Init()");
    EXPECT_EQ(host.effects.Held(), Texts{"TX60_14174.eff"});
    pLottery->Release();
    EXPECT_EQ(host.effects.Held(), Texts{});
}
