/*
 * Checks the question window, from the server's message through drawing and answering to the
 * timeout. A delivered question opens the window and starts a countdown; scripts then read the
 * choices and answer, or ask for another picture. Frames advance the countdown, and hooks 75 and
 * 76 draw the question and the remaining time. The last tests cover malformed lengths, result
 * codes and the limit after start-up.
 */
#include "tests/playcore/InGameTest.h"

namespace {

class Question : public CInGameTest {
protected:
    Question()
    {
        Settle();
        // The window counts as open from the start; a question whose window is not open would have
        // its opening events repeated on a frame.
        ui.openWindows = {WINDOW_QUESTION};
    }

    // The newest live image, so a picture must have been delivered before.
    const stImageState& Picture() { return *host.display.LiveImages().back(); }
    void AskText() { host.Deliver(111, ingame::TextQuestion(90, "1+1=%s", {"one", "two", "three"})); }
};

TEST_F(Question, ATextQuestionOpensAndIsDrawn)
{
    AskText();
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnAuthPicLeftChance(2)", "OnOpenCheatingAuthDlg(1, 7, 2, 3, 1)"}));
    EXPECT_EQ(Lua("lua_GetAuthChoices()"), "3, {'one', 'two', 'three'}");
    EXPECT_EQ(Lua("lua_GetAuthValue(), lua_SetAuthValue(5), lua_GetAuthValue()"), "1, nil, 5");
    Draw(75);
    EXPECT_EQ(Drawn(), Texts{"text '1+1=%s' at 10,20 ffffffff"});
    Draw(76);
    EXPECT_EQ(Drawn(), Texts{"text '剩余时间：1分30秒' at 10,39 ffff0000"});
}

TEST_F(Question, AnyAnswerEndsTheCountdownButOnlyAValidOneIsSent)
{
    host.loginMgr.sendBuffer.fill(0xEE);
    // A choice is sent as type 0 with its index, a typed answer as type 1 with its text. Index 3
    // is past the three choices, and typed answers need exactly four characters.
    const std::pair<const char*, const char*> CASES[] = {
        {"lua_ChooseAuthAnswer(2, true)", "01 07 11111111 22222222 0000 02000000 ee"},
        {"AnswerCheatingAuth2('aB3d')", "01 07 11111111 22222222 0100 'aB3d' 00000000 ee"},
        {"lua_ChooseAuthAnswer(3, true)", nullptr},
        {"lua_ChooseAuthAnswer(-1, true)", nullptr},
        {"lua_ChooseAuthAnswer(1, false)", nullptr},
        {"AnswerCheatingAuth2('abc')", nullptr},
        {"AnswerCheatingAuth2('abcde')", nullptr},
    };
    for (const auto& [pszCode, pszBody] : CASES) {
        SCOPED_TRACE(pszCode);
        // Asked anew in each round, because the previous answer ended the countdown.
        AskText();
        Lua(pszCode);
        if (pszBody)
            ExpectSent(111, pszBody);
        Draw(76);
        EXPECT_TRUE(host.net.sent.empty() && Drawn().empty());
    }
}

TEST_F(Question, TheWindowStaysOpenUntilTheTimeIsExactlyUp)
{
    host.Deliver(111, ingame::PictureQuestion(1, "png"));
    ui.events.clear();
    host.Frame(400);
    EXPECT_EQ(ui.TakeEvents(), Texts{});
    ui.openWindows.clear();
    host.Frame(400);
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnAuthPicLeftChance(2)", "OnOpenCheatingAuthDlg(1, 7, 2, 3, 1)"}));
    EXPECT_FALSE(Picture().bStatic);
    // These frames reach 1000 and 1200 ms. Together they may bring one closing event, with no
    // reopening and no second close.
    host.Frame(200);
    host.Frame(200);
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnOpenCheatingAuthDlg(0, 0, 0, 0, 0)"});
}

TEST_F(Question, ANewPictureReplacesTheOldWhileAnyAreLeft)
{
    host.Deliver(111, ingame::PictureQuestion(60, "old"));
    const size_t nImages = host.display.LiveImages().size();
    EXPECT_EQ(Lua("lua_GetAuthChoices()"), "0, {'选项A', '选项B', '选项C', '选项D'}");
    Lua("lua_AskNewAuthPicture()");
    ExpectSent(111, "02 07");

    ui.events.clear();
    host.Deliver(111, ingame::NewPicture(0, "new!"));
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnAuthPicLeftChance(0)", "OnOpenCheatingAuthDlg(1, 7, 2, 3, 0)"}));
    EXPECT_EQ(CBytes(Picture().bytes), Hex("'new!'"));
    // An unchanged number of live images shows that the old picture was released.
    EXPECT_EQ(host.display.LiveImages().size(), nImages);
    Draw(75);
    EXPECT_EQ(Drawn(), (Texts{"fill 10,20 100x50", "clip 10,20 100x50", " at 10,20", "unclip"}));
    // No chances are left after the 0 in the new picture, so the request must not go out.
    Lua("lua_AskNewAuthPicture()");
    EXPECT_TRUE(host.net.sent.empty());
}

TEST_F(Question, LyingLengthsAndMissingTerminatorsStayInsideTheMessage)
{
    // The picture's length is capped at 4096 bytes, and a negative one leaves nothing to draw.
    host.Deliver(111, ingame::PictureQuestion(60, "").At(21).I32(INT32_MAX));
    EXPECT_EQ(Picture().bytes.size(), 4096u);
    host.Deliver(111, ingame::PictureQuestion(60, "").At(21).I32(-1));
    Draw(75);
    EXPECT_EQ(Drawn(), Texts{});

    // Overwrites the rest of the message with x, leaving no terminator. The count is held to 6 and
    // texts end at 4100 characters; seven such texts and 35 leading bytes make up the 28735.
    host.Deliver(111, ingame::TextQuestion(60, "", {}).At(21).Fill(28735 - 21, 'x'));
    EXPECT_EQ(Lua("local n, t = lua_GetAuthChoices() return n, #t[6]"), "6, 4100");
    Draw(75);
    EXPECT_EQ(host.display.DrawnTexts().at(0).size(), 4100u);
}

TEST_F(Question, OnlyARejectionIsPassedOn)
{
    // Code 24034 is passed on as an event, code 1 is dropped, and neither opens the window.
    host.Deliver(111, ingame::TextQuestion(60, "", {}).At(0).I32(24034));
    host.Deliver(111, ingame::TextQuestion(60, "", {}).At(0).I32(1));
    EXPECT_EQ(host.TakeEvents(), Texts{"send 3500:124"});
    EXPECT_EQ(ui.TakeEvents(), Texts{});
}

TEST_F(Question, TimesOutFortyMinutesAfterStartUp)
{
    // 40 minutes are 2,400,000 ms; the limit counts as reached at exactly that time.
    host.Frame(2'399'999);
    EXPECT_EQ(Lua("lua_IsAuthTimedOut()"), "0");
    host.Frame(1);
    EXPECT_EQ(Lua("lua_IsAuthTimedOut()"), "1");
}

} // namespace
