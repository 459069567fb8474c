/*
 * Feeds tips into the tip centre and compares what comes out: chat lines, boxes, script calls, the
 * window title and drawn text. Show and Expanded put a record in the tip table and raise it by id;
 * the record's route then decides the outputs. Shown gathers those outputs into one string, lets a
 * second pass and restarts the host, so each call begins a new scene. The recordings are shared
 * and reading them with Take or TakeEvents empties them, so the order of checks within a test
 * matters.
 */
#include "platform/Files.h"
#include "tests/hintcenter/HintTest.h"

namespace {

class Dispatch : public CHintTest {
protected:
    /// Everything that the player gets to see of the tips raised so far.
    std::string Shown()
    {
        // The sources are read in a fixed order, so the joined string shows what appeared but not
        // when: a script call raised before a chat line still comes after it.
        Texts seen = host.chat.calls.Take();
        for (const stShownBox& box : ui.boxes)
            seen.push_back(Format("box %d %s", box.nKind, box.strText.c_str()));
        for (const std::string& event : ui.TakeEvents()) {
            // OnRemind reports that a tip was raised and is no way of showing it, so it would only
            // clutter the expected strings.
            if (!event.starts_with("OnRemind"))
                seen.push_back(event);
        }
        // A tip needs frames before it is drawn, hence the wait of 1000 ms. The cut at the last
        // space drops the alpha, so "hi 504,187 255" becomes "hi 504,187".
        for (const std::string& line : OnScreenAfter(1000))
            seen.push_back(line.substr(0, line.rfind(' ')));
        if (!desktop.titles.empty())
            seen.push_back("title");

        // Texts still floating would show up in the next result, so the modules are restarted, and
        // what the restart itself records is thrown away.
        host.Stop();
        host.Start();
        desktop.titles.clear();
        CRecording::ClearAll();
        std::string strAll;
        for (const std::string& line : seen)
            strAll += (strAll.empty() ? "" : "; ") + line;
        return strAll;
    }

    /// The text as it is expanded, read from a chat line.
    std::string Expanded(const std::string& strText, const char* pszExtra, int32_t nRow = 0)
    {
        // Route 17 writes a single chat line with a known prefix, which makes it the simplest way
        // to read the expanded text. If the tip is dropped there is no line and at(0) throws,
        // which fails the test.
        AddTip(host, {++nLastTipId, 17, strText});
        tips.ShowTip(nRow, nLastTipId, "%s", pszExtra);
        return host.chat.calls.Take().at(0).substr(std::strlen("channel 2: /C00"));
    }
};

TEST_F(Dispatch, EveryRouteShowsTheTipInItsOwnWay)
{
    // Some routes combine others: 13 gives the chat line of route 1 and the floating text of route
    // 2, and 18 gives that chat line with the text of route 11. The rows with an empty string show
    // nothing that Shown collects.
    const std::pair<int8_t, const char*> ROUTES[] = {
        {1, "channel 0: /C30hi"},
        {12, "channel 0: /C30hi"},
        {2, "hi 504,187"},
        {3, "hi 504,187"},
        {4, "title"},
        {5, "box 12 /C00hi"},
        {6, "box 13 /C00hi"},
        {7, "box 4 /C00hi"},
        {8, "box 2 /C00hi"},
        {9, "box 2 /C00hi"},
        {16, "box 2 /C00hi"},
        {27, "box 14 /C00hi"},
        {11, "hi 503,575"},
        {13, "channel 0: /C30hi; hi 504,187"},
        {14, "hi 503,114"},
        {15, "hi 792,112"},
        {17, "channel 2: /C00hi"},
        {18, "channel 0: /C30hi; hi 503,575"},
        {19, "channel 2: /C00hi; hi 504,187"},
        {20, "channel 0: /C00hi; hi 792,112"},
        {22, "channel 3: /C00hi; hi 504,187"},
        {24, "OnShowCouplet('/C00hi')"},
        {26, "OnTimerMessageBox('/C00hi')"},
        {10, ""},
        {21, ""},
        {23, ""},
        {25, ""},
        {0, ""},
        {-1, ""},
    };
    for (const auto& [nRoute, pszShown] : ROUTES) {
        // The result is 1 even for routes that show nothing here, so it says that the tip was
        // accepted, not that the player saw it.
        EXPECT_EQ(Show(nRoute, "hi"), 1);
        // The braces widen the int8_t to int; streamed as it is, it would print as a character.
        EXPECT_EQ(Shown(), pszShown) << "route " << int{nRoute};
    }
}

TEST_F(Dispatch, TheCallerMayChooseTheRouteButNeverTheNoticeBar)
{
    AddTip(host, {.nId = 1, .nRoute = 25, .strText = "hi", .nChatFlag = 1});
    // The third argument replaces the record's route 25 with 13, while nChatFlag still comes from
    // the record and moves the line to channel 1 with colour code /C00.
    tips.ShowTipEx(0, 1, 13, 0, nullptr);
    EXPECT_EQ(host.TakeEvents(EVC_TIP), Texts{});
    EXPECT_EQ(Shown(), "channel 1: /C00hi; hi 504,187");
    EXPECT_EQ(tips.ShowTipEx(0, 1, 23, 0, nullptr), 1);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Dispatch, ADroppedTipIsStillAnnounced)
{
    AddTip(host, {.nId = 1, .nRoute = 1, .nSoundId = 9});
    AddTip(host, {2, 1, std::string(2000, 'x')});
    AddTip(host, {48103, 1, "never"});
    // The ids cover separate reasons for a drop: 0 is no tip, 1 has no text, 2 is too long with
    // 2000 characters, 3 is not in the table and 48103 is refused although it has a text.
    for (const int32_t nTipId : {0, 1, 2, 3, 48103})
        EXPECT_EQ(tips.ShowTipCode(nTipId), 0) << nTipId;
    tips.EnableTips(0);
    EXPECT_EQ(Show(1, "off"), 0);

    // Id 0 sends nothing. Tip 1 also posts its sound 9 although its text is not shown, and 101 is
    // the tip raised by Show after the tips were switched off.
    EXPECT_EQ(host.TakeEvents(), (Texts{"send 3900:3(1)", "post 4200:16(9)", "send 3900:3(2)", "send 3900:3(3)",
                                        "send 3900:3(48103)", "send 3900:3(101)"}));
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnRemind).size(), 4u);
    EXPECT_EQ(host.chat.calls.Take(), Texts{});
}

