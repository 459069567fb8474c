/*
 * Turns the server's system notices into tips, speech, camera shakes and other effects.
 * HandleNotice first tells the user interface, then looks at the tip's route: a scroll notice may
 * end there, and a route chosen by the caller plays its effect and goes on. Next it searches
 * SPECIAL_NOTICES for a handler of the id. A notice that no handler takes is shown as a plain tip
 * with its text as the arguments. The handlers split that text at spaces with Words and get all
 * they need from stNotice.
 */
#include "playcore/hintcenter/Notices.h"

#include "host/ICamera.h"
#include "kernel/Wire.h"
#include "modules/IClientDownload.h"
#include "playcore/hintcenter/HintCenter.h"

#include <cstdlib>

namespace {

constexpr uint16_t MARKER_SYSTEM_NOTICE = 27;
constexpr size_t SHORT_TEXT_LENGTH = 255;

#pragma pack(push, 1)
// These structs are laid over rows of the resource tables. The reserved bytes hold the fields in
// place, so their sizes must not change unless the rows do.
struct stMonsterRow {
    uint8_t reserved[9];
    char szName[32];
};

struct stNpcRow {
    uint8_t reserved[34];
    char szName[32];
    uint8_t reserved2[74];
    char szPlace[32];
};
// 34 + 32 + 74 bytes come before szPlace.
static_assert(offsetof(stNpcRow, szPlace) == 140);

struct stSkillRow {
    uint8_t reserved[28];
    char szName[32];
};
#pragma pack(pop)

// Lives only while HandleNotice runs: text is a view that owns nothing, and nSpeakerId refers to
// the tip centre's own member, so writing it outlasts the notice.
struct stNotice {
    CHintCenter& center;
    const stTipHost& host;
    int32_t& nSpeakerId;
    int32_t nTipId;
    std::string_view text;

    /// The first Count - 1 words and the rest of the text, or nothing when it has too few spaces.
    template <size_t Count>
    std::optional<std::array<std::string, Count>> Words() const
    {
        std::array<std::string, Count> words;
        std::string_view rest = text;
        // With Count 3, "7 1200 3400 x" gives "7", "1200" and "3400 x". Two spaces in a row give
        // an empty word, which is why some handlers test for one.
        for (size_t i = 0; i + 1 < Count; ++i) {
            const size_t nSpace = rest.find(' ');
            if (nSpace == std::string_view::npos)
                return std::nullopt;
            words[i] = rest.substr(0, nSpace);
            rest.remove_prefix(nSpace + 1);
        }
        words.back() = rest;
        return words;
    }

