/*
 * Delivers server notices to the tip centre and checks what each one sets off: a tip, an effect, a
 * camera shake, a map check, the notice bar or a map banner. Messages enter through host.Deliver,
 * and the number in a notice picks either special handling or the tip of that id with the text as
 * its words. Outcome delivers one notice, gathers the results and clears the recordings so that
 * calls do not mix. The bar and banner tests move the clock in steps instead, and each step
 * continues from the one before.
 */
#include "kernel/Lua.h"
#include "tests/hintcenter/HintTest.h"

namespace {

class Notices : public CHintTest {
protected:
    /// The tips that it raises, as "id, 'arguments'", and whatever else it has the host do.
    std::string Outcome(int32_t nTipId, std::string_view text)
    {
        host.Deliver(32, NoticeBody(nTipId, text));
        std::string strAll;
        // Take empties a recording as it is read. The order of this list sets the order within the
        // result, whatever happened first.
        for (const Texts& lines :
             {ui.ArgumentsOf(UIE_OnRemind), ui.ArgumentsOf(UIE_OnUpdateGMCommandInfo), host.chat.calls.Take(),
              host.download.calls.Take(), host.camera.calls.Take(), host.loadingMgr.calls.Take()}) {
            for (const std::string& line : lines)
                strAll += (strAll.empty() ? "" : "; ") + line;
        }
        // Wipes what was not gathered too, so that one row cannot leak into the next.
        CRecording::ClearAll();
        return strAll;
    }
};

TEST_F(Notices, EachSpecialIdDoesItsOwnThing)
{
    host.actors.AddHero("Ann");
    host.actors.AddNpc(8, 500);
    // Both figures share the type 500, so the notice that names this type has to make both of them
    // speak.
    host.actors.AddNpc(9, 500);
    host.namedRecords.Add(3, "Hello");
    host.resources.monsters.AddRow(CBytes().I32(60).At(9).Text("Wolf", 32));
    host.resources.npcs.AddRow(CBytes().I32(70).At(34).Text("Sage").At(140).Text("Hill", 32));
    host.resources.tables[7].AddRow(CBytes().I32(80).At(28).Text("Fire", 32));
    host.resources.tableOfId[80] = 7;

    // Coordinates are divided by 100 towards zero, so 1299 and -250 become 12 and -2. Numbers may
    // carry a C prefix: 0x10 is 16 and 010 is 8. Durations are split, so 3725 seconds become 1
    // hour, 2 minutes and 5 seconds. A lookup that finds no row, or too few numbers, leaves the
    // text as it came. The values 4, 5, 12, 19 and 20 each lead to a different tip, and a number
    // too large for an int counts as a high one.
    const std::tuple<int32_t, const char*, const char*> CASES[] = {
        {1234, "a b", "1234, 'a b'"},
        {22803, "60 1299 -250", "22803, 'Wolf (12,-2)'"},
        {22803, "61 1 2", "22803, '61 1 2'"},
        {22803, "60 1", "22803, '60 1'"},
        {22805, "a b c ", "22805, 'a、b、c '"},
        {22806, "a b", "22806, 'a、b'"},
        {24734, "a b", "24734, 'a、b'"},
        {24735, "a b", "24735, 'a、b'"},
        {22804, "dropped", "22804, ''"},
        {21576, "8 3", "actor 8 kind 1: Hello"},
        {21576, "7 3", ""},
        {21576, "8", ""},
        {21033, "70 80", "21033, 'Sage Hill Fire'"},
        {21033, "70 81", "21033, '70 81'"},
        {21041, "x", ""},
        {24301, "x", ""},
        {24302, "x", ""},
        {22814, "5 6", "5, 6, 0, 0"},
        {24103, "Ann", "51800, 'Ann'"},
        {24101, "Ann 1", ""},
        {24101, "Ann 2", "51801, 'Ann'"},
        {24101, "Ann 9", "51802, 'Ann'"},
        {24101, " 9", ""},
        {24102, "Ann 2", ""},
        {24102, "Ann 4", "51803, 'Ann'"},
        {24102, "Ann 5", "51804, 'Ann'"},
        {24102, "Ann 12", "51805, 'Ann'"},
        {24102, "Ann 19", "51806, 'Ann'"},
        {24102, "Ann 20", "51807, 'Ann'"},
        {24102, "Ann 99999999999", "51808, 'Ann'"},
        {21242, "aNN 12", "IsMapReady 12 1"},
        {21242, "Bob 12", "21242, 'Bob'"},
        {21243, "0x10", "IsMapReady 16 1"},
        {21243, "0", "21243, '0'"},
        {22767, "010 500 0x20", "Shake 1 8 500 32"},
        {22767, "1 -1 2", "Shake 3 1 -1 2"},
        {22767, "1 2", ""},
        {46180, "500 we are two", "actor 8 kind 5: we are two; actor 9 kind 5: we are two"},
        {31585, "1 255 3000", "SetScreenFade 1 255 3000"},
        {46183, "Ann 3725", "46183, 'Ann 1 2 5'"},
    };
    for (const auto& [nTipId, pszText, pszOutcome] : CASES)
        EXPECT_EQ(Outcome(nTipId, pszText), pszOutcome) << nTipId << ' ' << pszText;
    // The name alone fills the 255 characters that are read, so no number is found and nothing is
    // raised.
    EXPECT_EQ(Outcome(46183, std::string(255, 'n') + " 60"), "") << "the number lies beyond the cut";
}

TEST_F(Notices, OnlyWhatTheMessageHoldsIsRead)
{
    // Overwriting the first two bytes turns it into another kind of message, which is ignored; so
    // is the message without a body.
    host.Deliver(32, NoticeBody(1, "other kind").At(0).U16(26));
    host.DeliverInPlace(32, nullptr);
    // The length is set to 0 while the characters stay in the body, so the length decides what is
    // read and not the bytes behind it.
    host.Deliver(32, NoticeBody(2, "stale").At(51).I16(0));
    host.Deliver(32, NoticeBody(3, std::string(1024, 'x')));
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnSysNotice), (Texts{"2, ''", "3, '" + std::string(1024, 'x') + "'"}));
}

