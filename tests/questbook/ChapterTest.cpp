#include "tests/questbook/PanelTest.h"

using namespace taskreply;

class Chapters : public CPanelTest {
protected:
    Chapters()
    {
        world.AddTask(55);
        world.AddTask(276);
    }

    /// What the screen draws that long after the frame that starts its clock.
    const std::vector<stDrawCall>& DrawnAt(int32_t nMs)
    {
        host.Frame(0);
        host.Frame(nMs - std::exchange(m_nElapsedMs, nMs));
        ui.CallHook(HOOK_DRAW_CONTROL, 40, stControlRecord{40});
        return host.display.draws;
    }

private:
    int32_t m_nElapsedMs = 0;
};

TEST_F(Chapters, AnAcceptedTaskOpensItsChapterWhichFadesAndCloses)
{
    host.device.nMode = DISPLAY_MODE_1280x800;
    Start();
    Hear(Accepted({55}));
    EXPECT_EQ(book->GetUILogicFlags(), 1);
    host.Frame(9000); // the first frame does not count
    EXPECT_EQ(DrawnAt(2500).at(1).dwColour, 0xFFFFFFFF);
    EXPECT_EQ(Images(), (Texts{"back1280x800.gsa 0,0", "chapter2.gsa 608,334"}));
    EXPECT_EQ(DrawnAt(3750).at(1).dwColour, 0x7FFFFFFFu);
    EXPECT_TRUE(DrawnAt(5000).empty());
    EXPECT_EQ(book->GetUILogicFlags(), 0);
    EXPECT_EQ(host.hintCenter.calls, (Texts{"HideRender", "ShowRender"}));
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnCloseTaskChptrFinScr).size(), 1u);
    EXPECT_EQ(std::ranges::count(host.TakeEvents(EVC_TASK), "post 2900:12"), 1);
}

TEST_F(Chapters, ASubmittedTaskIsStamped)
{
    Start({.blocks = {{276, 2}}});
    Hear(Submitted(276));
    EXPECT_EQ(DrawnAt(624).size(), 2u);
    EXPECT_EQ(DrawnAt(625).at(2).fScale, 15);
    EXPECT_EQ(DrawnAt(936).at(2).fScale, 2);
    DrawnAt(1000);
    EXPECT_EQ(Images(), (Texts{"back1024x768.gsa 0,0", "chapter3.gsa 480,314", "stamp.gsa 400,470"}));
    const int32_t nFirstSway = DrawnAt(1199).at(0).x;
    const int32_t nSecondSway = DrawnAt(1319).at(0).x;
    EXPECT_TRUE(nFirstSway <= -9 && nFirstSway >= -13 && nSecondSway >= 9 && nSecondSway <= 13);

    const auto& afterImages = DrawnAt(2400);
    ASSERT_EQ(afterImages.size(), 2u + 4 + 1);
    EXPECT_FLOAT_EQ(afterImages[5].fScale, 1.2108F);
    EXPECT_EQ(afterImages[5].dwColour, 0x17FFFFFFu);
    EXPECT_EQ(std::tuple(afterImages[6].x, afterImages[6].fScale, afterImages[6].nHandleX), std::tuple(400, 1, 0));
    EXPECT_EQ(DrawnAt(5000).at(2).dwColour, 0x7FFFFFFFu);
    EXPECT_TRUE(DrawnAt(7500).empty());
}

TEST_F(Chapters, OneScreenClosesTheOtherButNotItself)
{
    Start();
    Hear(Accepted({55}));
    Forget();
    Lua("function OnShowTaskChptrFinScr() lua_ShowChapterEnd() end lua_ShowChapterEnd()");
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnCloseTaskChptrFinScr()", "OnShowTaskChptrFinScr()"}));
    EXPECT_EQ(DrawnAt(7499).size(), 3u);
    host.Stop();
    EXPECT_EQ(host.hintCenter.calls.back(), "ShowRender");
    EXPECT_TRUE(host.display.LiveImages().empty());
}

TEST_F(Chapters, AScreenThatAScriptShowsOnTheClosingOfAnotherStaysUp)
{
    Start();
    Lua("lua_ShowChapterEnd() OnCloseTaskChptrFinScr = lua_ShowChapterEnd");
    Hear(Accepted({55}));
    EXPECT_EQ(host.hintCenter.calls, (Texts{"HideRender", "ShowRender", "HideRender"}));
    EXPECT_EQ(DrawnAt(7499).size(), 3u);
}

TEST_F(Chapters, AScreenWithoutItsPictureDoesNotStart)
{
    host.display.missingImages = {"res/uires/questbook/chapter/chapter1.gsa"};
    Start();
    Lua("lua_ShowChapterEnd()");
    EXPECT_EQ(ui.TakeEvents(), Texts{});
    EXPECT_TRUE(DrawnAt(100).empty());
}