    void Show(std::string_view extra) const { center.ShowTipText(0, nTipId, extra); }
};

/// Decimal, or hexadecimal after "0x", or octal after "0".
int32_t NumberInAnyBase(std::string_view word)
{
    // "0x10" gives 16, "010" gives 8 and a word without a number 0. Values beyond 32 bits end at
    // the nearest limit instead of wrapping.
    return static_cast<int32_t>(
        std::clamp<long long>(std::strtoll(std::string(word).c_str(), nullptr, 0), INT32_MIN, INT32_MAX));
}

// The routes that take something from the front of the text

/// "icon label arguments"
bool ShowOnNoticeBar(const stNotice& notice)
{
    constexpr int32_t ICON_KIND_PORTRAIT = 6;

    const auto words = notice.Words<3>();
    // With false the notice goes on through the rest of HandleNotice.
    if (!words || (*words)[0].empty())
        return false;
    const auto& [strIcon, strLabel, strExtra] = *words;
    // The head points into strLabel and both end with this function, so the pointer in nRouteArg
    // is good only during the call below.
    const stNoticeHead head{ICON_KIND_PORTRAIT, LeadingInt(strIcon), strLabel.c_str()};
    notice.center.ShowTipTextEx(0, notice.nTipId, AsParam(&head), 0, strExtra);
    return true;
}

void PlayEffectOnScreen(const stTipHost& host, const std::string& strName)
{
    const auto has = [&](char c) { return FindChar(strName, c) != std::string_view::npos; };
    // The name becomes part of a file name, so one with a folder, a drive or ".." is not played.
    if (!host.pEffects || has('/') || has('\\') || has(':') || strName.find("..") != std::string::npos)
        return;
    IEffect* pEffect = host.pEffects->CreateEffect((strName + ".eff").c_str(), nullptr, -1, 0, 0, 80);
    if (pEffect && host.pDisplay)
        host.pEffects->Place(pEffect, host.pDisplay->GetWidth() / 2, host.pDisplay->GetHeight() / 2, true);
    else if (pEffect)
        pEffect->Release();
}

/// "effect route arguments"
void ShowWithEffect(const stNotice& notice)
{
    const auto effectAndRest = notice.Words<2>();
    if (!effectAndRest || effectAndRest->front().empty())
        return;
    PlayEffectOnScreen(notice.host, effectAndRest->front());
    // "boom 3 hello" plays boom and shows the tip by route 3 with "hello"; "boom 3" only plays the
    // effect. Either way HandleNotice carries on afterwards.
    if (const auto words = notice.Words<3>())
        notice.center.ShowTipTextEx(0, notice.nTipId, LeadingInt((*words)[1]), 0, (*words)[2]);
}

// The ids with a meaning of their own. Each gives false to have the notice shown like any other.

bool Ignore(const stNotice&)
{
    // True without doing anything keeps HandleNotice from showing the notice.
    return true;
}

bool ShowWithoutArguments(const stNotice& notice)
{
    notice.Show({});
    return true;
}

/// "monster x y"
bool ShowMonsterPlace(const stNotice& notice)
{
    const auto words = notice.Words<3>();
    IResourceMgr* pResources = notice.host.pResources;
    // The row stays null when words are missing, too, so the block below can use *words without a
    // test.
    const auto* pRow = static_cast<const stMonsterRow*>(
        words && pResources ? pResources->GetMonsterRow(LeadingInt((*words)[0])) : nullptr);
    if (pRow) {
        // "12 34500 7800" puts "(345,78)" behind the monster's name.
        const std::string strPlace =
            Format(Unscramble(SCRAMBLED("(%d,%d)")), LeadingInt((*words)[1]) / 100, LeadingInt((*words)[2]) / 100);
        notice.Show(std::string(TextOf(pRow->szName)) + ' ' + strPlace);
    }
    return pRow != nullptr;
}

/// The words become one, so that one placeholder takes them all.
bool ShowAsList(const stNotice& notice)
{
    std::string strList;
    for (size_t i = 0; i < notice.text.size(); ++i) {
        // "a b c" becomes "a、b、c". A space at the very end stays, so the list does not end in a
        // separator.
        if (notice.text[i] == ' ' && i + 1 < notice.text.size())
            strList += Unscramble(SCRAMBLED("、"));
        else
            strList += notice.text[i];
    }
    notice.Show(strList);
    return true;
}

/// "actor saying"
bool LetActorSpeak(const stNotice& notice)
{
    constexpr int32_t SPEECH_NEARBY = 1;

    const stTipHost& host = notice.host;
    const auto words = notice.Words<2>();
    if (!words)
        return true;
    // Stored before the actor is looked up, so the id is kept even when nobody speaks.
    notice.nSpeakerId = LeadingInt((*words)[0]);
    // The second word is the id of a record, not the saying itself; what the actor says is that
    // record's name.
    const stNamedRecord* pSaying =
        host.pNamedRecords ? host.pNamedRecords->FindRecord(LeadingInt((*words)[1])) : nullptr;
    if (pSaying && host.pChat && host.pActors && host.pActors->FindActor(notice.nSpeakerId))
        host.pChat->Say(notice.nSpeakerId, SPEECH_NEARBY, std::string(TextOf(pSaying->szName)).c_str());
    return true;
}

/// "template text"
bool LetTemplateSpeak(const stNotice& notice)
{
    constexpr int32_t SPEECH_BUBBLE = 5;

    const stTipHost& host = notice.host;
    const auto words = notice.Words<2>();
    // CollectActors gathers the actors that GetCollectedActor then gives out by index. The count
    // is 0 when words or a module are missing, so the loop needs no tests for them.
    const int32_t nCount = words && host.pActors && host.pChat ? host.pActors->CollectActors() : 0;
    for (int32_t i = 0; i < nCount; ++i) {
        IActor* pActor = host.pActors->GetCollectedActor(i);
        // Everyone with this template says the text, not just the first one found.
        if (pActor && pActor->GetTemplateId() == LeadingInt((*words)[0]))
            host.pChat->Say(pActor->GetActorId(), SPEECH_BUBBLE, (*words)[1].c_str());
    }
    return true;
}

/// "npc skill"
bool ShowSkillTeacher(const stNotice& notice)
{
    constexpr int32_t TABLE_SKILLS = 7;

    IResourceMgr* pResources = notice.host.pResources;
    const auto words = notice.Words<2>();
    if (!words || !pResources)
        return false;
    const auto* pNpc = static_cast<const stNpcRow*>(pResources->GetNpcRow(LeadingInt((*words)[0])));
    const int32_t nSkill = LeadingInt((*words)[1]);
    // The id's table is checked first, so that a row of another table is never read as a
    // stSkillRow.
    const auto* pSkill = pResources->GetTableOfId(nSkill) == TABLE_SKILLS
                             ? RowByKey<stSkillRow>(pResources, TABLE_SKILLS, nSkill)
                             : nullptr;
    if (!pNpc || !pSkill)
        return false;
    // The tip gets three arguments: the npc, its place and the skill.
    notice.Show(std::string(TextOf(pNpc->szName))
                    .append(" ")
                    .append(TextOf(pNpc->szPlace))
                    .append(" ")
                    .append(TextOf(pSkill->szName)));
    return true;
}

bool UpdateGmCommand(const stNotice& notice)
{
    const auto words = notice.Words<2>();
    if (words && notice.host.pGameUI)
        notice.host.pGameUI->FireUIEvent(UIE_OnUpdateGMCommandInfo, Unscramble(SCRAMBLED("%d, %d, %d, %d")),
                                         LeadingInt((*words)[0]), LeadingInt((*words)[1]), 0, 0);
    return true;
}

bool ShowFirstKill(const stNotice& notice)
{
    constexpr int32_t TIP_FIRST_KILL = 51800;
    notice.center.ShowTipText(0, TIP_FIRST_KILL, notice.text);
    return true;
}

/// The tip for a run of at least so many kills; the longest run comes first.
struct stKillTip {
    int32_t nKills;
    int32_t nTipId;
};

/// "name kills"
bool ShowKills(const stNotice& notice, std::span<const stKillTip> tips, int32_t nLogLine)
{
    const auto words = notice.Words<2>();
    if (!words)
        return true;
    const int32_t nKills = LeadingInt((*words)[1]);
    // Takes the first row that is reached, so the rows must run from many kills to few. In a spree
    // 12 kills fail at 25, 20 and 15 and match 10, tip 51805; 2 kills match nothing and show no
    // tip.
    const auto tip = std::ranges::find_if(tips, [&](const stKillTip& row) { return nKills >= row.nKills; });
    if (words->front().empty())
        notice.center.LogLine(LOG_LEVEL_INFO, CHintCenter::LOG_SOURCE, nLogLine, "%s",
                              Unscramble(SCRAMBLED("连杀提示缺少角色名")));
    else if (tip != tips.end())
        notice.center.ShowTipText(0, tip->nTipId, words->front());
    return true;
}

bool ShowMultiKill(const stNotice& notice)
{
    constexpr stKillTip TIPS[] = {{3, 51802}, {2, 51801}};
    return ShowKills(notice, TIPS, 1507);
}

bool ShowKillingSpree(const stNotice& notice)
{
    constexpr stKillTip TIPS[] = {{25, 51808}, {20, 51807}, {15, 51806}, {10, 51805}, {5, 51804}, {3, 51803}};
    return ShowKills(notice, TIPS, 1533);
}

/// Has the download say how far the map is; false without the download module.
bool RemindOfMap(const stNotice& notice, int32_t nMapId)
{
    // Looked up on each call, as stTipHost is not asked for this module.
    auto* pDownload = notice.center.FindModule<IClientDownload>();
    if (pDownload)
        pDownload->IsMapReady(nMapId, true);
    return pDownload != nullptr;
}

/// "name map": someone of the party cannot follow to that map yet.
bool ShowWhoLacksMap(const stNotice& notice)
{
    const auto words = notice.Words<2>();
    if (!words)
        return true;
    IActor* pHero = MainActorOf(notice.host.pActors);
    const std::string_view heroName = OrEmpty(pHero ? pHero->GetName() : nullptr);
    // If the player is the one without the map, the download reports it; otherwise the tip names
    // the other person. Without a hero heroName is empty and the tip is shown.
    if (!heroName.empty() && EqualsNoCase(heroName, (*words)[0]))
        RemindOfMap(notice, LeadingInt((*words)[1]));
    else
        notice.Show((*words)[0]);
    return true;
}

bool ShowOwnMissingMap(const stNotice& notice)
{
    const int32_t nMapId = NumberInAnyBase(notice.text);
    // A text that is no number gives 0 and, like a missing download module, has the notice shown
    // as a plain tip.
    return nMapId >= 1 && RemindOfMap(notice, nMapId);
}

/// "strength duration period"; a duration of -1 has no end.
bool ShakeCamera(const stNotice& notice)
{
    constexpr int32_t SHAKE_TIMED = 1;
    constexpr int32_t SHAKE_ENDLESS = 3;

    auto* pCamera = notice.center.FindModule<ICamera>();
    const auto words = notice.Words<3>();
    if (words && pCamera) {
        // Only a negative word gives -1: "0xFFFFFFFF" is clamped to INT32_MAX and shakes for a set
        // time.
        const int32_t nDurationMs = NumberInAnyBase((*words)[1]);
        pCamera->Shake(nDurationMs == -1 ? SHAKE_ENDLESS : SHAKE_TIMED, NumberInAnyBase((*words)[0]), nDurationMs,
                       NumberInAnyBase((*words)[2]));
    }
    return true;
}

/// "mode colour duration"
bool FadeScreen(const stNotice& notice)
{
    const auto words = notice.Words<3>();
    if (words && notice.host.pLoadingMgr)
        notice.host.pLoadingMgr->SetScreenFade(LeadingInt((*words)[0]), LeadingInt((*words)[1]),
                                               LeadingInt((*words)[2]));
    return true;
}

/// "name seconds"
bool ShowDuration(const stNotice& notice)
{
    if (const auto words = notice.Words<2>()) {
        const int32_t nSeconds = LeadingInt((*words)[1]);
        // "name 3725" becomes "name 1 2 5": hours, minutes and seconds as arguments of their own.
        notice.Show(Format("%s %d %d %d", (*words)[0].c_str(), nSeconds / 3600, nSeconds % 3600 / 60, nSeconds % 60));
    }
    return true;
}

struct stSpecialNotice {
    int32_t nTipId;
    bool (*pfnHandle)(const stNotice&);
    // What HandleNotice returns if the handler gives true; after false it is not used.
    int32_t nResult;
    // The text is cut to this length before the handler sees it. Rows that leave it out take the
    // text whole.
    size_t nMaxLength = std::string_view::npos;
};

constexpr stSpecialNotice SPECIAL_NOTICES[] = {
    {21033, ShowSkillTeacher, EVENT_CONTINUE},
    {21041, Ignore, EVENT_CONTINUE},
    {21242, ShowWhoLacksMap, EVENT_HANDLED, SHORT_TEXT_LENGTH},
    {21243, ShowOwnMissingMap, EVENT_HANDLED, SHORT_TEXT_LENGTH},
    {21576, LetActorSpeak, EVENT_HANDLED},
    {22767, ShakeCamera, EVENT_HANDLED, SHORT_TEXT_LENGTH},
    {22803, ShowMonsterPlace, EVENT_CONTINUE},
    {22804, ShowWithoutArguments, EVENT_CONTINUE},
    {22805, ShowAsList, EVENT_CONTINUE},
    {22806, ShowAsList, EVENT_CONTINUE},
    {22814, UpdateGmCommand, EVENT_HANDLED},
    {24101, ShowMultiKill, EVENT_HANDLED, SHORT_TEXT_LENGTH},
    {24102, ShowKillingSpree, EVENT_HANDLED, SHORT_TEXT_LENGTH},
    {24103, ShowFirstKill, EVENT_HANDLED},
    {24301, Ignore, EVENT_CONTINUE},
    {24302, Ignore, EVENT_CONTINUE},
    {24734, ShowAsList, EVENT_CONTINUE},
    {24735, ShowAsList, EVENT_CONTINUE},
    {31585, FadeScreen, EVENT_HANDLED, SHORT_TEXT_LENGTH},
    {46180, LetTemplateSpeak, EVENT_HANDLED, SHORT_TEXT_LENGTH},
    {46183, ShowDuration, EVENT_HANDLED, SHORT_TEXT_LENGTH},
};

} // namespace

