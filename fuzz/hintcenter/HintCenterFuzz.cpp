// The tip centre and the level reminder, with tips whose routes, texts and arguments come from the input.

#include "fuzz/support/FuzzSession.h"
#include "modules/IHintCenter.h"
#include "modules/IRemindLevelUp.h"
#include "playcore/hintcenter/TipRecord.h"
#include "standin/world/InGameMessages.h"
#include "standin/world/Tips.h"

DECLARE_MODULE_FACTORY(CreateHintCenter);
DECLARE_MODULE_FACTORY(CreateRemindLevelUp);

namespace {

constexpr int32_t INPUT_TIPS[] = {1, 2, 3};
constexpr int32_t SCROLL_NOTICE_TIP = 30001; // a sample tip of that route
constexpr int32_t ATTACKED_BY_PLAYER_TIP = 51521;
constexpr int32_t FREE_MARQUEE_TIP = 59000;

/// The entry record of message 3, which runs from its third byte to the body's end.
CBytes EntryRecord()
{
    const CBytes body = ingame::EnterWorld(0, 1);
    return CBytes(std::span(body).subspan(2));
}

const stSurface SURFACE{
    {{MSG_NOTICE, NoticeBody(INPUT_TIPS[0], "1 2 3 4")},
     {MSG_NOTICE, NoticeBody(30001, "Ann 1")},
     // The notices that do more than show their tip.
     {MSG_NOTICE, NoticeBody(21033, "3001 12")},
     {MSG_NOTICE, NoticeBody(21242, "Hero 31")},
     {MSG_NOTICE, NoticeBody(21243, "31")},
     {MSG_NOTICE, NoticeBody(21576, "2 7")},
     {MSG_NOTICE, NoticeBody(22767, "0x10 500 2")},
     {MSG_NOTICE, NoticeBody(22803, "3001 1 10 10")},
     {MSG_NOTICE, NoticeBody(22805, "a b c")},
     {MSG_NOTICE, NoticeBody(22814, "1 2")},
     {MSG_NOTICE, NoticeBody(24102, "Ann 5")},
     {MSG_NOTICE, NoticeBody(24103, "Ann")},
     {MSG_NOTICE, NoticeBody(31585, "1 500 2")},
     {MSG_NOTICE, NoticeBody(46180, "3001 hello")},
     {MSG_NOTICE, NoticeBody(46183, "Ann 3700")},
     {MSG_CHANGE_MAP, ingame::ChangeMap(0, 1, 10, 10)}},
    {{EVC_GAME, EV_GAME_MAP_ENTERED}, {EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED}, {EVC_ACTOR, EV_ACTOR_HERO_READY}},
    {{20, 25, 30, 20501, 21801, 30001, 30002, 30003, 30004, 30005, 30006, 30007, 51800, TIP_FREE_TEXT,
      ATTACKED_BY_PLAYER_TIP, FREE_MARQUEE_TIP},
     {"[s=0]",  "[s=6]",  "[s=76]", "[s=",  "[s", "[c=5]", "[c=",  "[c=n]", "[/c]",
      "[/s",    "[t=30]", "[t=",    "[/t]", "[",  "]",     "/C30", "/<",    "/</>",
      "/[WPM=", "0x",     " ",      "1 ",   ",",  "=",     ">",    "Hero",  ".eff"}},
    {{EVC_GAME, EV_GAME_MAP_ENTERED, 0, EntryRecord()}}};

/// The routes that the input gave its own tips, which decide what a caller of ShowTipEx passes.
std::array<int8_t, std::size(INPUT_TIPS)> s_InputRoutes;

void ShowTip(IHintCenter& tips, CFuzzInput& input)
{
    const int32_t nRow = input.Int();
    const int32_t nTipId = input.Flag() ? input.OneOf(INPUT_TIPS) : input.Int();
    const std::string strText = input.Text();
    if (input.Flag())
        tips.ShowTip(nRow, nTipId, "%s", strText.c_str());
    else
        tips.ShowTipWithCallback(
            nRow, nTipId, 0, [](stMsgBoxCallback) {}, 1, 2, 3, 4, "%s", strText.c_str());
}

bool TakesNoticeHead(int32_t nTipId)
{
    for (size_t i = 0; i < std::size(INPUT_TIPS); ++i) {
        if (INPUT_TIPS[i] == nTipId)
            return s_InputRoutes[i] == ROUTE_SCROLL_NOTICE;
    }
    return nTipId == SCROLL_NOTICE_TIP;
}

/// A scroll notice's caller passes the address of its head, the warning of an attack an actor id, any other a route
/// or box argument.
void ShowTipEx(IHintCenter& tips, CFuzzInput& input)
{
    const int32_t nRow = input.Int();
    const size_t nChoice = input.Byte() % (std::size(INPUT_TIPS) + 3);
    int32_t nTipId = input.Flag() ? ATTACKED_BY_PLAYER_TIP : input.Int();
    if (nChoice < std::size(INPUT_TIPS))
        nTipId = INPUT_TIPS[nChoice];
    else if (nChoice == std::size(INPUT_TIPS))
        nTipId = SCROLL_NOTICE_TIP;
    const std::string strLabel = input.Text();
    const stNoticeHead head{input.Int(), input.Int(), input.Flag() ? strLabel.c_str() : nullptr};
    const auto pHead = std::make_unique<stNoticeHead>(head); // alone in its block, so that a read past it shows
    const intptr_t nRouteArg = TakesNoticeHead(nTipId) ? (input.Byte() < 240 ? AsParam(pHead.get()) : 0) : input.Int();
    const std::string strText = input.Text();
    tips.ShowTipEx(nRow, nTipId, nRouteArg, input.Int(), "%s", strText.c_str());
}

/// Looks up a name into a block of exactly the room that the callers give.
void GetIndexedName(IHintCenter& tips, CFuzzInput& input)
{
    const auto pName = std::make_unique<char[]>(20);
    int32_t nLength = 0;
    const auto nIndex = static_cast<uint32_t>(input.Int());
    char* pszOut = input.Flag() ? pName.get() : nullptr;
    tips.GetIndexedName(nIndex, pszOut, input.Flag() ? &nLength : nullptr);
}

/// What the other modules ask of it.
void CallInterface(CFuzzSession& session)
{
    CFuzzInput& input = session.input;
    IHintCenter& tips = *FindModule<IHintCenter>(session.host.GetModuleMgr());
    const uint8_t nCall = input.Byte() % 20;
    const int32_t nFirst = input.Int();
    const int32_t nSecond = input.Int();
    const stPoint position{100, 100};
    switch (nCall) {
    case 0:
        return tips.SetTipParamText(nFirst, nSecond, input.Text().c_str());
    case 1:
        return tips.SetTipParamInt(nFirst, nSecond, input.Int());
    case 2:
        return tips.AddShowOff(nFirst, input.Text().c_str(), nSecond);
    case 3:
        return tips.AddAttackReminder(nFirst, nSecond, input.Int(), &position, &session.host.actors.Hero(), 0);
    case 4:
        return tips.ShowScreenMask(nFirst);
    case 5:
        return tips.HideFloatTips(nFirst);
    case 6:
    case 7:
        return ShowTipEx(tips, input);
    case 8:
        tips.ShowTipCode(nFirst);
        return;
    case 9:
        tips.FindTableRow(nFirst, nSecond);
        return;
    case 10:
        return GetIndexedName(tips, input);
    case 11:
        return tips.EnableTips(nFirst);
    case 12:
        return nFirst % 2 != 0 ? tips.HideRender() : tips.ShowRender();
    case 13:
        if (auto* pReminder = FindModule<IRemindLevelUp>(session.host.GetModuleMgr(), "RemindLevelUp"))
            pReminder->Remind(nFirst);
        return;
    default:
        return ShowTip(tips, input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFuzzSession session({pData, nSize}, SURFACE);
    CHost& host = session.host;
    CFuzzInput& input = session.input;
    host.actors.AddHero("Hero", 20);
    host.actors.AddActor(2, ACTOR_PLAYER, "Ann");
    host.actors.AddNpc(3, 3001); // whom the notices name
    AddSampleTips(host);
    AddLevelReminders(host);
    host.loginMgr.nDebugMode = input.Byte() % 2;
    for (size_t i = 0; i < std::size(INPUT_TIPS); ++i) {
        s_InputRoutes[i] = static_cast<int8_t>(input.Byte() % (ROUTE_BOX_WARNING + 2));
        AddTip(host, {INPUT_TIPS[i], s_InputRoutes[i], input.Text(), input.Byte()});
    }
    host.Create(CreateHintCenter, "HintCenter");
    host.Create(CreateRemindLevelUp, "RemindLevelUp");
    host.Start();
    session.Play(CallInterface);
    return 0;
}
