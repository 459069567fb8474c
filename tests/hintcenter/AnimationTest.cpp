/*
 * Follows tips, marquee, bottom bar, window title, banner, mask and help picture through time and
 * checks where and how strongly they appear. Show or a call on tips starts one, OnScreenAfter and
 * RunFor let time pass, and the texts then on screen are compared as text, position and opacity.
 * Waits add up within a test, so changing one moves all the later checks.
 */
#include "tests/hintcenter/HintTest.h"

namespace {

using Animation = CHintTest;

TEST_F(Animation, AMainTipFadesInAndOutInsideItsOutline)
{
    Show(2, "ab[c=5]cd");
    // Fading in takes 500 ms: 255 * 200 / 500 = 102. The fade-out fills the last 500 of the 5000
    // ms, so at 4900 it is 255 * 100 / 500 = 51.
    EXPECT_EQ(OnScreenAfter(200), (Texts{"ab 496,187 102", "cd 512,187 102"}));
    const auto draws = host.display.DrawsOf(stDrawCall::Kind::Text);
    // Each of the two pieces is drawn five times. The first draw is black and one pixel to the
    // right, and the last has the text's own colour, with the opacity 0x66 = 102.
    ASSERT_EQ(draws.size(), 10u);
    EXPECT_EQ(Format("%d,%d %08X %08X", draws[0].x, draws[0].y, draws[0].dwColour, draws[9].dwColour),
              "497,187 10000000 66F8E50F");

    EXPECT_EQ(OnScreenAfter(4300).at(0), "ab 496,187 255");
    EXPECT_EQ(OnScreenAfter(400).at(0), "ab 496,187 51");
    EXPECT_EQ(OnScreenAfter(120), Texts{});
}

TEST_F(Animation, MainTipsSlideUpWhenTheTopOneEnds)
{
    Show(2, "aa");
    host.RunFor(2000);
    Show(2, "bb");
    Show(2, "cc");
    // Slots are 25 pixels apart and a slide takes 500 ms. The first tip ended 200 ms ago, so both
    // have moved by 25 * 200 / 500 = 10, from 212 to 202 and from 237 to 227.
    EXPECT_EQ(OnScreenAfter(3000 + 200), (Texts{"bb 504,202 255", "cc 504,227 255"}));
    EXPECT_EQ(OnScreenAfter(1000), (Texts{"bb 504,187 255", "cc 504,212 255"}));

    // The third has slid; when it is moved into a freed slot, that must not count again.
    Show(2, "dd");
    // The fourth tip, so the oldest, bb, ends early, and the others take their new slots without a
    // slide.
    Show(2, "ee");
    EXPECT_EQ(OnScreenAfter(40), (Texts{"cc 504,187 255", "dd 504,212 10", "ee 504,237 10"}));
}

TEST_F(Animation, AFourthTipEndsTheOldestThatIsNoCountdown)
{
    Show(2, "[t=30][/t]");
    Show(2, "bb");
    Show(2, "cc");
    host.RunFor(1000);
    Show(2, "dd");
    // The countdown is the oldest but stays, so bb makes room instead. After 1520 ms there are
    // 28.48 seconds left, shown as 28.
    EXPECT_EQ(OnScreenAfter(520), (Texts{"28 504,187 255", "cc 504,212 255", "dd 504,237 255"}));
    EXPECT_EQ(OnScreenAfter(28000), Texts{"0 512,187 244"});
    EXPECT_EQ(OnScreenAfter(500), Texts{});

    Show(2, "[t=1][/t]");
    // A countdown of one second stays at 0 for the usual five seconds.
    EXPECT_EQ(OnScreenAfter(4500), Texts{"0 512,187 255"});
}

TEST_F(Animation, ABurstOfGainsHasFiveSlotsForFiveSeconds)
{
    AddTip(host, {21801, 2, "[s=0]"});
    for (int i = 0; i < 6; ++i)
        tips.ShowTip(0, 21801, "%d", i);
    EXPECT_EQ(OnScreenAfter(20).size(), 5u);
    host.RunFor(6000);
    for (int i = 0; i < 5; ++i)
        Show(2, "x");
    // The gains are gone after six seconds, and ordinary tips have only three slots.
    EXPECT_EQ(OnScreenAfter(20).size(), 3u);
}

TEST_F(Animation, NothingFloatsOverTheLoadingScreenOrAChapter)
{
    Show(2, "aa");
    tips.HideRender();
    EXPECT_EQ(OnScreenAfter(20), Texts{});
    tips.ShowRender();
    ui.openWindows = {10};
    // Hiding leaves the tip itself alive, so it is back as soon as neither reason holds.
    EXPECT_EQ(OnScreenAfter(20), Texts{});
    ui.openWindows.clear();
    tips.HideFloatTips(2);
    EXPECT_EQ(OnScreenAfter(20).size(), 1u);
}

TEST_F(Animation, TheMarqueeRisesRestsAndThenLetsTheNextCross)
{
    Show(14, "rise");
    Show(15, "cross");
    EXPECT_EQ(OnScreenAfter(200), Texts{"rise 495,128 255"});
    EXPECT_EQ(Clip(), "183,107 657x27");
    EXPECT_EQ(OnScreenAfter(5000), Texts{"rise 495,114 255"});
    EXPECT_EQ(OnScreenAfter(600), Texts{"rise 495,99 255"});
    // The text enters at the right edge of the clip, 183 + 657 = 840, and moves 48 pixels a
    // second: 792 after one second and 173 after 13.9.
    EXPECT_EQ(OnScreenAfter(180 + 1000), Texts{"cross 792,112 255"});
    EXPECT_EQ(OnScreenAfter(12900), Texts{"cross 173,112 255"});
    host.Frame();
    EXPECT_TRUE(host.display.draws.empty());
}

TEST_F(Animation, TheBottomBarShowsOneTipAtATime)
{
    AddTip(host, {1, 11, "long", 5});
    tips.ShowTipCode(1);
    Show(11, "next");
    EXPECT_EQ(OnScreenAfter(520), Texts{"long 495,575 127"});
    EXPECT_EQ(Format("%d,%d %X", host.display.draws[0].x, host.display.draws[0].y, host.display.draws[0].dwColour),
              "198,568 99999999");
    EXPECT_EQ(OnScreenAfter(4500), Texts{"long 495,575 127"});
    // The second tip waits until the first has gone, so the two are never listed together.
    EXPECT_EQ(OnScreenAfter(520 + 3020), Texts{"next 495,575 127"});
    EXPECT_EQ(OnScreenAfter(500), Texts{});
}

TEST_F(Animation, ATitleTipPassesThroughTheWindowTitleInWholeCharacters)
{
    const auto titleAfter = [&](int32_t nMs) {
        host.RunFor(nMs);
        return desktop.titles.empty() ? "" : desktop.titles.back();
    };
    Show(4, "一二三四五");
    Show(4, "next");
    EXPECT_EQ(titleAfter(20 + 280), "");
    // The 21 spaces after the name are fixed. The other 68 shrink to none as the text moves left,
    // and at the edge a character disappears as a whole, never in part.
    EXPECT_EQ(titleAfter(20), "星谷传说" + std::string(21 + 68, ' ') + "一二");
    EXPECT_EQ(titleAfter(8700), "星谷传说" + std::string(21, ' ') + "二三四五");
    EXPECT_EQ(titleAfter(2100), "星谷传说");
    EXPECT_TRUE(titleAfter(1000).ends_with(" next"));
    // Stopping in the middle of a tip must give the window its plain title back.
    host.Stop();
    EXPECT_EQ(desktop.titles.back(), "星谷传说");
}

TEST_F(Animation, ABannerYieldsAfterItsTimeOnlyToAnother)
{
    CControl& content = ui.Control("UI.gameui.ShowOffBar.ViewRect.ShowOffContent");
    ui.Control("UI.gameui.ShowOffBar.ViewRect").Number(34) = 100;
    content.Number(36, 2) = 136;
    tips.AddShowOff(7, "first", 5);
    // An empty text is not queued, which leaves a count of 2.
    tips.AddShowOff(0, "", 5);
    tips.AddShowOff(0, "it's\n\x81\\", 5);
    // The text reaches the script as part of a call, so the quote, line break, backslash and the
    // byte 0x81 = 129 must survive it unchanged.
    Lua("function OnOpenShowOffBar(_, _, s) exact = s == 'it\\'s\\n\\129\\\\' end");
    EXPECT_EQ(Lua("lua_GetShowOffCount()"), "2");

    host.RunFor(1020);
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnOpenShowOffBar(1, 7, 'first')"});
    EXPECT_EQ(content.Number(34), 100 + 584 - 48);
    EXPECT_EQ(DrawItem(1900), 1);
    EXPECT_EQ(host.effects.Held(), (Texts{"TX10_7.eff", "TX60_7.eff"}));
    EXPECT_TRUE(host.effects.made[1].bStarted);
    EXPECT_EQ(host.effects.made[1].position, (stPoint{300, 60}));

    host.RunFor(3980 + 500);
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnOpenShowOffBar(0)"});
    // No other banner waits, so this one stays long past its 5 seconds and closes only on the
    // frame after these 15040 ms.
    host.RunFor(15040);
    EXPECT_EQ(ui.TakeEvents().size(), 1u);
    EXPECT_EQ(Lua("exact"), "true");
    EXPECT_EQ(host.effects.Held(), Texts{});
    host.Frame();
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnOpenShowOffBar(0)"});
}

TEST_F(Animation, OneMaskRunsAtATimeAndFitsTheWindow)
{
    host.playCore.windowSize = {1280, 576};
    for (const int32_t nVariant : {3, -1, 1, 0})
        tips.ShowScreenMask(nVariant);
    ASSERT_EQ(host.effects.made.size(), 1u);
    stEffect& mask = host.effects.made[0];
    // Width and height are scaled apart to fill the window, 1280 / 5 = 256 and 576 / 3 = 192,
    // around its centre.
    EXPECT_EQ(Format("%g %g %d,%d", mask.fScaleX, mask.fScaleY, mask.position.nX, mask.position.nY), "5 3 640,288");

    DrawItem(1229);
    // The argument tells whether a mask runs, not which one: variant 0 gives a 1 below as well.
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnScreenMaskEffect(1)"});
    mask.bFinished = true;
    // The end is noticed when the item is drawn, and only then can the next mask start.
    DrawItem(1229);
    tips.ShowScreenMask(0);
    host.Stop();
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnScreenMaskEffect(0)", "OnScreenMaskEffect(1)"}));
    EXPECT_EQ(host.effects.Held(), Texts{});
}

TEST_F(Animation, TheHelpPictureFollowsTheDisplayMode)
{
    for (const int32_t nMode : {0, 4, -1, 2}) {
        host.device.nMode = nMode;
        DrawControl(85);
    }
    // Just one of the four modes draws anything: a dark layer first, then the picture on top of
    // it.
    ASSERT_EQ(host.display.draws.size(), 2u);
    EXPECT_EQ(host.display.draws[0].dwColour, 0xCC000000);
    EXPECT_EQ(host.display.draws[1].text, "res\\uires\\help\\1280x800.gsa");
}

} // namespace
