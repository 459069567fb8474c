/*
 * Starts the game with chosen ini files, changes options through Lua, and checks the posted
 * events, the device calls and what is written back. Options have a current value, which the
 * functions return for -1, and a default, returned for -2. A change counts at once in memory, but
 * separate save functions write separate groups of keys. The hotkey tests use the same fixture and
 * the same file.
 */
#include "platform/Profile.h"
#include "tests/playcore/InGameTest.h"
#include "tests/support/FakeDesktop.h"

namespace {

class Settings : public CInGameTest {
protected:
    // Answers -99 for a key that is not in the file, which lets a test tell "not saved" from a
    // saved 0.
    static int32_t Saved(const char* pszKey)
    {
        return platform::ProfileInt("systemconfig.ini", "SystemConfig", pszKey, -99);
    }

    // Stops the host first, so that the next start reads both new files. The section header is
    // added here; a caller may open a further section within its own text.
    void RestartWith(const std::string& strDefaults, const std::string& strUser)
    {
        host.Stop();
        platform::MakeDirectory("config");
        platform::WriteWholeFile("config\\systemconfig.ini", "[SystemConfig]\r\n" + strDefaults);
        platform::WriteWholeFile("systemconfig.ini", "[SystemConfig]\r\n" + strUser);
        Restart();
    }
};

TEST_F(Settings, TheUsersFileLiesOverTheDefaultsAndStartUpAnnouncesBoth)
{
    host.device.bVerticalSync = host.bFrameLimited = true;
    RestartWith("nSelfNameMode=2\r\nnOthersNameMode=3\r\nIsShowCover=0\r\nLimitTask=0\r\nnLoginF11CustomTwo=9\r\n",
                "nOthersNameMode=4\r\nIsShowMonsterName=7\r\nIsShowSkillEffect=0\r\nnLoginF11Mode=2\r\n");
    EXPECT_EQ(host.TakeEvents(),
              (Texts{"post 4200:19(-1)", "post 4200:19(-1, -1)", "post 4400:4(2)", "post 4400:5(4)", "post 4400:6(1)",
                     "post 4400:3(1)", "post 4400:2", "send ActorSystem.ActorMgr 3500:128(1, 9)",
                     "send ActorSystem.ActorMgr 3500:129(1, 1)", "send ActorSystem.ActorMgr 3500:130(2)"}));
    // The user's 4 hides the default 3, which stays readable through -2. LimitTask=0 in the
    // defaults has no effect, as the limit still answers 1.
    EXPECT_EQ(Lua("lua_CfgOthersName(-1), lua_CfgOthersName(-2), lua_IsTaskLimit()"), "4, 3, 1");
    // Vertical sync and the frame limiter exclude each other: both were on before the start, and
    // the limiter is off after it.
    EXPECT_TRUE(host.effects.bSkillEffectsHidden && host.display.bVerticalSync && !host.bFrameLimited);
}

TEST_F(Settings, EachFunctionReadsOrSets)
{
    // The rows share one session, so their order matters: the sound row's event still carries the
    // music volume 30 set before it. In a Lua list only the last call gives all its values. For
    // F11CustomOne the flags true, true, false, true, false make 16 + 8 + 2 = 26, since 0 counts
    // as true in Lua. An event carries the number passed in, 5 for the music switch, while 1 is
    // stored.
    const std::tuple<const char*, const char*, Texts> CASES[] = {
        {"lua_CfgSelfName(3), lua_CfgSelfName(-1), lua_CfgSelfName(-2)", "3, 3, 1", {"post 4400:4(3)"}},
        {"lua_CfgMonsterName(7), lua_CfgChatTips(0), lua_CfgCover(2)",
         "1, 0, 1",
         {"post 4400:6(7)", "post 4400:3", "post 4400:2(2)"}},
        {"lua_CfgF11Mode(3), lua_CfgF11Mode(2), lua_CfgF11Mode(-3), lua_CfgF11Mode(-2)", "1, 2, 2, 1", {}},
        {"lua_CfgF11CustomOne(1, true, false, 0, nil), lua_CfgF11CustomOne(-1)",
         "26, true, true, false, true, false",
         {}},
        {"lua_CfgMusic(5, 30)", "1, 30", {"post 4200:18(5, 30)"}},
        {"lua_CfgSoundEffects(2, 60)", "1, 60", {"post 4200:18(1, 30, 2, 60)"}},
        {"lua_CfgMusic(0, -1)", "0, 30", {"post 4200:18(0, 30, 1, 60)"}},
        {"lua_CfgServerSwitch(2), lua_CfgServerSwitch(-1), lua_CfgServerSwitch(-2)", "nil, 0, 1", {}},
        {"AllowDetailInfo(-1), AllowDetailInfo(1), AllowDetailInfo(-1)", "0, nil, 1", {}},
    };
    for (const auto& [pszCode, pszResult, events] : CASES) {
        EXPECT_EQ(Lua(pszCode), pszResult) << pszCode;
        EXPECT_EQ(host.TakeEvents(), events) << pszCode;
    }
    Lua("lua_CfgSkillEffect(0)");
    EXPECT_TRUE(host.effects.bSkillEffectsHidden);
}

TEST_F(Settings, EachSaveWritesItsOwnKeysAndKeepsTheOthers)
{
    RestartWith("", "nIsSendRSInfo=5\r\n[Other]\r\nkey=6\r\n");
    Lua("lua_CfgSelfName(2) lua_CfgF11CustomTwo(0, 1, 1) lua_CfgF11CustomOneUse(0) lua_ChangeTaskLimit(0)");
    // Forgets what the start and the setters recorded, so that the checks below see the work of
    // lua_CfgApply alone.
    CRecording::ClearAll();
    Lua("lua_CfgApply()");
    // Applying writes the name and cover options but leaves the F11 and task keys absent, although
    // both were changed in memory.
    EXPECT_EQ(
        (std::vector{Saved("nSelfNameMode"), Saved("IsShowCover"), Saved("nLoginF11CustomTwo"), Saved("LimitTask")}),
        (std::vector{2, 1, -99, -99}));
    const stSentMessage sent = host.net.sent.at(0);
    EXPECT_EQ(Format("%s %d %d %d %d", sent.pszEntry, sent.nSessionId, sent.nTimeoutMs, sent.nSyncA, sent.nSyncB),
              "LoginNet 0 10000 11 22");
    ExpectSent(15, "2b 01");
    EXPECT_EQ(host.loginMgr.calls.Take(), Texts{"SetServerOption 1 1 1"});
    EXPECT_TRUE(ui.boxes.empty() && host.device.calls.empty());

    // These two write the F11 choices. Their events 128 and 129 end with an extra 1 that the
    // announcement at start-up does not have.
    Lua("lua_CfgSaveF11Custom() lua_CfgSaveF11Use()");
    EXPECT_EQ(host.TakeEvents(),
              (Texts{"post 4200:20", "send ActorSystem.ActorMgr 3500:127(1)",
                     "send ActorSystem.ActorMgr 3500:128(1, 12, 1)", "send ActorSystem.ActorMgr 3500:129(0, 1, 1)"}));
    Restart();
    EXPECT_EQ(Lua("lua_CfgSelfName(-1), lua_CfgF11CustomOneUse(-1), lua_IsTaskLimit()"), "2, 0, 0");
    // The first argument is read as a number and the others as flags, so 0, 1, 1 fills five bits
    // as 01100, which is 12.
    EXPECT_EQ(Saved("nLoginF11CustomTwo"), 12);
    // 5 + 6 = 11 holds only if the unrelated key and the other section both survived the saves.
    EXPECT_EQ(Saved("nIsSendRSInfo") + platform::ProfileInt("systemconfig.ini", "Other", "key", 0), 11);
}

TEST_F(Settings, ANewDisplayModeMustBeConfirmed)
{
    Lua("lua_CfgDisplayMode(2) lua_CfgVerticalSync(1) lua_CfgApply()");
    EXPECT_EQ(host.device.calls.Take(), (Texts{"ApplyMode 2 0 1", "ResetDevice 1"}));
    EXPECT_EQ(ui.screen, stRect(0, 0, 1280, 800));
    EXPECT_FALSE(host.bFrameLimited);
    EXPECT_EQ(ui.OpenBoxes().at(0).nKind, 26);
    // An answer for a box of kind 4 must not confirm the mode; the refusal after it still returns
    // the screen to 1024 by 768.
    ui.CallHook(HOOK_BOX_ANSWER, 0, stBoxAnswer{4, true});
    ui.AnswerBox(false);
    EXPECT_EQ(ui.screen, stRect(0, 0, 1024, 768));
    EXPECT_TRUE(ui.OpenBoxes().empty());

    EXPECT_EQ(Lua("lua_CfgDisplayMode(3), lua_CfgApply()"), "1");
    ui.AnswerBox(true);
    EXPECT_EQ(Lua("lua_CfgDisplayMode(-1)"), "3");
    EXPECT_TRUE(host.device.nMode == 3 && ui.OpenBoxes().empty());
}

TEST_F(Settings, ADeviceResetRefitsTheScreenAndDropsTheRequest)
{
    Lua("lua_CfgDisplayMode(2)");
    host.device.nWidth = 900;
    host.Raise(EVC_SYS, EV_SYS_DEVICE_RESET);
    Lua("lua_CfgApply()");
    // No ApplyMode appears, so the reset has discarded the mode 2 that was requested before it.
    EXPECT_EQ(host.device.calls.Take(), Texts{"ResetDevice 0"});
    EXPECT_EQ(ui.screen, stRect(0, 0, 900, 768));
    EXPECT_EQ(host.display.DrawsOf(stDrawCall::Kind::Viewport).at(0).nWidth, 900);
}

TEST_F(Settings, AWebPageAllowsNoFullScreen)
{
    const CFakeDesktop desktop;
    EXPECT_EQ(Lua("lua_CfgWindowed(0)"), "0");
    // The address only has to be non-null to stand for a hosting page. Full screen is then refused
    // with one tip, and the windowed state stays 1.
    host.device.pWebHostWindow = &host;
    EXPECT_EQ(Lua("lua_CfgWindowed(0), lua_CfgWindowed(1)"), "1, 1");
    EXPECT_EQ(host.hintCenter.tips.Take(), Texts{"53000: WEB模式下不支持全屏"});
}

TEST_F(Settings, TheFirstTwoVolumeAnswersOfEachSessionCount)
{
    // Restart runs after each round, so the second round proves that the count of answers begins
    // again.
    for (int nSession = 0; nSession < 2; ++nSession, Restart()) {
        EXPECT_EQ(host.Raise(EVC_SOUND, EV_SOUND_VOLUMES, -1, 5, 5, 5), EVENT_CONTINUE);
        // The first accepted answer sets the current values and the second the defaults. Each flag
        // means silent, so 0 turns into 1 in Lua. The volume 101 lies above 100 and becomes 0.
        EXPECT_EQ(host.Raise(EVC_SOUND, EV_SOUND_VOLUMES, 0, 30, 1, 101), EVENT_HANDLED);
        EXPECT_EQ(host.Raise(EVC_SOUND, EV_SOUND_VOLUMES, 1, 100, 0, 70), EVENT_HANDLED);
        EXPECT_EQ(host.Raise(EVC_SOUND, EV_SOUND_VOLUMES, 1, 9, 1, 9), EVENT_CONTINUE);
        EXPECT_EQ(Lua("{lua_CfgMusic(-1)}, {lua_CfgSoundEffects(-1)}, {lua_CfgMusic(-2)}, {lua_CfgSoundEffects(-2)}"),
                  "{1, 30}, {0, 0}, {0, 100}, {1, 70}");
    }
}

TEST_F(Settings, TheServerTellsItsSwitches)
{
    // The rows build on each other. The second byte switches on with 1 and off with 2, and the
    // third must be 1; otherwise the message is not handled and the switch keeps its value.
    for (const auto& [pszBody, nResult, pszAllowed] : {std::tuple{"37 03 01 00", 0, "0"},
                                                       {"37 01 02 00", 0, "0"},
                                                       {"37 01 01 00", 1, "1"},
                                                       {"37 01 01 02", 1, "1"},
                                                       {"37 02 01 01", 1, "0"}}) {
        EXPECT_EQ(host.Deliver(15, Hex(pszBody)), nResult) << pszBody;
        EXPECT_EQ(Lua("AllowDetailInfo(-1)"), pszAllowed) << pszBody;
    }
    // The first two bodies differ in the leading number or the kind and are ignored. The last two
    // end in 01 and 02, which gives on and off.
    for (const char* pszBody : {"0100 05 00*162", "0000 04 00*162", "0000 05 00*161 01", "0000 05 00*161 02"})
        host.Deliver(124, Hex(pszBody));
    EXPECT_EQ(host.TakeEvents(),
              (Texts{"send ActorSystem.ActorMgr 3500:127(1)", "send ActorSystem.ActorMgr 3500:127"}));
}

using Hotkeys = Settings;

TEST_F(Hotkeys, ACapturedKeyIsSavedUnlessItIsTakenOrReserved)
{
    // No slot is being changed yet, so this key must do nothing. The three presses after the next
    // line are passed over without a tip, and the capture goes on.
    Press('K');
    Lua("lua_SetChangingHotkeyIdx(1)");
    Press(116);
    Press(' ');
    Press(KEY_CTRL, {KEY_CTRL});
    EXPECT_TRUE(host.hintCenter.tips.empty());
    Press('A', {KEY_CTRL});
    Press('Z');
    EXPECT_EQ(host.hintCenter.tips.Take(), (Texts{"55160", "55160"}));
    EXPECT_EQ(ui.TakeEvents(), Texts{});

    // With both modifiers held Ctrl wins: 1000 + 75 for K gives the 1075 that is read back from
    // slot 1.
    Press('K', {KEY_CTRL, KEY_SHIFT});
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnUpdateCustomHotkey()"});
    Restart();
    EXPECT_EQ(Lua("lua_LoadCustomHotkey()"), "{[0]=65, 1075, 88, 1065, 1090, 1088}");
}

TEST_F(Hotkeys, FortyFourKeysAreReserved)
{
    std::string strReserved;
    // Index 6 is past the last slot, so keys that are not reserved are stored nowhere and the loop
    // can go on pressing.
    Lua("lua_SetChangingHotkeyIdx(6)");
    for (const int32_t nModifier : std::initializer_list<int32_t>{0, KEY_CTRL, KEY_ALT, KEY_SHIFT}) {
        for (char cKey = '0'; cKey <= 'Z'; ++cKey) {
            Press(cKey, {nModifier});
            if (host.hintCenter.tips.Take() == Texts{"55159"})
                strReserved += cKey;
        }
        strReserved += ' ';
    }
    // The groups are no modifier, Ctrl, Alt and Shift: 25 + 7 + 7 + 5 = 44.
    EXPECT_EQ(strReserved, "0123456789BCDFGHJMQRSTVWY 123CEVW 123EGST 12345 ");
    EXPECT_EQ(Saved("nSkill_1"), -99) << "there is no slot 6";
}

TEST_F(Hotkeys, ScriptsClearWithoutSavingAndSetWithoutChecking)
{
    // Indexes outside 0 to 5 are ignored, and the last call has no slot to change, so 49 maps to
    // -1. Slot 2 is cleared to 0 in memory only.
    Lua("lua_ClearHotkey(2) lua_ClearHotkey(6) lua_ClearHotkey(-1) lua_SetCurHotkey(49)");
    EXPECT_EQ(Lua("lua_GetHotkeyMappingFunc(0), lua_GetHotkeyMappingFunc(1088), lua_GetHotkeyMappingFunc(49)"),
              "2, 5, -1");
    EXPECT_EQ(Saved("nSkill_3"), -99);
    Lua("lua_SetChangingHotkeyIdx(5) lua_SetCurHotkey(49)");
    // Setting slot 5 saves the other slots too, so the earlier clearing now reaches the file. Key
    // names count from 1: slot 2 is nSkill_3. A plain 1 is reserved when pressed, yet a script may
    // set it.
    EXPECT_EQ(std::pair(Saved("nSkill_3"), Saved("nSkill_6")), std::pair(0, 49));
    // The thousands give the modifier, 1 for Ctrl, 2 for Alt and 3 for Shift, and the rest is the
    // key: 2066 is Alt and 66, B. A 4 adds no prefix.
    EXPECT_EQ(
        Lua("local t = lua_TranslateKeyValueToString return t(0), t(49), t(1065), t(2066), t(3067), t(4068), t(1000)"),
        "'', '1', 'Ctrl+A', 'Alt+B', 'Shift+C', 'D', 'Ctrl+'");
}

} // namespace