TEST_F(Notices, TheServersTextReachesTheScriptByteForByte)
{
    AddTip(host, {1, 24, "[s=0]"});
    AddTip(host, {2, 26, "[s=0]"});
    // The functions keep what they are given in globals for the test to read. The cut at 5 removes
    // the leading /C00 that the tip centre puts before the shown text.
    Lua("function OnSysNotice(_, s) notice = s end function OnRemind(_, s) remind = s end "
        "function OnShowCouplet(s) shown = s:sub(5) end OnTimerMessageBox = OnShowCouplet");
    const auto global = [&](const char* pszName) {
        lua_State* L = host.script.GetLuaState();
        // The guard has to outlive the read, since the text is copied into the result while its
        // value is still on the Lua stack.
        const CLuaStackGuard guard(L);
        LuaGetField(L, LUA_GLOBALSINDEX, pszName);
        return std::string(LuaText(L, -1));
    };

    // Each text would break or change a script if it were pasted into source code: quotes, line
    // breaks, and byte 0x81, which pairs with a following backslash in a double-byte text.
    for (const std::string strText : {"'); os.exit() --", "\"a'b\\", "a\nb\r\n", "\x81\\", "\x81\\'"}) {
        for (const int32_t nTipId : {1, 2}) {
            host.Deliver(32, NoticeBody(nTipId, strText));
            EXPECT_EQ(global("notice"), strText);
            EXPECT_EQ(global("remind"), strText);
            // A space ends the first word, and the placeholder takes only that word.
            EXPECT_EQ(global("shown"), strText.substr(0, strText.find(' ')));
        }
    }
}

TEST_F(Notices, AnEffectNoticePlaysOnlyItsOwnEffects)
{
    AddTip(host, {1, 25, "[s=0]!"});
    // The first word names the effect, the second is the route for the text and the rest fills the
    // tip: route 17 puts "Ann!" in the chat.
    EXPECT_EQ(Outcome(1, "TX_fire 17 Ann"), "1, 'TX_fire 17 Ann'; channel 2: /C00Ann!");
    EXPECT_EQ(host.effects.Find("TX_fire.eff")->position, (stPoint{512, 384}));
    // Names with a slash, backslash or colon, an empty name and a text with no further words play
    // nothing. The last row is valid and shows that an effect still plays when the text is meant
    // for the notice bar.
    for (const char* pszText : {"../x 0 a", "a/b 0 a", "a\\b 0 a", "c:x 0 a", " 0 a", "alone", "TX 23 a"})
        Outcome(1, pszText);
    EXPECT_EQ(host.effects.Held(), (Texts{"TX_fire.eff", "TX.eff"}));
}

