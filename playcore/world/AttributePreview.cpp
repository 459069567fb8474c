/*
 * Answers a script's question about one attribute with a colour mark. A CPreview is built for each
 * call: its constructor finds the hovered item and what it would replace. Mark then weighs the
 * items' own values first, and turns to derived changes, set bonuses and pending points only if
 * those come to 0.
 */
#include "playcore/world/AttributePreview.h"

#include "playcore/world/AttributePoints.h"

namespace {

constexpr const char* MARK_WORSE = SCRAMBLED("/C01");
constexpr const char* MARK_BETTER = SCRAMBLED("/C16");
constexpr const char* MARK_BASE_BETTER = SCRAMBLED("/C30");
constexpr const char* MARK_BASE_EQUAL = SCRAMBLED("/C00");
constexpr const char* MARK_FULL = SCRAMBLED("/C42");

/// A set's bonus of this kind is a percentage, which the preview leaves out.
constexpr uint8_t SET_BONUS_PERCENT = 2;

/// A rate is worked out from a rating, which is the attribute before it.
bool IsRate(int32_t nAttribute)
{
    return nAttribute == STAT_HIT_RATE || nAttribute == STAT_DODGE_RATE;
}

/// Some bonuses raise two attributes at once.
bool Raises(int32_t nBonus, int32_t nAttribute)
{
    // STAT_ATTACK raises both attack bounds, while STAT_MIN_DAMAGE raises the lower bound of
    // attack and of magic alike.
    switch (nAttribute) {
    case STAT_MIN_ATTACK:
        return nBonus == nAttribute || nBonus == STAT_ATTACK || nBonus == STAT_MIN_DAMAGE;
    case STAT_MAX_ATTACK:
        return nBonus == nAttribute || nBonus == STAT_ATTACK || nBonus == STAT_MAX_DAMAGE;
    case STAT_MIN_MAGIC:
        return nBonus == nAttribute || nBonus == STAT_MAGIC || nBonus == STAT_MIN_DAMAGE;
    case STAT_MAX_MAGIC:
        return nBonus == nAttribute || nBonus == STAT_MAGIC || nBonus == STAT_MAX_DAMAGE;
    default:
        return nBonus == nAttribute;
    }
}

/// One question about one attribute. The host has its actor, item and attribute modules.
class CPreview {
public:
    CPreview(CGameHost& host, int32_t nAttribute)
        : m_Host(host), m_Attributes(*host.pAttributes), m_nAttribute(nAttribute)
    {
        int32_t nContainer = 0;
        int32_t nSlot = 0;
        m_pHoveredItem = host.pItems->GetHoveredItem(&nContainer, &nSlot);
        m_pHovered = m_pHoveredItem ? m_pHoveredItem->GetEquipAttributes() : nullptr;
        // An item hovered among the worn ones can only be taken off, so no replaced item is looked
        // up for it.
        m_bTakingOff = nContainer == CONTAINER_WORN;
        if (m_pHovered && !m_bTakingOff) {
            IItem* pWorn = host.pItems->GetItemAt(CONTAINER_WORN, m_pHoveredItem->GetEquipSlot());
            m_pReplaced = pWorn ? pWorn->GetEquipAttributes() : nullptr;
        }
    }

    const char* Mark() const
    {
        // A direct change ends the matter: an item that is 5 better than the worn one gets
        // MARK_BETTER, even if pending points or derived values say otherwise.
        if (const int64_t nDirect = DirectChange())
            return nDirect > 0 ? MARK_BETTER : MARK_WORSE;
        const int64_t nChange = IndirectChange() + CAttributePoints::GetPendingChange(m_nAttribute);
        if (nChange < 0)
            return MARK_WORSE;
        // Base stats have marks of their own and never get as far as IsBoosted.
        if (IsBaseStat(m_nAttribute))
            return nChange > 0 ? MARK_BASE_BETTER : MARK_BASE_EQUAL;
        return nChange > 0 || IsBoosted() ? MARK_BETTER : MARK_FULL;
    }

private:
    /// What the items' own values say. Unless it is 0, it decides.
    int64_t DirectChange() const
    {
        // With an empty slot there is nothing to compare with, so putting on is left to
        // IndirectChange.
        if (!m_pHovered || (!m_bTakingOff && !m_pReplaced))
            return 0;
        // For a rate the rating goes first, and the rate's own value is read only if the rating
        // would not change.
        if (const int64_t nRating = IsRate(m_nAttribute) ? OwnChange(m_nAttribute - 1) : 0)
            return nRating;
        // Taking off an item that gives 40, from a set whose last bonus adds 10, makes -40 - 10 =
        // -50.
        return OwnChange(m_nAttribute) - (m_bTakingOff ? SetBonus() : 0);
    }