TEST_F(Dispatch, AFloatingTipRepeatsThreeTimesInEightSeconds)
{
    AddTip(host, {1, 13, "floats"});
    AddTip(host, {2, 1, "chats"});
    const auto raise = [&](int32_t nTipId, const char* pszExtra) {
        std::string strResults;
        // Each digit is one result, so "11100" means that three calls were accepted and the next
        // two refused.
        for (int i = 0; i < 5; ++i)
            strResults += std::to_string(tips.ShowTip(0, nTipId, "%s", pszExtra));
        return strResults;
    };
    EXPECT_EQ(raise(1, ""), "11100");
    // After exactly 8000 ms the tip is still blocked; it takes one more frame for the count to
    // start again.
    host.RunFor(8000);
    EXPECT_EQ(raise(1, ""), "00000");
    host.Frame();
    EXPECT_EQ(raise(1, ""), "11100");
    // With words in it the same tip passes five times in a row, and so does tip 2, whose route is
    // plain chat. The limit therefore covers the floating tip raised without words.
    EXPECT_EQ(raise(1, "word"), "11111");
    EXPECT_EQ(raise(2, ""), "11111");
}

TEST_F(Dispatch, TheOnceOnlyTipIsSkippedEvenByALaterModule)
{
    AddTip(host, {21808, 17, "once"});
    EXPECT_EQ(tips.ShowTipCode(21808), 1);
    // The second module object has not shown the tip itself, yet it refuses it, so the memory of a
    // shown tip must outlive the object that showed it.
    auto* pLater = host.Create<IHintCenter>(CreateHintCenter, "HintCenter");
    host.Start();
    EXPECT_EQ(pLater->ShowTipCode(21808), 0);
    EXPECT_EQ(host.chat.calls.Take(), (Texts{"channel 2: /C00once", "warning: 提示被特意跳过，ID：21808"}));
}

TEST_F(Dispatch, AMountComplaintGivesWayToTheWalk)
{
    EXPECT_EQ(Show(17, "坐骑累了"), 1);
    // The listener answers by writing 1 through the pointer in the event's third parameter.
    // Without a listener, as in the call above, the complaint is shown as usual.
    host.dispatcher.Watch(3700, 11, [](const stEvent& event) { *PointerParam<int32_t>(&event, 2) = 1; });
    // The record only holds a placeholder here, so the match must be made on the expanded text and
    // not on the text in the table.
    EXPECT_EQ(Show(17, "[s=0]累了", "坐骑"), 0);
    EXPECT_EQ(Shown(), "channel 2: /C00坐骑累了; warning: 上坐骑失败，接着自动寻路");
}

