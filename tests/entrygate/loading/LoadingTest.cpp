/*
 * Drives the loading screen through EVC_LOGIN events and reads the outcome from what the host
 * drew, sent and posted. The fixture enters the world and ends the loading that is under way, so a
 * test starts with Begin and then reports totals and steps by stage. Progress is measured from the
 * width of the drawn bar. Time passes only through the milliseconds given to Frame and RunFor,
 * which lets the time limits be checked to the millisecond.
 */
#include "tests/entrygate/login/GateTest.h"

namespace {

class Loading : public CGateTest {
protected:
    // EV_LOADING_END comes before the records are cleared, because a Begin during a running
    // loading is ignored.
    Loading()
    {
        ReachWorld();
        host.Raise(EVC_LOGIN, EV_LOADING_END);
        host.actors.AddHero();
        ui.openWindows = {WINDOW_LOADING};
        CRecording::ClearAll();
    }

    void Begin(int32_t nMap = 0, bool bTimed = false, int32_t nGroup = 0)
    {
        host.Raise(EVC_LOGIN, EV_LOADING_BEGIN, nMap, bTimed, nGroup);
    }

    /// Of the 600 pixels of the bar that was drawn last.
    int32_t TakePercent()
    {
        // The clip's width is the progress: 300 pixels / 6 = 50 percent. Clearing the draws keeps
        // an old bar from being read again, and with no new one the result is 0.
        const auto clips = host.display.DrawsOf(stDrawCall::Kind::Clip);
        host.display.draws.clear();
        return clips.empty() ? 0 : clips.back().nWidth / 6;
    }

    int32_t Report(int32_t nStage, int32_t nTotal, int32_t nSteps)
    {
        host.Raise(EVC_LOGIN, EV_LOADING_TOTALS, nStage, nTotal);
        host.Raise(EVC_LOGIN, EV_LOADING_STEP, nStage, nSteps);
        return TakePercent();
    }