int32_t HandleNotice(CHintCenter& center, const stNoticeMessage& message, int32_t& nSpeakerId)
{
    // Messages with another marker are left alone, before even the user interface hears of them.
    if (message.nMarker != MARKER_SYSTEM_NOTICE)
        return EVENT_CONTINUE;
    stNotice notice{center, center.GetTipHost(), nSpeakerId, message.nTipId,
                    message.nTextLength != 0 ? TextOf(message.szText) : ""};
    // Sent for each system notice, whatever becomes of it below. The text stands between quotes in
    // the event, hence Escaped.
    if (notice.host.pGameUI)
        notice.host.pGameUI->FireUIEvent(UIE_OnSysNotice, "%d, '%s'", notice.nTipId, Escaped(notice.text).c_str());

    const stTipRecord* pRecord = center.FindTip(notice.nTipId);
    // Ends here only if the bar took the notice; a text with too few words goes on as an ordinary
    // one.
    if (pRecord && pRecord->nRouteType == ROUTE_SCROLL_NOTICE && ShowOnNoticeBar(notice))
        return EVENT_CONTINUE;
    if (pRecord && pRecord->nRouteType == ROUTE_CHOSEN_BY_CALLER)
        ShowWithEffect(notice);

    const auto* pSpecial = std::ranges::find(SPECIAL_NOTICES, notice.nTipId, &stSpecialNotice::nTipId);
    if (pSpecial != std::end(SPECIAL_NOTICES)) {
        // The cut stays in place when the handler gives false, so the plain tip below shows the
        // shortened text.
        notice.text = ClipText(notice.text, pSpecial->nMaxLength);
        if (pSpecial->pfnHandle(notice))
            return pSpecial->nResult;
    }
    notice.Show(notice.text);
    return EVENT_CONTINUE;
}