TEST_F(Dispatch, AnAttackerIsNamedOnceInAFight)
{
    AddTip(host, {51521, 17, "[s=0]:[s=0]:[s=0]"});
    stActor& rival = host.actors.AddActor(5, ACTOR_PLAYER, "Rival");
    const stPoint at;
    // All three calls return 1, but only the first writes a line: the second repeats actor 5 and
    // no actor 6 exists.
    for (const int32_t nActorId : {5, 5, 6})
        EXPECT_EQ(tips.ShowTipEx(0, 51521, nActorId, 0, "%s"), 1);
    // A reminder of kind 17 from the same actor lets it be named again, which gives the second
    // line.
    tips.AddAttackReminder(17, 0, 0, &at, &rival, 0);
    tips.ShowTipEx(0, 51521, 5, 0, nullptr);
    EXPECT_EQ(Shown(), "channel 2: /C00Rival:5:7; channel 2: /C00Rival:5:7; OnScreenMaskEffect(1)");
}

TEST_F(Dispatch, TheFreeMarqueeUndoesEscapes)
{
    // An escaped quote loses its backslash, an escaped line break becomes a space and a double
    // backslash becomes one. An unknown escape such as backslash x stays whole. Byte 0x81 begins a
    // double-byte character and takes the next backslash as its second half, so that backslash and
    // the quote after it stay too.
    tips.ShowTipEx(0, 59000, 0, 0, "%s", "\\\"a\\\nb\\\\\\x\x81\\'");
    EXPECT_EQ(Shown(), "\"a b\\\\x\x81\\' 792,112");
}

TEST_F(Dispatch, TestersAreToldOfMissingTips)
{
    AddTip(host, {7, 1, ""});
    AddTip(host, {20701, 1, ""});
    tips.ShowTipCode(7);
    EXPECT_EQ(host.chat.calls.Take(), Texts{});

    host.loginMgr.nDebugMode = 1;
    // The id is printed unsigned, so -1 reads 4294967295. The wording depends on the range: 45999
    // still counts as a background tip and 46000 is the first script tip.
    const std::pair<int32_t, const char*> CASES[] = {
        {7, "/C17 7 /C00"},         {20701, "右键"},     {-1, "4294967295"},
        {45999, "后台提示：45999"}, {46000, "脚本提示"}, {50001, "前台提示"},
    };
    for (const auto& [nTipId, pszPart] : CASES) {
        tips.ShowTipCode(nTipId);
        EXPECT_NE(host.chat.calls.Take().at(0).find(pszPart), std::string::npos) << nTipId;
    }
    // These two ids stay silent even in debug mode, although neither is in the table.
    tips.ShowTipCode(48000);
    tips.ShowTipCode(50000);
    EXPECT_EQ(host.chat.calls.Take(), Texts{});
}

TEST_F(Dispatch, WordsFillPlaceholdersByKind)
{
    host.loginMgr.zoneNames[12] = "East";
    host.namedRecords.Add(3, "Title");
    host.mapNames.names[4] = "Vale";
    host.resources.tables[89].AddRow(CBytes().U8(2).U8(3).Text("A", 16).Text("B", 32));
    host.items.AddType(1, "Plain").nQuality = 1;
    host.items.AddType(4, "Epic").nQuality = 4;
    host.items.AddType(7, "Odd").nQuality = 7;

    // Placeholders take the words in turn and begin again after the last, so "12 x" fills three of
    // them as 12, x, 12. The number in the placeholder picks a lookup: kind 21 turns 12 into East,
    // while 34 has no zone and stays a number. A word is inserted as it is, so a placeholder or
    // percent sign inside it is not expanded again. Byte 0x81 swallows the bracket after it, which
    // leaves no placeholder to fill.
    const char* const CASES[][3] = {
        {"[s=21] [s=21]", "12 34", "East 34"},
        {"[s=74][s=76][s=75][s=75]", "3 4 23 24", "TitleVale【A】【B】24"},
        {"[s=0]-[s=0021]-[s=]", "12 x", "12-x-12"},
        {"[s=6][s=6][s=6][s=6]", "1 4 7 8", "/C00Plain/C00/C40Epic/C00Odd8"},
        {"[c=5][s=6][/c][s=6]", "4", "/C30/C40Epic/C05/C00/C40Epic/C00"},
        {"[a=1][s=0][/a]", "Sword 42", "/<WP=42,Sword>Sword/</>/C00"},
        {"[sample] [s=0] [s=1", "x", "[sample] x [s=1"},
        {"\x81[s=0]", "x", "\x81[s=0]"},
        {"<[s=0]>", "[s=0]", "<[s=0]>"},
        {"[s=0]", "%s%n", "%s%n"},
    };
    for (const auto& [pszText, pszExtra, pszExpanded] : CASES)
        EXPECT_EQ(Expanded(pszText, pszExtra), pszExpanded) << pszText;
}

