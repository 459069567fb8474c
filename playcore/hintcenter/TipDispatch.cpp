/*
 * Takes a tip id with optional arguments, finds its record and sends the text to chat, floating
 * tips, the scroll notice, message boxes or UI events. Most ways in end in Dispatch, which drops
 * unwanted tips, plays the sound and expands the text, and then in Route, which picks the outlets
 * from the route type. The callback variant registers its callback and goes straight to Route. Two
 * ids take their own path in ShowTipTextEx: one warns of an attacker, the other floats its
 * argument without a record.
 */
#include "playcore/hintcenter/HintCenter.h"

#include "playcore/hintcenter/ProfileSection.h"
#include "playcore/hintcenter/TipDiagnostics.h"

#include <cstdarg>

namespace {

enum ESpecialTip : int32_t {
    TIP_MANY_GAINS = 21801, ///< comes in bursts, so five tips may float at once for a while
    TIP_ONCE_ONLY = 21808,
    TIP_NEVER_SHOWN = 48103,
    TIP_ATTACKED_BY_PLAYER = 51521,
    TIP_FREE_MARQUEE = 59000,
};

// The negative values are instructions, not channels: NO_CHAT writes no line, and CHANNEL_BY_FLAG
// makes Route derive channel 0 or 1 from the record.
enum EChatChannel : int32_t { NO_CHAT = -2, CHANNEL_BY_FLAG = -1, CHANNEL_COMBAT = 2, CHANNEL_GAIN = 3 };

/// The routes that write a chat line, float, or do both.
struct stTextRoute {
    ETipRoute eRoute;
    EChatChannel eChannel;
    ETipRoute eFloatKind;
    bool bDroppedWhenRepeated = false;
    ERichMode eChatMode = RICH_MODE_PLAIN;
};

// Boxes, notices, the couplet and the timer box are absent because Route handles them itself.
// TextRouteOf gives such a route an entry that writes nothing, floats nothing and is not dropped
// when repeated.
constexpr stTextRoute TEXT_ROUTES[] = {
    {ROUTE_CHAT, CHANNEL_BY_FLAG, ROUTE_NONE, false, RICH_MODE_CHAT},
    {ROUTE_CHAT_ALT, CHANNEL_BY_FLAG, ROUTE_NONE, false, RICH_MODE_CHAT},
    {ROUTE_CHAT_AND_FLOAT, CHANNEL_BY_FLAG, ROUTE_FLOAT, true, RICH_MODE_CHAT},
    {ROUTE_CHAT_AND_BOTTOM_BAR, CHANNEL_BY_FLAG, ROUTE_BOTTOM_BAR, false, RICH_MODE_CHAT},
    {ROUTE_CHAT_AND_MARQUEE, CHANNEL_BY_FLAG, ROUTE_CHAT_AND_MARQUEE},
    {ROUTE_COMBAT_CHAT, CHANNEL_COMBAT, ROUTE_NONE},
    {ROUTE_COMBAT_CHAT_AND_FLOAT, CHANNEL_COMBAT, ROUTE_FLOAT},
    {ROUTE_GAIN_CHAT_AND_FLOAT, CHANNEL_GAIN, ROUTE_FLOAT},
    {ROUTE_FLOAT, NO_CHAT, ROUTE_FLOAT, true},
    {ROUTE_FLOAT_ALT, NO_CHAT, ROUTE_FLOAT_ALT, true},
    {ROUTE_TITLE, NO_CHAT, ROUTE_TITLE, true},
    {ROUTE_BOTTOM_BAR, NO_CHAT, ROUTE_BOTTOM_BAR, true},
    {ROUTE_MARQUEE, NO_CHAT, ROUTE_MARQUEE, true},
    {ROUTE_MARQUEE_RISING, NO_CHAT, ROUTE_MARQUEE_RISING},
};

stTextRoute TextRouteOf(intptr_t nRoute)
{
    const auto* pFound = std::ranges::find(TEXT_ROUTES, nRoute, &stTextRoute::eRoute);
    return pFound == std::end(TEXT_ROUTES) ? stTextRoute{ROUTE_NONE, NO_CHAT, ROUTE_NONE} : *pFound;
}

template <size_t Size>
std::string_view FormatArguments(char (&szBuffer)[Size], const char* pszFormat, va_list args)
{
    szBuffer[0] = '\0';
    if (pszFormat)
        SafeVsprintf(szBuffer, Size, pszFormat, args);
    // The view points into the caller's buffer, so it must not outlive it. A null format gives an
    // empty view.
    return szBuffer;
}

/// Undoes the escapes of a text that was written for a script. An escaped line break becomes a space.
std::string Unescaped(std::string_view text)
{
    std::string strPlain;
    for (size_t i = 0, nLength = 0; i < text.size(); i += nLength) {
        const char cEscaped = text[i] == '\\' && i + 1 < text.size() ? text[i + 1] : '\0';
        // Two bytes are consumed for an escape. Anything else, a lone backslash included, resets
        // the step to the length of the whole character, so that one of several bytes is copied
        // unsplit.
        nLength = 2;
        if (cEscaped == '"' || cEscaped == '\'' || cEscaped == '\\') {
            strPlain += cEscaped;
        } else if (cEscaped == '\n' || cEscaped == '\r') {
            strPlain += ' ';
        } else {
            nLength = CharLengthAt(text, i);
            strPlain += text.substr(i, nLength);
        }
    }
    return strPlain;
}

} // namespace

