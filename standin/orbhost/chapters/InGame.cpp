// Life in the world: maps, the head-up display, the server's questions and gifts, and the player's settings.

#include "modules/Send.h"
#include "standin/orbhost/Playthrough.h"
#include "standin/world/InGameMessages.h"

namespace {

constexpr int32_t CONTROL_PLACE_LINE = 17;
constexpr int32_t CONTROL_QUESTION = 75;
constexpr int32_t CONTROL_COUNTDOWN = 76;
constexpr int32_t CONTROL_GIFT_NAME = 1232;
constexpr int32_t TIMED_LOADING_MS = 3000;
constexpr int32_t FADE_MS = 3000;

// Map 10005 is the one that group 1, number 5 leads to in VisitAnInstance; the drawn place line
// needs its name.
void Prepare(CPlaythrough& play)
{
    play.host.mapNames.names.insert({{1, "桃源村"}, {10005, "幽冥洞"}});
}

// Calls the draw hook directly with a control that lives only for this call. What the module draws
// is then told as a "screen" line, which Expect can find.
void DrawControl(CPlaythrough& play, int32_t nControl, stRect rect)
{
    CControl control;
    control.rect = rect;
    play.host.ui.CallHook(HOOK_DRAW_CONTROL, nControl, stControlRecord{nControl}, &control);
}

/// The scripts open the loading window with its panel, and close it when the loading screen has ended.
void WatchLoading(CPlaythrough& play, int32_t nMs)
{
    play.host.ui.openWindows.insert(WINDOW_LOADING);
    play.Expect("panel loading");
    play.host.RunFor(nMs);
    play.Expect("sent message 82:");
    play.Expect("panel gameui");
    play.host.ui.openWindows.erase(WINDOW_LOADING);
}

void ChangeMap(CPlaythrough& play, uint16_t nGroup, uint16_t nNumber)
{
    play.host.Deliver(MSG_CHANGE_MAP, ingame::ChangeMap(nGroup, nNumber, 1200, 3400));
    play.host.actors.nMapId = nGroup * MAPS_PER_GROUP + nNumber; // the actor manager hears the message too
    WatchLoading(play, TIMED_LOADING_MS + FADE_MS);
}

void VisitAnInstance(CPlaythrough& play)
{
    play.Step("A portal leads into an instance, behind the timed loading screen");
    ChangeMap(play, 1, 5);
    play.Expect("OnEnterMap(1, 10005)");
    DrawControl(play, CONTROL_PLACE_LINE, {850, 4, 170, 16});
    // The hero's position of 1200, 3400 is shown as (12,34).
    play.Expect("screen 幽冥洞 (12,34)");

    play.Step("A script reads the actor table");
    // Eval puts quotes around strings and commas between results, so the expected text is built in
    // the same form.
    const std::string strHero = "'" + play.host.actors.Hero().name + "', 1200, 3400";
    play.Check("name and position", play.Lua("local me = lua_GetActorTable() return me.name, me.x, me.y") == strHero);
}

// Starts on the instance's map and ends on map 1, with the loading window closed again.
void LoseTheConnection(CPlaythrough& play)
{
    play.Step("The connection drops and comes back");
    play.host.Raise(EVC_NETMSG, EV_NET_CONNECTION_LOST, 1);
    play.Expect("正在重新连接");
    play.host.Raise(EVC_NETMSG, EV_NET_RECONNECTED);
    play.Expect("断线自动重连成功");
    play.host.ui.CloseAllBoxes();

    play.Step("The server has the role enter the village again, which drives the loading screen to its end");
    play.host.Deliver(MSG_REENTER_MAP, ingame::EnterWorld(0, 1));
    play.host.actors.nMapId = 1;
    // One frame is enough here, because this loading screen is not a timed one.
    WatchLoading(play, CHost::FRAME_MS);
    play.Expect("ResumeSession");
    play.Expect("OnEnterWorld()");
    play.Check("the map", play.Lua("lua_GetMapInfo().mapId") == "1");
}

void AnswerQuestion(CPlaythrough& play)
{
    play.Step("The server wants to know that a human is playing");
    play.host.Deliver(MSG_QUESTION, ingame::TextQuestion(90, "哪一个是水果？", {"石头", "桃子", "铁剑"}));
    play.host.ui.openWindows.insert(WINDOW_QUESTION);
    play.Expect("OnOpenCheatingAuthDlg(1, 7, 2, 3, 1)");
    // The question allows 90 seconds. After these 5 there are 85 left, which the countdown shows
    // as 1 minute 25.
    play.host.RunFor(5000);
    DrawControl(play, CONTROL_QUESTION, {400, 300, 220, 60});
    DrawControl(play, CONTROL_COUNTDOWN, {400, 370, 220, 20});
    play.Expect("剩余时间：1分25秒");
    // The result is not compared, but it is printed, and a Lua error would end the run.
    play.Lua("lua_GetAuthChoices()");
    play.Lua("lua_ChooseAuthAnswer(1, true)");
    play.Expect("sent message 111: 01 07 11 11 11 11 22 22 22 22 00 00");
    play.host.ui.openWindows.erase(WINDOW_QUESTION);
}

void ClaimGift(CPlaythrough& play)
{
    play.Step("A gift is waiting, and the player claims it");
    // The answer has to be in place before the script asks for the list. It refers to play, which
    // outlives the server that keeps it.
    play.server.Answer(MSG_REQUEST_LIST, [&](const CBytes&) {
        play.server.Reply(MSG_GIFTS, ingame::GiftList(1, {{0x2A, 2, "初入江湖新手成长豪华大礼包"}}));
    });
    play.Lua("lua_RequestGiftList()");
    play.Expect("OnOpenGiftDrawing(1)");
    play.host.ui.CallHook(HOOK_DRAW_ITEM, CONTROL_GIFT_NAME, stDrawItem{400, 300, 200, 20, CONTROL_GIFT_NAME, 0});
    // The name has 13 characters; the first 8 are drawn, followed by dots.
    play.Expect("screen 初入江湖新手成长...");
    play.Lua("lua_ClaimGift(0)");
    // The gift's 0x2A comes back as eight bytes with the lowest first: 2a and seven zeros.
    play.Expect("sent message 106: 02 2a 00 00 00 00 00 00 00 02");
}

void PlayWorld(CPlaythrough& play)
{
    // Does nothing when the chapters before have already led into the world.
    play.EnterStage(STATE_GAME);
    VisitAnInstance(play);
    LoseTheConnection(play);
    AnswerQuestion(play);
    ClaimGift(play);
}

void ChangeSettings(CPlaythrough& play)
{
    play.Step("The player hides the monsters' names and applies the settings");
    play.Lua("lua_CfgMonsterName(0) lua_CfgApply()");
    play.Expect("sent message 15: 2b 01");

    play.Step("The first skill goes on Ctrl+K");
    play.Lua("lua_SetChangingHotkeyIdx(0)");
    // Ctrl has to count as held while the key event is raised, and is let go right after, so that
    // it does not affect later keys.
    play.host.input.keysDown = {KEY_CTRL};
    play.host.Raise(EVC_INPUT, EV_INPUT_KEYDOWN, 'K');
    play.host.input.keysDown.clear();
    play.Expect("OnUpdateCustomHotkey()");
    play.Lua("lua_SetChangingHotkeyIdx(-1)");
}

// Needs the values that ChangeSettings left. The visit to the role screen removes the in-game
// module, so values that are still right afterwards were stored outside it.
void FindSettingsAgain(CPlaythrough& play)
{
    play.Step("Back in the world after a visit to the role screen, both are as the player left them");
    play.Lua("lua_Logout(4)");
    play.WaitUntil("the role screen", [&] { return IsInState(&play.host, STATE_ROLE_SELECTION); });
    // Once the module is gone its Lua function is no longer defined, and the bare name gives nil.
    play.Check("the in-game module is gone", play.Lua("lua_CfgMonsterName") == "nil");
    // Index 1 is the second role, which the Roles chapter created.
    play.Lua("lua_EnterWorld(1)");
    WatchLoading(play, CHost::FRAME_MS);
    play.Check("the setting", play.Lua("lua_CfgMonsterName(-1), lua_CfgMonsterName(-2)") == "0, 1");
    play.Check("the hotkey", play.Lua("lua_TranslateKeyValueToString(lua_LoadCustomHotkey()[0])") == "'Ctrl+K'");
}

void PlaySettings(CPlaythrough& play)
{
    play.EnterStage(STATE_GAME);
    ChangeSettings(play);
    FindSettingsAgain(play);
}

// The place decides when a chapter plays: Tips, Tasks and Activities come between these two.
// Prepare runs for the whole run ahead of them, so the map names are there for both.
const stChapter WORLD(EChapter::World, "In the world", PlayWorld, Prepare);
const stChapter SETTINGS(EChapter::Settings, "Settings and hotkeys", PlaySettings);

} // namespace
