/*
 * Calls the hooks behind the role screen's controls and checks what they leave in Lua, on the fake
 * display, in the fake figures and in the list of launched links. One control serves a whole test:
 * LoadSettings stores a Lua table in its user data, and later Draw and SavedSettings calls work
 * from that. Figures and highlights depend on the time that host.Frame adds, so the order of the
 * calls matters.
 */
#include "tests/entrygate/login/GateTest.h"

#include "kernel/Lua.h"
#include "kernel/Var.h"
#include "kernel/Wire.h"

namespace {

class RoleHooks : public CGateTest {
protected:
    RoleHooks()
    {
        ReachRoleScreen({{.name = "Ann", .items = {SAMPLE_SWORD, SAMPLE_WINGS}}});
        host.avatarFactory.actions[0].durations = {100, 100};
        host.avatarFactory.actions[12].durations = {50, 50, 50};
        // Left, top, width and height. A figure stands at the middle of the bottom edge: 100 + 120
        // / 2 = 160 and 200 + 300 = 500.
        control.rect = {100, 200, 120, 300};
    }

    void LoadSettings(const std::string& strTable, int32_t nControl = 0)
    {
        lua_State* L = host.script.GetLuaState();
        const CLuaStackGuard guard(L);
        Lua("settings = " + strTable);
        // The hook takes the table from the top of the Lua stack, so it must be pushed right
        // before the call.
        lua_getglobal(L, "settings");
        ui.CallHook(HOOK_VALUES_LOAD, nControl, stControlRecord{nControl}, &control);
    }

    std::string SavedSettings(int32_t nControl)
    {
        // The result 1 means that one value was left on the stack; lua_setglobal takes it off and
        // gives it a name that Lua can print.
        EXPECT_EQ(ui.CallHook(HOOK_VALUES_SAVE, nControl, stControlRecord{nControl}, &control), 1);
        lua_setglobal(host.script.GetLuaState(), "saved");
        return Lua("saved");
    }

    void Draw(int32_t nControl = 0) { ui.CallHook(HOOK_DRAW_CONTROL, nControl, stControlRecord{nControl}, &control); }

    Texts TakeImages()
    {
        Texts images;
        // Take empties the list, so a call sees just the images since the last one. Paths must
        // have at least 15 characters, or substr throws.
        for (const stDrawCall& draw : host.display.draws.Take())
            images.push_back(Format("%s %d,%d #%d", draw.text.substr(15).c_str(), draw.x, draw.y, draw.nFrame));
        return images;
    }