// The ways in

int32_t CHintCenter::ShowTip(int32_t nRow, int32_t nTipId, const char* pszFormat, ...)
{
    char szExtra[TIP_BUFFER_SIZE];
    va_list args;
    va_start(args, pszFormat);
    const std::string_view extra = FormatArguments(szExtra, pszFormat, args);
    va_end(args);
    return ShowTipText(nRow, nTipId, extra);
}

int32_t CHintCenter::ShowTipText(int32_t nRow, int32_t nTipId, std::string_view extra)
{
    if (nTipId == 0)
        return 0;
    // Sent before the table and the switch are checked, so listeners hear of a tip even when
    // nothing will be shown.
    SendEvent(EVC_TIP, EV_TIP_RAISED, nTipId);
    if (!m_pTipTable || !m_bTipsOn)
        return 0;

    return Guarded([&] {
        extra = ClipText(extra, TIP_BUFFER_SIZE - 1);
        if (m_Host.pGameUI)
            m_Host.pGameUI->FireUIEvent(UIE_OnRemind, "%d, '%s'", nTipId, Escaped(extra).c_str());
        const CProfileSection section("Remind");
        // With a route argument of 0, a record that leaves the route to the caller shows nothing
        // from here, and a scroll notice has no head and is not queued.
        return Dispatch(nRow, nTipId, extra, 0, 0);
    });
}

int32_t CHintCenter::ShowTipEx(int32_t nRow, int32_t nTipId, intptr_t nRouteArg, int32_t nBoxArg, const char* pszFormat,
                               ...)
{
    char szExtra[TIP_BUFFER_SIZE];
    va_list args;
    va_start(args, pszFormat);
    const std::string_view extra =
        FormatArguments(szExtra, nTipId == TIP_ATTACKED_BY_PLAYER ? nullptr : pszFormat, args);
    va_end(args);
    return Guarded([&] { return ShowTipTextEx(nRow, nTipId, nRouteArg, nBoxArg, extra); });
}

int32_t CHintCenter::ShowTipTextEx(int32_t nRow, int32_t nTipId, intptr_t nRouteArg, int32_t nBoxArg,
                                   std::string_view extra)
{
    if (!m_pTipTable)
        return 0;
    // WarnOfAttacker raises this same id again, but through ShowTip, which goes directly to
    // Dispatch and so does not come back to this branch.
    if (nTipId == TIP_ATTACKED_BY_PLAYER)
        WarnOfAttacker(static_cast<int32_t>(nRouteArg));
    else if (nTipId == TIP_FREE_MARQUEE)
        m_pTipsReminder->Add(ROUTE_MARQUEE, Unescaped(extra), nullptr);
    else
        return Dispatch(nRow, nTipId, extra, nRouteArg, nBoxArg);
    // Both special ids report 1, even when the attacker had already been warned of or was not
    // found.
    return 1;
}