    int64_t OwnChange(int32_t nAttribute) const
    {
        const int64_t nHovered = ValueOf(m_pHovered, nAttribute);
        // A hovered 30 over a worn 25 gives 5, and taking the 30 off gives -30.
        return m_bTakingOff ? -nHovered : nHovered - ValueOf(m_pReplaced, nAttribute);
    }

    int64_t IndirectChange() const
    {
        if (!m_pHovered)
            return 0;
        int64_t nChange = DerivedChange(m_nAttribute);
        if (!m_bTakingOff)
            nChange += SetBonus() + (m_pReplaced ? ValueOf(m_pHovered, m_nAttribute) : 0);
        const stAttributeValue* pRating = IsRate(m_nAttribute) ? HeroValue(m_nAttribute - 1) : nullptr;
        // The rating's derived change becomes a percentage of its base, in whole numbers: 5 on a
        // base of 200 adds 500 / 200 = 2. A missing or zero base skips the division.
        if (const int32_t nRating = pRating ? m_Attributes.GetBase(pRating) : 0)
            nChange += DerivedChange(m_nAttribute - 1) * 100 / nRating;
        return nChange;
    }

    int64_t DerivedChange(int32_t nAttribute) const
    {
        return m_Attributes.GetDerivedChange(nAttribute, -1, m_pHovered, m_bTakingOff ? -1 : 1);
    }

    /// Only the set's last bonus counts: the one for wearing all of it.
    int64_t SetBonus() const
    {
        // Callers have checked m_pHovered first, which also means that m_pHoveredItem is not null.
        const auto* pRow = RowByKey<stItemDesignRow>(m_Host.pResources, TABLE_ITEMS, m_pHoveredItem->GetItemId());
        if (!pRow || pRow->nSetNumber <= 0)
            return 0;
        const auto bonuses = m_Host.pItems->GetSetAttributes(pRow->nSetNumber);
        if (bonuses.empty())
            return 0;
        const stSetAttribute& last = bonuses.back();
        return Raises(last.nAttribute, m_nAttribute) && last.nKind != SET_BONUS_PERCENT ? last.nValue : 0;
    }

    bool IsBoosted() const
    {
        const stAttributeValue* pValue = HeroValue(m_nAttribute);
        return pValue && m_Attributes.GetTotal(pValue) > m_Attributes.GetUnboosted(pValue);
    }

    const stAttributeValue* HeroValue(int32_t nAttribute) const
    {
        return m_Host.Actors()->GetAttributeValue(nullptr, nAttribute);
    }

    int64_t ValueOf(const stItemAttributes* pItem, int32_t nAttribute) const
    {
        const stAttributeValue* pValue = m_Host.Actors()->GetAttributeValue(pItem, nAttribute);
        return pValue ? m_Attributes.ToNumber(pValue) : 0;
    }

    CGameHost& m_Host;
    IAttributeMgr& m_Attributes;
    int32_t m_nAttribute;
    IItem* m_pHoveredItem;
    const stItemAttributes* m_pHovered;            ///< null unless equipment is hovered
    const stItemAttributes* m_pReplaced = nullptr; ///< of what is worn in its slot
    bool m_bTakingOff;
};

} // namespace

int GetAttributeMark(CGameHost& host, lua_State* L)
{
    // CPreview uses these three without checking them, so the test has to come before it is built.
    if (!host.Actors() || !host.pItems || !host.pAttributes)
        return LuaPush(L, "");
    return LuaPush(L, Unscramble(CPreview(host, LuaInt(L, 1)).Mark()));
}