    int32_t DrawControl(int32_t nControl)
    {
        return ui.CallHook(HOOK_DRAW_CONTROL, nControl, stControlRecord{nControl});
    }
};

TEST_F(Loading, RunsThroughItsStagesIntoTheWorld)
{
    Begin();
    EXPECT_EQ(host.TakeEvents(), Texts{"send 3:5(0, 50332672, 2)"});
    EXPECT_FALSE(ui.bInputEnabled);
    // A braced list is evaluated from left to right, so these reports reach the screen in the
    // order written. Raising the total of stage 3 from 4 to 400 leaves the bar at 60 instead of
    // pulling it back.
    EXPECT_EQ((Ids{Report(1, 10, 0), Report(2, 5, 5), Report(3, 4, 1), Report(3, 400, 1), Report(3, 4, 2)}),
              (Ids{3, 50, 60, 60, 90}));

    // The screen ends on the next frame, not inside the event that brought the last step. That
    // frame swaps the panels, sends message 82, frees the images and gives input back.
    host.Frame();
    EXPECT_EQ(host.streamer.nRounds, 15);
    EXPECT_EQ(host.imageLib.calls, Texts{"FlushPending"});
    EXPECT_EQ(ui.panels, (Texts{"loading", "gameui"}));
    EXPECT_EQ(host.net.LastBody(82, 8), Hex("01000000 00000000"));
    EXPECT_EQ(host.TakeEvents(), (Texts{"post 3500:6", "post 3:5(0, 50332672, 1)"}));
    EXPECT_TRUE(ui.bInputEnabled && host.display.LiveImages().empty());

    host.Raise(EVC_LOGIN, EV_LOGIN_STATE, 3);
    EXPECT_EQ(host.TakeEvents(EVC_LOGIN).back(), "send owner 2200:8(1, 9)") << "the resources are loaded once";
    EXPECT_EQ(Report(2, 1, 1), 83) << "50 of 60";
}

TEST_F(Loading, DrawsEachPictureInItsPlace)
{
    Begin(5);
    host.display.draws.clear();
    host.Raise(EVC_LOGIN, EV_LOADING_TOTALS, 1, 1);
    host.Raise(EVC_LOGIN, EV_LOADING_TOTALS, 2, 4);
    // Totals may draw as well, so the record is emptied again and holds just what the single step
    // draws.
    host.display.draws.clear();
    host.Raise(EVC_LOGIN, EV_LOADING_STEP, 2, 1);
    Texts draws;
    for (const stDrawCall& draw : host.display.draws)
        draws.push_back(Format("%d,%d %d %s", draw.x, draw.y, draw.nWidth, draw.text.c_str()));
    // Step 1 of 4 shows a quarter of the 600-pixel bar, hence the width of 150 in front of the
    // fill picture, which is itself 556 wide.
    EXPECT_EQ(draws,
              (Texts{"0,0 1024 ", "0,0 1024 res\\loading\\default_1024x768.jpg", "162,598 700 res\\loading\\frame.tga",
                     "162,598 700 组队打怪可以获得更多经验", "212,623 600 res\\loading\\bar.tga", "234,641 150 ",
                     "234,641 556 res\\loading\\fill.tga", "0,0 0 "}));
    EXPECT_EQ(host.display.nOpenScenes, 0);
    EXPECT_EQ(Lua("lua_GetLoadingTip()"), "'组队打怪可以获得更多经验'");
}

TEST_F(Loading, ChoosesTheBackground)
{
    // Returns the file that was requested last. The second Begin would bring another map if it
    // were not ignored, and substr(12) drops the 12 characters of "res\loading\".
    const auto background = [&](int32_t nMap, int32_t nGroup) {
        Begin(nMap, false, nGroup);
        Begin(77); // ignored
        host.Raise(EVC_LOGIN, EV_LOADING_END);
        return host.display.imageRequests.Take().back().substr(12);
    };
    host.files.packaged = {"res\\loading\\map1.jpg", "res\\loading\\map9999997.jpg", "res\\loading\\zone2.jpg"};
    host.device.nMode = DISPLAY_MODE_1024x576;
    EXPECT_EQ(background(902, 0), "map1.jpg");
    EXPECT_EQ(background(9989, 991), "map9999997.jpg");
    // Numbers at the upper limit of int32_t match no packaged picture and fall back to the default
    // for the display mode.
    EXPECT_EQ(background(INT32_MAX, INT32_MAX), "default_1024x576.jpg");
    Mgr().SetPendingZone(2);
    // The pending zone takes precedence over the map once and is then used up, as the next call
    // shows.
    EXPECT_EQ(background(902, 0), "zone2.jpg");
    EXPECT_EQ(background(902, 0), "map1.jpg");
}

TEST_F(Loading, WildNumbersOnlyFillTheBar)
{
    Begin();
    // An unknown stage (5 or -1) and a negative total leave the bar at 0. Adding INT32_MAX steps
    // twice must neither overflow nor move it past 100.
    EXPECT_EQ(
        (Ids{Report(5, 1, 1), Report(-1, 1, 1), Report(1, -1, 5), Report(1, 1, INT32_MAX), Report(1, 1, INT32_MAX)}),
        (Ids{0, 0, 0, 100, 100}));
    host.Frame();
    EXPECT_TRUE(ui.bInputEnabled && host.display.LiveImages().empty());
}

TEST_F(Loading, ATimedScreenLastsThreeSeconds)
{
    ui.openWindows.insert(WINDOW_LOADING_OVERLAY);
    host.actors.nPreviousMapId = 5;
    host.actors.nMapId = 10005;
    Begin(5, true, 1);
    // After 2000 of 3000 ms the bar stands at 66, rounded down. The first drawing still shows 0.
    for (const int32_t nPercent : {0, 66}) {
        host.Frame(1000);
        EXPECT_EQ(DrawControl(26), 1);
        EXPECT_EQ(TakePercent(), nPercent);
    }
    // At 2999 ms nothing has been sent, and one more millisecond completes the loading with
    // message 82.
    host.Frame(999);
    EXPECT_EQ(host.net.SentIds(), Ids{});
    host.Frame(1);
    EXPECT_EQ(host.net.SentIds(), Ids{82});
    EXPECT_EQ(ui.TakeEvents(),
              (Texts{"OnGotoLoading(1)", "OnGotoLoading(0)", "OnGotoLoading(0)", "OnEnterMap(5, 10005)"}));

    // Under the name of the role selection the same timed screen runs out without sending a second
    // 82.
    host.SetStateName(STATE_ROLE_SELECTION);
    Begin(5, true);
    host.RunFor(4000);
    EXPECT_EQ(host.net.SentIds(), Ids{82});
}

TEST_F(Loading, WarnsOfAMinuteInVain)
{
    host.Frame(59999);
    EXPECT_EQ(TakeBoxes(), Texts{});
    host.Frame(1);
    EXPECT_EQ(TakeBoxes(), Texts{"0 载入时间过长，请检查网络后重新登录"});

    // With the loading window closed and a zone pending, the reply to message 4 starts a different
    // wait. It reports once within the next two minutes and gives input back.
    ui.openWindows.clear();
    ui.bInputEnabled = false;
    Mgr().SetPendingZone(3);
    host.Deliver(4, CodeReply(0));
    host.Frame(59999);
    EXPECT_EQ(TakeBoxes(), Texts{});
    host.RunFor(120000, 1000);
    EXPECT_EQ(TakeBoxes(), Texts{"0 切换分区超时，请重新登录"});
    EXPECT_TRUE(ui.bInputEnabled);
}

TEST_F(Loading, FadesTheWholeScreen)
{
    const auto colours = [&](int32_t nMode) {
        FindModule<ILoadingMgr>(host.GetModuleMgr())->SetScreenFade(nMode, 0xAA123456, 1000);
        std::vector<uint32_t> drawn;
        // The times add up to 0, 4, 500, 999 and 1000 ms of a fade of 1000 ms. The last frame
        // draws nothing, so five frames give four colours.
        for (const int32_t nElapsedMs : {0, 4, 496, 499, 1}) {
            host.Frame(nElapsedMs);
            DrawControl(35);
            for (const stDrawCall& fill : host.display.draws) {
                EXPECT_EQ((Ids{fill.nWidth, fill.nHeight}), (Ids{1024, 768}));
                drawn.push_back(fill.dwColour);
            }
        }
        return drawn;
    };
    // The alpha byte 0xAA is replaced by the fade's own: 4 ms give 0x01 and 500 ms give 0x80. Mode
    // 1 runs the other way, except that its first frame is also 0x00, and mode 2 draws nothing.
    EXPECT_EQ(colours(0), (std::vector<uint32_t>{0x00123456, 0x01123456, 0x80123456, 0xFF123456}));
    EXPECT_EQ(colours(1), (std::vector<uint32_t>{0x00123456, 0xFF123456, 0x80123456, 0x01123456}));
    EXPECT_TRUE(colours(2).empty());
}

} // namespace
