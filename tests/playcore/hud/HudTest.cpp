/*
 * Calls the drawing, tooltip and saved-value hooks of single interface controls and compares the
 * result with a text log of what reached the fake display. Draw takes a number that selects what
 * is painted, and Drawn gives the log of the latest drawing. The shared control lies at 10,20 and
 * is 100 wide and 50 high, which is where most of the expected positions come from. The credit
 * tests instead run whole frames and read the events that come out.
 */
#include "kernel/Lua.h"
#include "kernel/Var.h"
#include "playcore/hud/CreditRoll.h"
#include "tests/playcore/InGameTest.h"

namespace {

using Hud = CInGameTest;

TEST_F(Hud, TheHeroHeadNeedsAHeroWithAHead)
{
    // Without a head number nothing is drawn. Once it is 3, the expected place fits a 64 by 32
    // image centred in the control: 10 + (100 - 64) / 2 = 28 and 20 + (50 - 32) / 2 = 29.
    EXPECT_EQ(Draw(2), 0);
    EXPECT_EQ(Drawn(), Texts{});
    hero.nHeadNumber = 3;
    hero.bAlive = false;
    Draw(2);
    EXPECT_EQ(Drawn(), Texts{"icon/7/3* at 28,29"});
    hero.bHasAvatar = false;
    EXPECT_EQ(Draw(2) + Draw(17), 2);
}

TEST_F(Hud, EachKindOfActorHasItsIcons)
{
    stActor& target = host.actors.AddActor(2, ACTOR_NPC, "target");
    target.nTemplateId = 50;
    target.nHeadNumber = 4;
    // One chained assignment gives the actor status 11 and also makes it the current target. The
    // status has no effect until the disguise mask is set further down.
    target.statuses[11] = host.actors.nTargetId = 2;
    // Each row holds kind, object flag, the icon expected from Draw(13) and the one from Draw(84).
    // Monsters, pets and NPCs are looked up by template 50, while a player is looked up by head
    // number 4.
    const std::tuple<int32_t, bool, std::string, std::string> CASES[] = {
        {ACTOR_MONSTER, false, "icon/4/50", "icon/2/50"}, {ACTOR_PET, false, "icon/4/50", "icon/2/50"},
        {ACTOR_NPC, false, "icon/1/50", "icon/1/50"},     {ACTOR_NPC, true, "icon/6/50", "icon/6/50"},
        {ACTOR_PLAYER, false, "icon/8/4", "icon/9/4"},
    };
    for (const auto& [nKind, bObject, large, small] : CASES) {
        target.nKind = nKind;
        target.bObject = bObject;
        Draw(13);
        EXPECT_EQ(Drawn(), Texts{large + " at 20,25"});
        Draw(84);
        EXPECT_EQ(Drawn(), Texts{small + " at 10,20 x1.5625"});
    }
    // The loop leaves a player as the target, so its head 4 now gives way to the disguise icon 12.
    // Targeting the hero afterwards brings back icon set 7 with the new head 1.
    host.disguises.mask = 12;
    Draw(13);
    EXPECT_EQ(host.display.DrawnImages(), Texts{"icon#/6/12"});
    hero.nHeadNumber = host.actors.nTargetId = 1;
    Draw(13);
    EXPECT_EQ(host.display.DrawnImages(), Texts{"icon/7/1"});
}

TEST_F(Hud, APortraitIsFittedAndStandsInForAMissingHead)
{
    host.display.shapes = {{"face", {200, 200}}, {"empty", {0, 0}}};
    const ImagePtr pFace = MakeImage(&host.display, "face");
    const ImagePtr pEmpty = MakeImage(&host.display, "empty");
    hero.avatar.pPortrait = pEmpty.get();
    Draw(14);
    EXPECT_EQ(Drawn(), Texts{});

    // The target has head number 0, so its portrait is used instead. A 200 by 200 image shrinks by
    // 50 / 200 = 0.25 to fit the height, and centring gives x = 10 + (100 - 50) / 2 = 35.
    host.actors.AddActor(host.actors.nTargetId = 2, ACTOR_PLAYER, "player").avatar.pPortrait = pFace.get();
    Draw(13);
    // The second drawing repeats the fallback, yet a single log line is expected, so the error is
    // not written on every frame. The logged gid is 7 * 2^32 + 2, with the actor number 2 in its
    // low half.
    Draw(13);
    EXPECT_EQ(Drawn(), Texts{"face at 35,20 x0.25"});
    // The reduced scale must not remain on the image, because the portrait belongs to the actor
    // and is used again.
    EXPECT_EQ(host.display.LiveImages().rbegin()[1]->fScale, 1);
    EXPECT_EQ(host.log.lines.Take(), Texts{"4 .\\PlayCore(1768): 目标角色图标错误_绘制：gid=30064771074, head=0"});
}

TEST_F(Hud, ThePreviewBorrowsTheFigureAndPutsItBack)
{
    stActor& pet = host.actors.AddActor(2, ACTOR_PET, "pet");
    host.avatars.pCompanion = &pet;
    // These values differ from what the preview needs, so a figure that is not restored shows up
    // in the last check.
    hero.avatar.position = {500, 600};
    hero.avatar.fAngle = 15;
    hero.avatar.parts = {7};
    hero.avatar.nArmedAction = 4;
    hero.avatar.actions[4].durations = {100, 100};
    const auto drawAfter = [&](uint32_t nMs) {
        clock.Advance(nMs);
        EXPECT_EQ(Draw(3), 1);
        return hero.avatar.calls.Take().at(1);
    };
    EXPECT_EQ(drawAfter(0), "Draw action 4 frame 0 at 60,70 turned 90");
    // The first call sets the angle to 350 and the second adds 20, which wraps from 370 to 10.
    Lua("lua_TurnHeroPreview(0, 350) lua_TurnHeroPreview(1, 20)");
    EXPECT_EQ(drawAfter(100), "Draw action 4 frame 1 at 60,70 turned 10");
    EXPECT_EQ(drawAfter(150), "Draw action 4 frame 0 at 60,70 turned 10");
    // Frames last 100 ms each. Counting from the total of 449 ms would give four steps and frame
    // 0, but frame 1 is expected, because each of these later draws moves on by one frame.
    EXPECT_EQ(drawAfter(199), "Draw action 4 frame 1 at 60,70 turned 10");
    EXPECT_EQ(pet.position, (stPoint{33, 43}));
    EXPECT_TRUE(hero.avatar.position == (stPoint{500, 600}) && hero.avatar.fAngle == 15);
}

TEST_F(Hud, AnInspectedItemIsMarkedUnlessTheHeroWearsItToo)
{
    host.items.AddType(7, "helm").nGrade = 3;
    // The row puts condition 66 at byte 39 of item 7. That condition is what brings the star back
    // at the end, although the hero wears the same item by then.
    host.resources.tables[TABLE_ITEMS].AddRow(CBytes().I32(7).At(39).I32(66).PadTo(801));
    host.inspection.shown[control.nIndex = 2] = host.items.FindSpecimen(7);
    Draw(9);
    EXPECT_EQ(Drawn(), Texts{"icon/9/3* at 46,20"});
    host.items.Give(CONTAINER_WORN, 2, 7);
    Draw(9);
    EXPECT_EQ(Drawn(), Texts{"icon/9/3 at 46,20"});
    host.items.unmetConditions = {66};
    Draw(9);
    EXPECT_EQ(Drawn(), Texts{"icon/9/3* at 46,20"});
}

TEST_F(Hud, ThePlaceLineNamesTheMapOrTheTerritory)
{
    // The comma operator makes the drawing happen before its log is read.
    const auto line = [&] { return Draw(17), Drawn().at(0); };
    // The %s must come out unchanged, which shows that a map name is never used as a format
    // string.
    host.mapNames.names[5] = "Vale%s";
    host.Deliver(3, ingame::EnterWorld(0, 5));
    // Positions are divided by 100 and cut, so 1299 and 3400 read as 12,34.
    hero.position = {1299, 3400};
    EXPECT_EQ(line(), "text 'Vale%s (12,34)' at 8,21 ffffffff");
    hero.statuses[2] = 19;
    host.territoryWar.phase = 2;
    host.territory.owner = "Oak";
    EXPECT_EQ(line(), "text 'Vale%s' at 8,21 ff3db2ff");
    host.territoryWar.phase = 1;
    EXPECT_EQ(line(), "text 'Oak领地 (12,34)' at 8,21 ffd11717");
    host.territory.bFriendly = true;
    EXPECT_EQ(line(), "text 'Oak领地 (12,34)' at 8,21 ff71d117");
    // Four lines were drawn but the name was looked up once, so it is kept between draws.
    EXPECT_EQ(host.mapNames.nTimesAsked, 1);
}

TEST_F(Hud, TheBarsShowTheVolumes)
{
    // A volume is the percentage of the bar left unclipped: 40 gives 40 of 100 pixels. 2^31 does
    // not fit a signed 32-bit integer and must end as a full bar.
    Lua("lua_CfgMusic(1, 40) lua_CfgSoundEffects(1, 2^31)");
    Draw(55);
    EXPECT_EQ(Drawn(), (Texts{"clip 10,20 40x50", "res\\uires\\system\\volume_bar.png at 10,20", "unclip"}));
    Draw(56);
    EXPECT_EQ(Drawn().at(0), "clip 10,20 100x50");
}

TEST_F(Hud, TheNetworkTooltipColoursItsFigures)
{
    const auto tooltip = [&](int32_t nControl, int32_t nFrameRate, int32_t nRoundTrip) {
        host.device.nFrameRate = nFrameRate;
        host.loginNet.nRoundTripMs = nRoundTrip;
        stTooltip record{nControl};
        return ui.CallHook(HOOK_TOOLTIP, nControl, record) ? std::string(record.szText) : "none";
    };
    // Half the round trip is shown, so 500 ms reads as 250. A figure stands between a colour code
    // and /C00: /C3020/C00 is 20 in colour /C30. The calls sit on the limits where colours change,
    // such as 20 against 19 frames.
    EXPECT_EQ(tooltip(1002, 20, 500), "World Zone\n网络延迟：/C01250/C00毫秒\n画面帧数：/C3020/C00");
    EXPECT_EQ(tooltip(1002, 30, 200), "World Zone\n网络延迟：/C30100/C00毫秒\n画面帧数：/C1630/C00");
    EXPECT_EQ(tooltip(1003, 30, 200), "none");
    host.loginMgr.nAccountNumber = 42;
    EXPECT_EQ(tooltip(1002, 19, 199), "World Zone\n网络延迟：/C1699/C00毫秒\n画面帧数：/C0119/C00\n"
                                      "内网登录号：/C3442/C00(仅内网可见)\n协议号：1155(内)");
    host.loginMgr.serverTitle.assign(5000, 'x');
    // An overlong server title is cut to 255 characters instead of running past the record's text.
    EXPECT_EQ(tooltip(1002, 1, 1).size(), 255u);
}

TEST_F(Hud, APlainWindowKeepsTwoValues)
{
    lua_State* L = host.script.GetLuaState();
    const auto saved = [&] {
        if (ui.CallHook(HOOK_VALUES_SAVE, 0, stControlRecord{}, &control) == 0)
            return std::string("none");
        // The save hook leaves its table on the Lua stack, and setting the global takes it off
        // again.
        lua_setglobal(L, "saved");
        return Lua("saved");
    };
    EXPECT_EQ(saved(), "none");
    control.nControlId = 1;
    Lua("values = {bUserFlag = 5, nUserValue = 7} layout = {nUserValue = 9}");
    lua_getglobal(L, "values");
    ui.CallHook(HOOK_VALUES_LOAD, 0, stControlRecord{}, &control);
    lua_pop(L, 1);
    // The flag was loaded as 5 but comes back as 1, since only its truth is kept. The layout below
    // carries no flag, so it changes the number alone.
    EXPECT_EQ(saved(), "{bUserFlag=1, nUserValue=7}");

    CVarTable layout("layout");
    layout.ReadGlobal(host.script);
    ui.CallHook(HOOK_VALUES_LAYOUT, 0, stLayoutValues{0, &layout}, &control);
    EXPECT_EQ(saved(), "{bUserFlag=1, nUserValue=9}");
}

using Credits = CInGameTest;

TEST_F(Credits, AreAnnouncedOnTheTenthFrameAndRightAfterARestart)
{
    host.RunFor(9 * CHost::FRAME_MS);
    EXPECT_EQ(ui.TakeEvents(), Texts{});
    host.Frame();
    EXPECT_EQ(host.TakeEvents(), Texts{"post 2200:11"});
    host.RunFor(1000);
    Lua("lua_RestartCredits()");
    host.Frame();
    // One event stems from the tenth frame and one from the restart; the 1000 ms between them add
    // none.
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnOpenCredit(0)", "OnOpenCredit(0)"}));
}

TEST_F(Credits, TheFileHoldsLinesAndLayout)
{
    platform::MakeDirectories("res\\uires\\uifile");
    // Lines with an equals sign are settings and the rest are credits, including the blank one.
    // StartY shows that a number is read up to the first other character. The lower-case red=1
    // neither appears as a line nor changes the colour, which is 255.
    platform::WriteWholeFile("res\\uires\\uifile\\credit.txt", "StartY= 12px\r\n制作\r\nred=1\r\n\r\nSpeed=7\r\nlast");
    Restart();
    Lua("lua_RestartCredits()");
    const CCreditRoll& credits = *CCreditRoll::GetInstance();
    Texts lines;
    for (const CCreditRoll::stLine& line : credits.GetLines())
        lines.push_back(Format("%d %d %s", line.nNumber, line.bShown, line.strText.c_str()));
    EXPECT_EQ(lines, (Texts{"0 1 制作", "1 1 ", "2 1 last"}));
    EXPECT_EQ(credits.GetScroll().start, (stPoint{0, 12}));
    EXPECT_EQ(std::pair(credits.GetLayout().nRed, credits.GetLayout().nSpeed), std::pair(255, 7));
}

} // namespace
