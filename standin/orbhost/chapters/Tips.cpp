/*
 * Sends notices to the hint center and follows them into tips, the notice bar, a message box, the
 * show-off banner and the level reminder. Most enter as server messages, while the boast is a
 * direct call and the level change an actor event. Time is run on between the steps so that
 * animations can play out, and pictures are taken while the tips are still visible.
 */
#include "standin/world/Tips.h"
#include "modules/IHintCenter.h"
#include "standin/orbhost/Playthrough.h"

namespace {

void Prepare(CPlaythrough& play)
{
    CHost& host = play.host;
    AddSampleTips(host);
    AddLevelReminders(host);
    // ScrollNotice's text ends in map id 12, and this is the name expected on the screen in its
    // place.
    host.mapNames.names[12] = "落霞谷";
    host.display.shapes["res\\uires\\tips\\bottombar.gsa"] = {627, 30};
    host.display.shapes["res\\uires\\tips\\marquee.gsa"] = {657, 33};
}

/// Lets an animation run without telling of every frame.
void Watch(CPlaythrough& play, int32_t nMs)
{
    play.Narrate();
    play.host.RunFor(nMs);
}

void StackTips(CPlaythrough& play)
{
    play.Step("Loot, a countdown and two announcements arrive together");
    play.host.Deliver(MSG_NOTICE, NoticeBody(21801, "7001"));
    play.host.Deliver(MSG_NOTICE, NoticeBody(21801, "7002"));
    play.host.Deliver(MSG_NOTICE, NoticeBody(30004, ""));
    play.host.Deliver(MSG_NOTICE, NoticeBody(30002, "10"));
    play.host.Deliver(MSG_NOTICE, NoticeBody(30003, ""));
    Watch(play, 3000);
    play.SavePicture("stacked-tips");
    play.Expect("screen 青铜甲");
    play.Expect("screen 前方道路已经开启");
    // The long wait lets the stack clear before the next step begins.
    Watch(play, 30000);
}

void ScrollNotice(CPlaythrough& play)
{
    play.Step("A victory is announced on the notice bar");
    play.host.Deliver(MSG_NOTICE, NoticeBody(30001, "3 战报 云中鹤 12"));
    Watch(play, 1500);
    CControl& bar = play.host.ui.Control("UI.gameui.NoticeBar");
    // The bar's two parts are drawn by calling their hooks, a square of 48 by 48 and a line of 480
    // by 20. This happens 1500 ms in, while the notice is still showing.
    play.host.ui.CallHook(HOOK_DRAW_ITEM, 1601, stDrawItem{220, 60, 48, 48, 1601}, &bar);
    play.host.ui.CallHook(HOOK_DRAW_ITEM, 1600, stDrawItem{320, 72, 480, 20, 1600}, &bar);
    play.SavePicture("notice-bar");
    play.Expect("screen 落霞谷");
    Watch(play, 3000);
}

void AnswerBox(CPlaythrough& play)
{
    play.Step("A friend's invitation opens a box, and the player accepts");
    play.host.Deliver(MSG_NOTICE, NoticeBody(30005, "小雪"));
    play.host.ui.AnswerBox(true);
    // The last argument, 30005, is the id of the notice that opened the box, so the answer can be
    // matched to its question.
    play.Check("the answer goes out", play.host.TakeEvents(EVC_TIP).back() == "send 3900:2(0, 1, 30005)");
    play.Expect("小雪邀请你加入队伍");
}

void ShowOff(CPlaythrough& play)
{
    play.Step("A player's boast scrolls through the banner");
    FindModule<IHintCenter>(static_cast<IKernel*>(&play.host))->AddShowOff(0, "今晚八点攻城，不见不散！", 5);
    play.Expect("OnOpenShowOffBar(1, 0, '今晚八点攻城");
    // The banner must have closed by itself after 13 seconds, which the script call with 0 shows.
    Watch(play, 13000);
    play.Expect("OnOpenShowOffBar(0)");
}

void LevelUp(CPlaythrough& play)
{
    play.Step("The hero reaches level 20, and the reminder panel has a new page");
    // The hero is added when there is none yet, so the step does not depend on another chapter
    // having done so.
    stActor& hero =
        play.host.actors.actors.contains(stActorMgr::HERO_ID) ? play.host.actors.Hero() : play.host.actors.AddHero();
    // The hero is made ready at level 19, so that 20 is a rise. The attribute is changed before
    // each event is raised, and the old level is put back at the end.
    const int32_t nLevelBefore = std::exchange(hero.attributes[ATTR_LEVEL], 19);
    play.host.Raise(EVC_ACTOR, EV_ACTOR_HERO_READY);
    hero.attributes[ATTR_LEVEL] = 20;
    play.host.Raise(EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED, 20, 0, 19);
    play.Lua("lua_GetRULData_ItemInfo(3, 0)");
    play.Expect("szName='青铜剑'");
    play.Expect("OnOpenRemindLevelUp(0, 1)");
    hero.attributes[ATTR_LEVEL] = nLevelBefore;
}

void Play(CPlaythrough& play)
{
    play.EnterStage(STATE_GAME);
    StackTips(play);
    ScrollNotice(play);
    AnswerBox(play);
    ShowOff(play);
    LevelUp(play);
}

const stChapter CHAPTER(EChapter::Tips, "Tips and notices", Play, Prepare);

} // namespace