int32_t CHintCenter::ShowTipWithCallback(int32_t nRow, int32_t nTipId, int32_t nUserValue, MsgBoxCallback pfnCallback,
                                         int32_t p1, int32_t p2, int32_t p3, int32_t p4, const char* pszFormat, ...)
{
    const stTipRecord* pRecord = m_pTipTable ? FindTipOrExplain(nTipId) : nullptr;
    // Refused before the callback is stored, so a tip that cannot ask a question leaves a callback
    // that is already waiting in place.
    if (!pRecord || !CTipBoxes::TakesCallback(pRecord->nRouteType))
        return 0;
    m_Boxes.SetCallback(pfnCallback, {nUserValue, 0, nTipId, {p1, p2, p3, p4}});

    char szExtra[512];
    va_list args;
    va_start(args, pszFormat);
    const std::string_view extra = FormatArguments(szExtra, pszFormat, args);
    va_end(args);
    // Dispatch is bypassed, so there is no sound, no check for repeats or skipped ids and no limit
    // on the text's length. The box gets 0 for both of its values.
    Guarded([&] { Route({*pRecord, nRow, 0, 0, m_Params.ExpandTipParams(nRow, OrEmpty(pRecord->pszText), extra)}); });
    return 1;
}

/// Once for each attacker, until the fight is over.
void CHintCenter::WarnOfAttacker(int32_t nActorId)
{
    constexpr int32_t MASK_ATTACKED = 2;

    // An actor that cannot be found is not entered in the set, so a later report of the same
    // attacker tries again.
    IActor* pActor =
        m_Host.pActors && !m_setShownTargets.contains(nActorId) ? m_Host.pActors->FindActor(nActorId) : nullptr;
    if (!pActor)
        return;
    // The 64-bit id is passed as two 32-bit halves, low half first, because each %u reads 32 bits:
    // 0x100000002 becomes "2 1".
    const auto llGid = static_cast<uint64_t>(pActor->GetGid());
    ShowTip(0, TIP_ATTACKED_BY_PLAYER, Unscramble(SCRAMBLED("%s %u %u")), OrEmpty(pActor->GetName()).data(),
            static_cast<uint32_t>(llGid), static_cast<uint32_t>(llGid >> 32));
    ShowScreenMask(MASK_ATTACKED);
    m_setShownTargets.insert(nActorId);
}

// Whether a tip is shown

int32_t CHintCenter::Dispatch(int32_t nRow, int32_t nTipId, std::string_view extra, intptr_t nRouteArg, int32_t nBoxArg)
{
    // IsSkipped marks the once-only tip as shown as soon as it is asked, so it must be called just
    // once for each tip raised.
    const stTipRecord* pRecord = m_pTipTable && !IsSkipped(nTipId) ? FindTipOrExplain(nTipId) : nullptr;
    if (!pRecord)
        return 0;
    // The sound comes before the checks on the text and on repeats, so a record with an empty text
    // can serve as a sound alone, and a dropped repeat is still heard.
    if (pRecord->nSoundId != 0)
        PostEvent(EVC_SOUND, EV_SOUND_PLAY, pRecord->nSoundId);

    const std::string_view text = OrEmpty(pRecord->pszText);
    if (text.empty() || text.size() >= TIP_TEXT_LIMIT)
        return 0;
    // IsTiresome is asked first, so it also sees tips whose route is not dropped. The route is the
    // record's own: a tip whose route the caller chooses is never dropped here, whichever route
    // that is.
    if (m_Repeats.IsTiresome(nTipId, !extra.empty()) && TextRouteOf(pRecord->nRouteType).bDroppedWhenRepeated)
        return 0;

    const stTip tip{*pRecord, nRow, nRouteArg, nBoxArg, m_Params.ExpandTipParams(nRow, text, extra)};
    // The limit is raised before Route, so it already applies to the tip that triggers it.
    if (nTipId == TIP_MANY_GAINS) {
        m_bFiveTips = true;
        m_pTipsReminder->SetMaxShown(CMainTips::BURST_SLOTS);
    }
    if (IsMountingRetried(tip.strText))
        return 0;
    Route(tip);
    return 1;
}

bool CHintCenter::IsSkipped(int32_t nTipId) const
{
    static bool s_bOnceOnlyShown = false;
    // The first request finds the flag unset, sets it and lets the tip through; later ones fall
    // through to the warning. Other ids stop at the first test and leave the flag alone. The flag
    // is static, so it lasts as long as the process.
    if (nTipId != TIP_ONCE_ONLY || !std::exchange(s_bOnceOnlyShown, true))
        return nTipId == TIP_NEVER_SHOWN;
    if (m_Host.pChat)
        m_Host.pChat->AddWarningText("提示被特意跳过，ID：%d", nTipId);
    return true;
}

