// The tip centre and the level reminder, with tips whose routes, texts and arguments come from the input.

#include "fuzz/support/FuzzSession.h"
#include "modules/IHintCenter.h"
#include "playcore/hintcenter/TipRecord.h"
#include "standin/world/InGameMessages.h"
#include "standin/world/Tips.h"

DECLARE_MODULE_FACTORY(CreateHintCenter);
DECLARE_MODULE_FACTORY(CreateRemindLevelUp);

namespace {

constexpr int32_t INPUT_TIPS[] = {1, 2, 3};

const stSurface SURFACE{
    {{MSG_NOTICE, NoticeBody(INPUT_TIPS[0], "1 2 3 4")},
     {MSG_NOTICE, NoticeBody(30001, "Ann 1")},
     {MSG_CHANGE_MAP, ingame::ChangeMap(0, 1, 10, 10)}},
    {{EVC_GAME, EV_GAME_MAP_ENTERED}, {EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED}, {EVC_ACTOR, EV_ACTOR_HERO_READY}},
    {{20, 25, 30, 20501, 21801, 30001, 30002, 30003, 30004, 30005, 30006, 30007, 51800, TIP_FREE_TEXT},
     {"[s=0]",  "[s=6]",  "[s=76]", "[s=",  "[s", "[c=5]", "[c=",  "[c=n]", "[/c]",
      "[/s",    "[t=30]", "[t=",    "[/t]", "[",  "]",     "/C30", "/<",    "/</>",
      "/[WPM=", "0x",     " ",      "1 ",   ",",  "=",     ">",    "Hero",  ".eff"}}};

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

/// What the other modules ask of it.
void CallInterface(CFuzzSession& session)
{
    CFuzzInput& input = session.input;
    IHintCenter& tips = *FindModule<IHintCenter>(session.host.GetModuleMgr());
    const uint8_t nCall = input.Byte() % 12;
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
    AddSampleTips(host);
    AddLevelReminders(host);
    for (const int32_t nTipId : INPUT_TIPS)
        AddTip(host, {nTipId, static_cast<int8_t>(input.Byte() % (ROUTE_BOX_WARNING + 2)), input.Text(), input.Byte()});
    host.Create(CreateHintCenter, "HintCenter");
    host.Create(CreateRemindLevelUp, "RemindLevelUp");
    host.Start();
    session.Play(CallInterface);
    return 0;
}
