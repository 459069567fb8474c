#include "playcore/hintcenter/AttackReminder.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t POPUP_CRITICAL = 13;
constexpr int32_t POPUP_CRITICAL_HEAL = 14;
constexpr int32_t POPUP_CRITICAL_AMOUNT = 20;
constexpr int32_t POPUP_CRITICAL_HEAL_AMOUNT = 21;

constexpr int32_t NO_GROUP = -1;
constexpr int32_t GROUP_UI = 5;
constexpr int32_t EFFECT_TYPE_UI = 7;

/// What a run of kinds has in common.
struct stKindTraits {
    int32_t nFirst;
    int32_t nLast;
    bool bNeedsAmount;
    int32_t nGroup;
    int32_t nGroupAtFeet;
    std::optional<int32_t> nOffsetY;
    bool bScattered = false;
};

constexpr stKindTraits KIND_TRAITS[] = {
    {0, 1, true, 0, 1, {}},    {2, 2, true, 2, 3, {}},     {3, 3, false, 0, 1, {}},
    {4, 8, false, 6, 6, {}},   {9, 12, false, 2, 2, {}},   {13, 14, true, NO_GROUP, NO_GROUP, {}},
    {15, 15, true, 6, 6, -80}, {16, 17, false, 4, 4, 270}, {18, 19, false, 4, 4, 70},
    {20, 21, false, 0, 1, 70}, {22, 29, true, 6, 6, -80},  {30, 31, true, 2, 2, {}, true},
};

stKindTraits TraitsOf(int32_t nKind)
{
    nKind &= ~POPUP_AT_FEET;
    for (const stKindTraits& traits : KIND_TRAITS) {
        if (nKind >= traits.nFirst && nKind <= traits.nLast)
            return traits;
    }
    return {nKind, nKind, false, NO_GROUP, NO_GROUP, {}};
}

/// The user interface draws only the popups that no other group claims.
int32_t GroupOf(IEffect& effect)
{
    const int32_t nKind = effect.GetPopupKind();
    const stKindTraits traits = TraitsOf(nKind & 0xFF);
    const int32_t nGroup = nKind & POPUP_AT_FEET ? traits.nGroupAtFeet : traits.nGroup;
    if (effect.GetType() != EFFECT_TYPE_UI)
        return nGroup;
    return nGroup == NO_GROUP ? GROUP_UI : NO_GROUP;
}

stPoint StartOffset(int32_t nKind, int32_t nActorHeight)
{
    const stKindTraits traits = TraitsOf(nKind);
    if (traits.bScattered)
        return {std::rand() % 50 - 25, -(std::rand() % 20 + 20)};
    return {std::rand() % 10 - 5, traits.nOffsetY.value_or(nKind & POPUP_AT_FEET ? nActorHeight : 0)};
}

} // namespace

CAttackReminder::~CAttackReminder()
{
    for (const Group& group : m_Groups) {
        for (const stPopup& popup : group) {
            if (m_Host.pEffects)
                m_Host.pEffects->Destroy(popup.nHandle);
        }
    }
}

bool CAttackReminder::IsWorthShowing(int32_t nKind, int32_t nAmount)
{
    return nAmount > 0 || (nAmount == 0 && !TraitsOf(nKind).bNeedsAmount);
}

bool CAttackReminder::ConcernsHero(IActor& actor) const
{
    if (!m_Host.pActors->IsOtherPlayer(&actor))
        return true;
    ITeam* pTeam = m_Host.pTeamMgr->GetTeam();
    return (pTeam && pTeam->HasMember(actor.GetGid())) || actor.BelongsToHero();
}

void CAttackReminder::Add(stAttackRecord record, IActor& actor)
{
    IAvatar* pAvatar = actor.GetAvatar();
    if (!pAvatar || !ConcernsHero(actor))
        return;
    record.nActorId = pAvatar->GetSceneId();
    Show(0, record);

    // A critical hit's number is a popup of its own.
    const int32_t nKind = record.nKind & ~POPUP_AT_FEET;
    if (nKind == POPUP_CRITICAL || nKind == POPUP_CRITICAL_HEAL) {
        record.nKind += (nKind == POPUP_CRITICAL ? POPUP_CRITICAL_AMOUNT : POPUP_CRITICAL_HEAL_AMOUNT) - nKind;
        Show(0, record);
    }
}

void CAttackReminder::Update(int32_t nElapsedMs)
{
    constexpr int32_t SPACING_MS = 500;
    constexpr int64_t LONGEST_MS = 10000;

    m_nSinceLast = static_cast<int32_t>(std::min(int64_t{m_nSinceLast} + nElapsedMs, LONGEST_MS));
    if (m_Pending.empty() || m_nSinceLast < SPACING_MS)
        return;
    Show(0, m_Pending.front());
    m_Pending.pop_front();
    m_nSinceLast = 0;
}

void CAttackReminder::DrawUi()
{
    for (const stPopup& popup : m_Groups[GROUP_UI])
        popup.pEffect->Draw();
}

void CAttackReminder::Show(int32_t nLane, const stAttackRecord& record)
{
    IEffectMgr* pEffects = m_Host.pEffects;
    IAvatar* pAvatar = pEffects && m_Host.pScene ? m_Host.pScene->FindAvatar(record.nActorId) : nullptr;
    if (!pAvatar)
        return;
    const stPoint offset = StartOffset(record.nKind, pAvatar->GetBox(true).nHeight);
    IEffect* pEffect = pEffects->CreatePopup(record.nAmount, 50, record.nKind, record.position, offset, record.nValue,
                                             nLane, 0.04F, record.nExtra);
    if (!pEffect)
        return;

    const int32_t nHandle = pEffects->Place(pEffect, record.position.nX, record.position.nY, true);
    const int32_t nGroup = GroupOf(*pEffect);
    if (nGroup == NO_GROUP)
        return pEffects->Destroy(nHandle);
    m_Groups[nGroup].push_back({pEffect, nHandle});
    for (Group& group : m_Groups)
        Relayout(group);
}

void CAttackReminder::Relayout(Group& group)
{
    std::erase_if(group, [&](const stPopup& popup) {
        if (!popup.pEffect->IsFinished())
            return false;
        m_Host.pEffects->Destroy(popup.nHandle);
        popup.pEffect->Release();
        return true;
    });

    for (auto earlier = group.begin(); earlier != group.end(); ++earlier) {
        const stRect taken = earlier->pEffect->GetRect(true);
        for (auto later = earlier + 1; later != group.end(); ++later) {
            const stRect rect = later->pEffect->GetRect(true);
            if (GetRectRelation(taken, rect) != RECT_DISJOINT)
                PushAside(*later->pEffect, rect);
        }
    }
}

/// Out of its own box, to the left and right in turn: at 30 degrees when it is new, straight up at 300 ms.
void CAttackReminder::PushAside(IEffect& effect, const stRect& rect)
{
    constexpr int32_t UPRIGHT_AGE_MS = 300;
    const double dAngle = std::clamp(effect.GetAge(), 0, UPRIGHT_AGE_MS) * 1.0471 / UPRIGHT_AGE_MS + 0.5236;
    const double dLength = std::min(rect.nWidth / std::cos(dAngle), rect.nHeight / std::sin(dAngle)) * 1.2;
    const auto dx = static_cast<int32_t>(std::cos(dAngle) * dLength);
    effect.MoveBy(m_bPushRight ? dx : -dx, static_cast<int32_t>(-std::sin(dAngle) * dLength));
    m_bPushRight = !m_bPushRight;
}