const stTipRecord* CHintCenter::FindTipOrExplain(int32_t nTipId) const
{
    const stTipRecord* pRecord = FindTip(nTipId);
    // Without a login module the explanation is given as if debug mode were on.
    if (m_Host.pChat && (!m_Host.pLoginMgr || m_Host.pLoginMgr->GetDebugMode(false) >= 1))
        ExplainMissingTip(*m_Host.pChat, pRecord, nTipId);
    return pRecord;
}

/// A complaint about the mount is kept from a player who is being led somewhere and simply walks on.
bool CHintCenter::IsMountingRetried(std::string_view text)
{
    // The event carries this variable's address, and a listener answers by writing to it. If none
    // does, it stays 0 and the tip is shown.
    int32_t bWalksOn = 0;
    if (text.find("坐骑") != std::string_view::npos)
        SendEvent(EVC_RIDE, EV_RIDE_MOUNT_QUERY, 0, 1, AsParam(&bWalksOn));
    if (bWalksOn && m_Host.pChat)
        m_Host.pChat->AddWarningText("上坐骑失败，接着自动寻路");
    return bWalksOn != 0;
}

// How it is shown

void CHintCenter::Route(const stTip& tip)
{
    const intptr_t nRoute = tip.record.nRouteType == ROUTE_CHOSEN_BY_CALLER ? tip.nRouteArg : tip.record.nRouteType;
    const stTextRoute route = TextRouteOf(nRoute);
    if (route.eChannel != NO_CHAT && m_Host.pChat) {
        // A flag of 1 gives channel 1, and any other flag gives channel 0.
        const int32_t nChannel =
            route.eChannel == CHANNEL_BY_FLAG ? tip.record.nChatFlag == 1 : int32_t{route.eChannel};
        m_Host.pChat->AddChatLine(nChannel, DisplayTextOf(tip).c_str());
    }
    // Floating tips get the expanded text with its mark-up still in it, whereas chat gets the
    // parsed display text.
    if (route.eFloatKind != ROUTE_NONE && m_pTipsReminder)
        m_pTipsReminder->Add(route.eFloatKind, tip.strText, &tip.record);

    // These two go by the record alone: a caller's route number is no address, and says nothing of a box's style.
    if (tip.record.nRouteType == ROUTE_SCROLL_NOTICE)
        QueueNotice(tip);
    if (CTipBoxes::IsBox(tip.record.nRouteType))
        m_Boxes.Open(DisplayTextOf(tip), tip.record, tip.nRow, static_cast<int32_t>(tip.nRouteArg), tip.nBoxArg);

    if ((nRoute == ROUTE_COUPLET || nRoute == ROUTE_TIMER_BOX) && m_Host.pGameUI) {
        const int32_t nEvent = nRoute == ROUTE_COUPLET ? UIE_OnShowCouplet : UIE_OnTimerMessageBox;
        m_Host.pGameUI->FireUIEvent(nEvent, "'%s'", Escaped(DisplayTextOf(tip)).c_str());
    }
}

void CHintCenter::QueueNotice(const stTip& tip)
{
    // For this route the argument is the address of the caller's head, which must stay valid
    // during the call. The label is copied into a string, so the queue does not depend on the
    // caller's memory for it.
    const auto* pHead = reinterpret_cast<const stNoticeHead*>(tip.nRouteArg); // NOLINT(performance-no-int-to-ptr)
    if (!pHead || !m_pScrollNotice)
        return;
    CRichText rich(m_Host.pChat);
    rich.ParseRichText(tip.strText.c_str(), RICH_MODE_ALERT);
    m_pScrollNotice->Add({pHead->nIconKind, pHead->nIconId, std::string(OrEmpty(pHead->pszLabel)), rich.GetSegments()});
}

std::string CHintCenter::DisplayTextOf(const stTip& tip) const
{
    CRichText rich(m_Host.pChat);
    // The mode follows the record's route type, not the resolved one, so a chat route chosen by
    // the caller is parsed as plain.
    rich.ParseRichText(tip.strText.c_str(), TextRouteOf(tip.record.nRouteType).eChatMode);
    return rich.GetDisplayText();
}