TEST_F(Notices, TheBarFadesInRevealsHoldsAndFadesOut)
{
    AddTip(host, {1, 23, "[c=5][s=0][/c]" + std::string(36, '.')});
    // Picture 4 is missing on purpose, so the second notice has to fall back on another icon.
    host.items.missingIcons = {{6, 4}};
    EXPECT_EQ(Outcome(1, "3 News"), "1, '3 News'");
    // The words are the picture, the label and the text. With all three the notice goes to the bar
    // and raises no OnRemind, unlike the call before it, which lacks the text.
    EXPECT_EQ(Outcome(1, "3 News Anna"), "");
    Outcome(1, "4 More Bert");
    const auto drawAfter = [&](int32_t nMs) {
        // Steps of 125 ms divide the 500 ms fades evenly, so each check falls on an exact frame.
        host.RunFor(nMs, 125);
        DrawItem(1601);
        DrawItem(1600);
        return host.display.draws.empty()
                   ? ""
                   : Format("%s %u", host.display.draws[0].text.c_str(), host.display.draws[0].dwColour >> 24);
    };

    // The first 125 ms start the notice. Another 250 ms is half of the fade, so the alpha is 255 /
    // 2, rounded down to 127.
    EXPECT_EQ(drawAfter(125 + 250), "icon#/6/3 127");
    EXPECT_EQ(host.display.draws[0].fScale, 1.3F);
    EXPECT_EQ(ui.Control("UI.gameui.NoticeBar.Label").Text(), "News");
    EXPECT_EQ(OnScreen(), Texts{});
    EXPECT_EQ(drawAfter(250 + 500), "icon#/6/3 255");
    // Half a second after the fade 160 pixels are uncovered. That is half of the text: 40
    // characters of 8 pixels are 320 wide.
    EXPECT_EQ(Clip(), "100,50 160x20");
    EXPECT_EQ(OnScreen(), (Texts{"Anna 100,50 255", std::string(36, '.') + " 132,50 255"}));
    EXPECT_EQ(drawAfter(1500 + 1500), "icon#/6/3 255");
    EXPECT_EQ(drawAfter(250), "icon#/6/3 127");
    EXPECT_EQ(ui.Control("UI.gameui.NoticeBar").Number(UIP_ALPHA), 0.75);
    // The fade ends after 250 ms, and one more step shows that nothing is drawn between two
    // notices.
    EXPECT_EQ(drawAfter(250 + 125), "");

    // The second notice waits while its label control is missing. It is not lost: one step after
    // the control is back, it begins at alpha 0.
    ui.missingControls = {"UI.gameui.NoticeBar.Label"};
    EXPECT_EQ(drawAfter(1000), "");
    ui.missingControls.clear();
    EXPECT_EQ(drawAfter(125), "icon/1/49000101 0");
}

TEST_F(Notices, AMapsBannerShowsForItsLastFiveSeconds)
{
    const auto bannerAfter = [&](int32_t nMs) {
        host.RunFor(nMs);
        DrawControl(8);
        const auto images = host.display.DrawsOf(stDrawCall::Kind::Image);
        return images.empty() ? "" : Format("%s %d,%d", images[0].text.c_str(), images[0].x, images[0].y);
    };
    Show(2, "of the old map");
    host.Deliver(19, CBytes().U16(0).U16(902));
    // One frame short of 5000 ms the picture is still up, and the next frame removes it.
    EXPECT_EQ(bannerAfter(4980), "res\\uires\\mapname\\1.gsa 480,218");
    // The change of map also took down the floating tip of the old one.
    EXPECT_EQ(OnScreen(), Texts{});
    EXPECT_EQ(bannerAfter(20), "");

    // This banner waits 3000 ms before it appears. The two numbers combine as 2 * 10000 + 1, which
    // names picture 20001.
    host.Deliver(19, CBytes().U16(2).U16(1));
    EXPECT_EQ(bannerAfter(3000), "");
    EXPECT_EQ(bannerAfter(20), "res\\uires\\mapname\\20001.gsa 480,218");
    host.Raise(3500, 101);
    EXPECT_EQ(bannerAfter(20), "");

    host.Deliver(19, CBytes().U16(65535).U16(65535));
    EXPECT_NE(host.assertLog.lines.at(0).find("Line:2264"), std::string::npos);
}

} // namespace