TEST_F(Dispatch, WithoutWordsTheRowFillsThem)
{
    tips.SetTipParamInt(15, 25, -7);
    // Unlike words from the caller, a row's text is expanded again: column 0 leads to column 25
    // and ends as "<-7>".
    tips.SetTipParamText(15, 0, "<[s=25]>");
    // This text contains itself twice and would double with each pass, so the expansion has to
    // stop by itself; the last check holds it under 1000 characters.
    tips.SetTipParamText(15, 1, "[s=1][s=1]");
    tips.SetTipParamText(16, 0, "no");
    // Column 26 is one past the end. With 26 columns to a row, 14 * 26 + 26 equals 15 * 26 + 0, so
    // an unchecked write would replace the text just set in row 15.
    tips.SetTipParamText(14, 26, "no");
    EXPECT_EQ(Expanded("[s=0][s=3][s=26][s=-1]", "", 15), "<-7>");
    EXPECT_EQ(Expanded("a[s=0]", "", 16), "a");
    EXPECT_LT(Expanded("[s=1]", "", 15).size(), 1000u);
}

TEST_F(Dispatch, IndexedNamesEndAtTheLastAttribute)
{
    char szName[20];
    int32_t nLength = -1;
    // Both results are added to show that neither index has a name; the length must then keep its
    // -1.
    EXPECT_EQ(tips.GetIndexedName(37, szName, &nLength) + tips.GetIndexedName(61, szName, &nLength), 0);
    EXPECT_EQ(nLength, -1);
    ASSERT_EQ(tips.GetIndexedName(36, szName, &nLength), 1);
    // The length is 4 bytes for two double-byte characters, and the fifth byte compared is the
    // closing zero.
    EXPECT_EQ(std::string(szName, nLength + 1), std::string("幸运", 5));
}

