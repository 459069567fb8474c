/*
 * Picks the picture for an actor or an item from its kind and its head number, template id or
 * grade, and passes it on with the control's rectangle to be drawn. One chooser serves the target
 * and another the target's own target; both ask the same lookup, which gives null without the item
 * module. Since a null image draws nothing, most paths hand the result on unchecked. Between draws
 * only the id of the last target logged for its missing head is kept.
 */
#include "playcore/hud/HeadIcons.h"

#include "host/IControl.h"
#include "host/IDisguiseMgr.h"
#include "host/IInspection.h"
#include "playcore/hud/Drawing.h"

#include <utility>

namespace {

enum EIconKind : int32_t {
    ICON_NPC = 1,
    ICON_SMALL_MONSTER = 2,
    ICON_MONSTER = 4,
    ICON_OBJECT = 6,
    ICON_OWN_HEAD = 7,
    ICON_PLAYER_HEAD = 8,
    ICON_SMALL = 9, ///< small heads and grade marks
};

constexpr int32_t STATUS_TARGET_ID = 11;
constexpr int32_t LINE_NO_HEAD = 1768;
constexpr stPoint TARGET_ICON_INSET{10, 5};

} // namespace

IImage* CHeadIcons::Icon(int32_t nKind, int32_t nId, bool bMarked)
{
    return m_Host.pItems ? m_Host.pItems->GetIcon(nKind, nId, bMarked) : nullptr;
}

IImage* CHeadIcons::NpcIcon(IActor& npc)
{
    return Icon(npc.IsObject() ? ICON_OBJECT : ICON_NPC, npc.GetTemplateId());
}

// Looked up afresh on each call, so no actor pointer is held from one draw to the next. A result
// that is not null also proves that the actor manager is there, which the target of target relies
// on.
IActor* CHeadIcons::Target()
{
    IActorMgr* pActors = m_Host.Actors();
    return pActors ? pActors->FindActor(pActors->GetTargetId()) : nullptr;
}

void CHeadIcons::DrawHeroHead(IActor& hero, const stRect& rect)
{
    // The last argument asks for the marked icon once the hero is dead.
    if (hero.GetHeadNumber() > 0)
        DrawCentred(Icon(ICON_OWN_HEAD, hero.GetHeadNumber(), !hero.IsAlive()), rect);
}

void CHeadIcons::DrawPortrait(IActor* pActor, const stRect& rect)
{
    if (IAvatar* pAvatar = pActor ? pActor->GetAvatar() : nullptr)
        DrawFitted(pAvatar->GetPortrait(), rect);
}

// The target

void CHeadIcons::DrawTargetHead(const stRect& rect)
{
    IActor* pTarget = Target();
    if (!pTarget)
        return;
    // Only a player without a positive head number goes on to the portrait. Other kinds stop here
    // even when their icon turns out null.
    if (pTarget->GetKind() != ACTOR_PLAYER || pTarget->GetHeadNumber() > 0) {
        DrawAt(TargetIcon(*pTarget), rect, TARGET_ICON_INSET.nX, TARGET_ICON_INSET.nY);
        return;
    }
    DrawPortrait(pTarget, rect);
    // The exchange stores the new id and returns the old one, so a headless target is logged when
    // it is first drawn and not again on each frame. Only one id is remembered: going from A to B
    // and back to A logs three times.
    if (std::exchange(m_llLoggedGid, pTarget->GetGid()) != pTarget->GetGid())
        m_Host.LogError(LINE_NO_HEAD, "目标角色图标错误_绘制：gid=%lld, head=%d", static_cast<long long>(m_llLoggedGid),
                        pTarget->GetHeadNumber());
}

IImage* CHeadIcons::TargetIcon(IActor& target)
{
    switch (target.GetKind()) {
    case ACTOR_MONSTER:
    case ACTOR_PET:
        return Icon(ICON_MONSTER, target.GetTemplateId());
    case ACTOR_NPC:
        return NpcIcon(target);
    case ACTOR_PLAYER:
        // An active disguise replaces the head by the icon of the mask. This asks the item module
        // directly instead of through Icon, so it has to check the pointer itself.
        if (auto* pMasks = m_Host.module.FindModule<IDisguiseMgr>(); pMasks && pMasks->IsActive() && m_Host.pItems)
            return m_Host.pItems->GetIconByNumber(ICON_OBJECT, pMasks->GetMaskOf(&target), false);
        return Icon(ICON_PLAYER_HEAD, target.GetHeadNumber());
    default:
        // The main actor can be its own target, and then shows its own head. Other kinds have no
        // icon here.
        return &target == m_Host.Hero() && target.GetHeadNumber() > 0 ? Icon(ICON_OWN_HEAD, target.GetHeadNumber())
                                                                      : nullptr;
    }
}

void CHeadIcons::DrawTargetOfTarget(const stRect& rect)
{
    IActor* pTarget = Target();
    // The target's own target is an actor id held in one of its status values.
    if (IActor* pActor = pTarget ? m_Host.Actors()->FindActor(pTarget->GetStatus(STATUS_TARGET_ID)) : nullptr)
        DrawFitted(SmallIcon(*pActor), rect);
}

IImage* CHeadIcons::SmallIcon(IActor& actor)
{
    switch (actor.GetKind()) {
    case ACTOR_MONSTER:
    case ACTOR_PET:
        return Icon(ICON_SMALL_MONSTER, actor.GetTemplateId());
    case ACTOR_NPC:
        return NpcIcon(actor);
    case ACTOR_HERO:
    case ACTOR_PLAYER:
        return actor.GetHeadNumber() > 0 ? Icon(ICON_SMALL, actor.GetHeadNumber()) : nullptr;
    default:
        return nullptr;
    }
}

// Another player's equipment, with the control's index as the slot

void CHeadIcons::DrawItemMark(IControl& control, const stRect& rect)
{
    auto* pInspection = FindModule<IInspection>(m_Host.pActorSystem);
    IItem* pShown = pInspection && m_Host.pItems ? pInspection->GetShownItem(control.GetIndex()) : nullptr;
    if (!pShown)
        return;
    IItem* pOwn = m_Host.pItems->GetItemAt(CONTAINER_WORN, control.GetIndex());
    // Unmarked only if the same item is worn in that slot and its use condition is met. An empty
    // slot or another item id marks it without asking CanUse.
    const bool bMarked = !pOwn || pOwn->GetItemId() != pShown->GetItemId() || !CanUse(*pShown);
    // Set against the right edge: in a rectangle 40 wide, a mark 12 wide starts at 28.
    if (IImage* pMark = Icon(ICON_SMALL, pShown->GetGrade(), bMarked))
        DrawAt(pMark, rect, int64_t{rect.nWidth} - pMark->GetWidth(), 0);
}

bool CHeadIcons::CanUse(IItem& item)
{
    // An item without a design row counts as usable. The item module is not checked here because
    // DrawItemMark has already done so.
    const auto* pRow = RowByKey<stItemDesignRow>(m_Host.pResources, TABLE_ITEMS, item.GetItemId());
    return !pRow || m_Host.pItems->MeetsUseCondition(pRow->nUseCondition);
}