    CControl control;
};

TEST_F(RoleHooks, KeepsAControlsSettings)
{
    // Control 4 keeps four of the five values and drops nSex.
    LoadSettings("{nLook = 1, nLook2 = 2, nSpare = 3, nJob = 4, nSex = 5}", 4);
    EXPECT_EQ(BytesAt(control.GetUserData(16), 16), Hex("01000000 02000000 03000000 04000000"));
    EXPECT_EQ(SavedSettings(4), "{nJob=4, nLook=1, nLook2=2, nSpare=3}");

    CVarTable layout("layout");
    Lua("layout = {nMode = 2, nCostume = 1, nJob = 'x'}");
    layout.ReadGlobal(host.script);
    ui.CallHook(HOOK_VALUES_LAYOUT, 0, stLayoutValues{0, &layout}, &control);
    // An nJob that is no number becomes 0. The layout has neither nSex nor nLook2; their 3 and 4
    // are the last two numbers that control 4 left in the same user data.
    EXPECT_EQ(SavedSettings(0), "{nAnimate=0, nCostume=1, nJob=0, nLook=0, nLook2=4, nMode=2, nSex=3, nSpare=0}");

    host.SetStateName(STATE_GAME);
    EXPECT_EQ(ui.CallHook(HOOK_VALUES_SAVE, 0, stControlRecord{0}, &control), 0);
}

TEST_F(RoleHooks, AListedRoleShowsOffEveryFiveSeconds)
{
    LoadSettings("{nJob = 1, nSex = 2, nCostume = 1, nAnimate = 1}");
    // The times add up to 0, 149, 150, 250, 5000 and 5001. Action 12 lasts 3 * 50 ms, so 149 is
    // its frame 2 and 150 is already action 0, with two frames of 100 ms. At 5000 that has run for
    // 4850 ms, which is frame 0 again, and one millisecond later action 12 restarts.
    for (const int32_t nElapsedMs : {0, 149, 1, 100, 4750, 1}) {
        host.Frame(nElapsedMs);
        Draw();
    }
    const auto draw = [](int nAction, int nFrame) {
        return Format("Draw action %d frame %d at 160,500 turned 90", nAction, nFrame);
    };
    ASSERT_EQ(host.avatarFactory.made.size(), 1u);
    EXPECT_EQ(host.avatarFactory.made[0].calls,
              (Texts{"SetBody 2 1", "ShowShadow 0", "Dress 11010001 1 2 1", "Dress 14110000 1 2 0", draw(12, 0),
                     draw(12, 2), draw(0, 0), draw(0, 1), draw(0, 0), draw(12, 0)}));
    EXPECT_EQ(host.avatarFactory.made[0].nUpdatedMs, 5001);
}

TEST_F(RoleHooks, ANewRoleTurnsAsTheScriptSays)
{
    control.nIndex = 2;
    LoadSettings("{nMode = 2, nJob = 3, nSex = 1}");
    Lua("lua_SetRightPreviewAngle(45)");
    Draw();
    EXPECT_EQ(host.avatarFactory.made.at(0).calls.back(), "Draw action 1 frame 0 at 160,500 turned 45");
}

TEST_F(RoleHooks, DrawsNoFigureForWhatIsOutOfRange)
{
    // Each row breaks one limit: no second role is listed, a new role has no slot 3, and then come
    // a negative slot, job 4, sex 0 and animation 4.
    for (const auto& [nSlot, pszSettings] : {std::pair(1, "{nJob = 1, nSex = 1}"),
                                             {3, "{nMode = 2, nJob = 1, nSex = 1}"},
                                             {-1, "{nJob = 1, nSex = 1, nAnimate = 1}"},
                                             {0, "{nJob = 4, nSex = 1, nCostume = 1}"},
                                             {0, "{nJob = 1, nSex = 0, nAnimate = 1}"},
                                             {0, "{nJob = 1, nSex = 1, nAnimate = 4}"}}) {
        control.nIndex = nSlot;
        LoadSettings(pszSettings);
        Draw();
    }
    EXPECT_TRUE(host.avatarFactory.made.empty());
}

TEST_F(RoleHooks, EachOutfitHasItsOwnFigureUntilTheStageEnds)
{
    const int32_t anEquip[ROLE_EQUIP_SLOTS] = {SAMPLE_WINGS};
    const int32_t anValues[ROLE_EQUIP_SLOTS] = {9};
    const auto figures = [&] {
        // The three calls differ in the flag or the values, and each combination gets a figure of
        // its own. Asking again creates none, but entering a stage drops them, and since the
        // factory's list only grows, it then reaches 6.
        Mgr().GetRolePreview(1, 1, 1, 0, anEquip, false, nullptr);
        Mgr().GetRolePreview(1, 1, 1, 0, anEquip, true, nullptr);
        Mgr().GetRolePreview(1, 1, 1, 0, anEquip, true, anValues);
        return host.avatarFactory.made.size();
    };
    EXPECT_EQ(figures(), 3u);
    EXPECT_EQ(figures(), 3u);
    EXPECT_EQ(host.avatarFactory.made[2].calls.back(), "Dress 11180001 1 1 9");
    host.Raise(EVC_SYS, EV_SYS_STAGE_ENTER);
    EXPECT_EQ(figures(), 6u);
}

TEST_F(RoleHooks, ASlotsHighlightStepsAfter155Milliseconds)
{
    host.display.defaultShape.nFrames = 2;
    Draw(32);
    EXPECT_EQ(TakeImages(), (Texts{"left.tga 88,189 #0", "left_base.tga 114,382 #0"}));

    control.Number(UIP_HIGHLIGHTED) = 1;
    // After exactly 155 ms the old frame is still drawn; the last row adds no time and shows the
    // other one.
    for (const auto& [nElapsedMs, nFrame] : {std::pair(200, 1), {155, 1}, {0, 0}}) {
        host.Frame(nElapsedMs);
        Draw(33);
        EXPECT_EQ(TakeImages().at(0), Format("middle_lit.ani 70,190 #%d", nFrame));
    }
    EXPECT_EQ(host.display.LiveImages().size(), 4u);
    host.Stop();
    EXPECT_TRUE(host.display.LiveImages().empty());
}

TEST_F(RoleHooks, DrawsTheLooksOnOffer)
{
    Lua("lua_SetPreviewSex(2)");
    // The four indices together give one look with its frame and light. The picture lies 16 pixels
    // inside the item, at 10 + 16 and 20 + 16. INT32_MAX would overflow if it were raised by one
    // before the range check.
    for (const int32_t nIndex : {1, 2, -1, INT32_MAX})
        ui.CallHook(HOOK_DRAW_ITEM, 1027, stDrawItem{10, 20, 100, 50, 1027, nIndex, ITEM_STATE_SELECTED});
    EXPECT_EQ(TakeImages(), (Texts{"look23.tga 26,36 #0", "look_frame.tga 26,36 #0", "look_lit.ani 26,34 #0"}));
}

TEST_F(RoleHooks, LinksOpenOnlyWebAddresses)
{
    // A link counts only at the very start and with its closing bracket. "/<url=a>" is 8
    // characters long, and "`<>" is a link of 3 without text.
    for (const auto& [pszText, nLength] : {std::pair("/<url=a>rest", 8), {"`<>", 3}, {"/<open", 0}, {"x/<a>", 0}}) {
        stLinkParse element{pszText};
        ui.CallHook(HOOK_LINK_PARSE, 0, element);
        EXPECT_EQ(element.nLength, nLength) << pszText;
        EXPECT_EQ(element.bHasText, nLength > 4) << pszText;
    }
    // The scheme may be in capitals, but a program name, a file address and a web address under
    // another tag launch nothing.
    for (const char* pszLink :
         {"/<url=HTTPS://game.test/a?b=1>", "/<url=calc.exe>", "/<url=file:///c:/a.exe>", "/<npc=http://game.test>"}) {
        stLinkRecord link{.nClickKind = 1};
        CopyText(link.szLink, pszLink);
        ui.CallHook(HOOK_LINK_CLICK, 0, link);
    }
    EXPECT_EQ(launched, Texts{"HTTPS://game.test/a?b=1"});
}

} // namespace