TEST_F(Dispatch, ABoxAnswerGoesToTheCallbackOrOutAsAnEvent)
{
    // The callbacks are plain function pointers and cannot capture, so what they need is kept in
    // statics.
    static IHintCenter* s_pTips;
    static Texts s_Answers;
    s_pTips = &tips;
    constexpr MsgBoxCallback SECOND = [](stMsgBoxCallback r) { s_Answers.push_back(Format("second %d", r.nAnswer)); };
    constexpr MsgBoxCallback FIRST = [](stMsgBoxCallback r) {
        s_Answers.push_back(Format("first %d %d %d %d", r.nUserValue, r.nAnswer, r.nTipId, r.anParams[3]));
        // Raising a box from within an answer checks that the first callback is done with before
        // the second one is stored.
        s_pTips->ShowTipWithCallback(0, 1, 0, SECOND, 0, 0, 0, 0, nullptr);
    };
    AddTip(host, {.nId = 1, .nRoute = 16, .strText = "Pay [s=0]?", .pszBoxStyle = "Wide"});
    AddTip(host, {2, 27, "warning"});

    // A tip of route 27 takes no callback: the call returns 0 and adds no box, so the box of tip 1
    // is still at index 0.
    EXPECT_EQ(tips.ShowTipWithCallback(0, 2, 0, SECOND, 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(tips.ShowTipWithCallback(0, 1, 77, FIRST, 1, 2, 3, 4, "%d", 30), 1);
    EXPECT_EQ(ui.boxes.at(0).strText + ui.boxes[0].strStyle, "/C00Pay 30?Wide");
    EXPECT_EQ(ui.boxes[0].nKind, 23);
    ui.AnswerBox(true);
    ui.AnswerBox(false);
    EXPECT_EQ(s_Answers, (Texts{"first 77 1 1 4", "second 0"}));

    // Without a callback the answer leaves as an event that carries the row 3, the answer 1, the
    // tip id 2 and the caller's 8.
    tips.ShowTipEx(3, 2, 8, 9, nullptr);
    ui.AnswerBox(true);
    EXPECT_EQ(host.TakeEvents(), Texts{"send 3900:2(3, 1, 2, 8)"});
}

TEST_F(Dispatch, TheProfilerBracketsEachTip)
{
    // The mere presence of this empty file switches the profiler on, so it must exist before the
    // tips are raised.
    platform::WriteWholeFile("EnableProfile", "");
    Show(1, "a");
    Show(1, "b");
    EXPECT_EQ(platform::ReadWholeFile("profile.log"), "<Remind><Remind>");
}

TEST_F(Dispatch, ScriptsRaiseAndReadTips)
{
    AddTip(host, {1, 17, "<[s=0]>"});
    AddTip(host, {53000, 17, "[s=0]"});
    tips.SetTipParamText(2, 0, "row");
    // A script's extra text is used as a word and not as a format, so '%d' arrives unchanged. The
    // call with two extra texts shows nothing, which is why four lines come from six calls.
    Lua("lua_ShowTip(1) lua_ShowTip(2, 1) lua_ShowTip(0, 1, '%d') lua_ShowTip(0, 1, 'a', 'b')");
    Lua("lua_ShowFreeTip('%s') lua_ShowFreeTip('a', 'b')");
    EXPECT_EQ(host.chat.calls.Take(),
              (Texts{"channel 2: /C00<>", "channel 2: /C00<row>", "channel 2: /C00<%d>", "channel 2: /C00%s"}));
    EXPECT_EQ(Lua("lua_GetTipText(1), lua_GetTipText(2)"), "'<[s=0]>', ''");

    host.actors.AddHero().position = {30, 40};
    Lua("lua_PlayEffectAtHero(4, 0)");
    EXPECT_EQ(host.effects.made.at(0).nPopupKind, 4);
    EXPECT_EQ(host.effects.made[0].position, (stPoint{30, 40}));
}

TEST_F(Dispatch, TheCutPositionNeverSplitsACharacter)
{
    // A text that fits gives its full length, and a cut one ends before the limit: "abcdef" with
    // limit 4 gives 2. For "中a文" with limit 3, position 1 would fall inside the first character,
    // so the result moves back to 0. A limit of 99 is cut down as well and gives 33 for forty
    // digits.
    const std::tuple<const char*, int, const char*> CASES[] = {
        {"abc", 3, "3"},      {"abcdef", 4, "2"},
        {"中文名字", 5, "2"}, {"中文ab", 5, "2"},
        {"ab中", 3, "1"},     {"中a文", 3, "0"},
        {"中", 0, "0"},       {"a中", -5, "0"},
        {"a\x81", 9, "2"},    {"0123456789012345678901234567890123456789", 99, "33"},
    };
    for (const auto& [pszText, nLimit, pszPosition] : CASES)
        EXPECT_EQ(Lua(Format("lua_GetCutPosition('%s', %d)", pszText, nLimit)), pszPosition) << pszText;
}

TEST_F(Dispatch, ASlowGameIsRemindedAtOnceAndEveryHalfHour)
{
    AddTip(host, {51403, 17, "slow"});
    host.device.nFrameRate = 29;
    host.Frame();
    // One millisecond short of half an hour, so the reminder from the first frame is still the
    // only one.
    host.Frame(1799999);
    EXPECT_EQ(host.chat.calls.Take().size(), 1u);
    host.actors.nHidePlayersMode = 1;
    // The time is up from this frame on, but hidden players and then a rate of 30 hold the
    // reminder back. Neither restarts the wait, so it appears in the first frame that meets the
    // conditions.
    host.Frame();
    host.actors.nHidePlayersMode = 0;
    host.device.nFrameRate = 30;
    host.Frame();
    EXPECT_EQ(host.chat.calls.size(), 0u);
    host.device.nFrameRate = 29;
    host.Frame();
    EXPECT_EQ(host.chat.calls.size(), 1u);
}

TEST_F(Dispatch, AfterTheStopEveryTipIsDropped)
{
    host.Stop();
    // The sum is 0 only if both calls are refused. The calls and messages after it return nothing,
    // so they are judged by Shown alone.
    EXPECT_EQ(Show(13, "late") + tips.ShowTipEx(0, 59000, 0, 0, "x"), 0);
    tips.ShowScreenMask(0);
    tips.AddShowOff(0, "x", 1);
    host.Deliver(32, NoticeBody(22767, "1 2 3"));
    host.Deliver(19, Hex("0000 0100"));
    EXPECT_EQ(Shown(), "");
}

} // namespace
