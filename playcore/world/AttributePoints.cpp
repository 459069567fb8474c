/*
 * Lets scripts plan how the hero's free points are shared out over the four base stats, and sends
 * the plan to the server once it is confirmed. Pending points, targets and the free count are
 * globals that Add moves together, so the static getters need no instance. Reset rebuilds them
 * from the hero; until it has run there are no free points to spend.
 */
#include "playcore/world/AttributePoints.h"

#include "playcore/Clamped.h"

namespace {

struct stShare {
    EStat eStat;
    float fWeight; ///< what one point adds to the attributes that follow from the stat
    int32_t nPending = 0;
    int32_t nTarget = 0; ///< the stat's value once the points are spent

    // Three pending points of vitality give 3 * 30 = 90 maximum health.
    int32_t Gain() const { return SaturatedInt(static_cast<float>(nPending) * fWeight); }
};

// One distribution for the process; a reset starts it over.
stShare g_aShares[] = {{STAT_VITALITY, 30.0F}, {STAT_SPIRIT, 20.0F}, {STAT_STRENGTH, 1.0F}, {STAT_INTELLECT, 1.0F}};
int32_t g_nFreePoints = 0;

// Indexes by the stat's number, so g_aShares has to keep the order of EStat and callers may pass
// base stats only: STAT_STRENGTH, 3, finds entry 2.
stShare& ShareOf(int32_t nStat)
{
    return g_aShares[nStat - STAT_VITALITY];
}

/// Scripts count the stats from 0.
const stShare* ShareAt(int32_t nIndex)
{
    return nIndex >= 0 && nIndex < std::ssize(g_aShares) ? &g_aShares[nIndex] : nullptr;
}

#pragma pack(push, 1)
/// Spends the points (message 11).
struct stSpendPoints {
    int16_t nCount;
    struct {
        int16_t nStat;
        int32_t nPoints;
    } aEntries[std::size(g_aShares)];
};
#pragma pack(pop)

} // namespace

int32_t CAttributePoints::GetFreePoints()
{
    return g_nFreePoints;
}

int32_t CAttributePoints::GetPendingChange(int32_t nAttribute)
{
    switch (nAttribute) {
    case STAT_MAX_HEALTH:
        return ShareOf(STAT_VITALITY).Gain();
    case STAT_MAX_MANA:
        return ShareOf(STAT_SPIRIT).Gain();
    case STAT_MIN_ATTACK:
    case STAT_MAX_ATTACK:
        return ShareOf(STAT_STRENGTH).Gain();
    case STAT_MIN_MAGIC:
    case STAT_MAX_MAGIC:
        return ShareOf(STAT_INTELLECT).Gain();
    default:
        return IsBaseStat(nAttribute) ? ShareOf(nAttribute).nPending : 0;
    }
}

void CAttributePoints::Reset()
{
    // Without a hero the old plan stays as it is.
    IActor* pHero = m_Host.Hero();
    if (!pHero)
        return;
    for (stShare& share : g_aShares) {
        share.nPending = 0;
        share.nTarget = pHero->GetAttribute(share.eStat);
    }
    g_nFreePoints = pHero->GetAttribute(ATTR_FREE_POINTS);
}

bool CAttributePoints::Add(EStat eStat, int32_t nPoints)
{
    IActor* pHero = m_Host.Hero();
    stShare& share = ShareOf(eStat);
    const int64_t nPending = int64_t{share.nPending} + nPoints;
    const int64_t nTarget = int64_t{share.nTarget} + nPoints;
    const int64_t nFree = int64_t{g_nFreePoints} - nPoints;
    // The sums are made in 64 bits; one that clamping alters would not fit its 32-bit field, so
    // the change is refused.
    const bool bFits = nPending == Clamped(nPending) && nTarget == Clamped(nTarget) && nFree == Clamped(nFree);
    // With 5 free points, a stat of 10 and a target of 12, adding 7 fails because -2 would be
    // left; adding -2 passes, but -3 fails as the target would fall to 9.
    if (!pHero || !bFits || nFree < 0 || nTarget < pHero->GetAttribute(eStat))
        return false;

    share.nPending += nPoints;
    share.nTarget += nPoints;
    g_nFreePoints -= nPoints;
    m_Host.FireUIEvent(UIE_OnUpdateValue, Unscramble(SCRAMBLED("%d")), 0);
    return true;
}

// The targets stay until the server's update of the actor resets them.
int CAttributePoints::LuaCommit(lua_State*)
{
    IActor* pHero = m_Host.Hero();
    if (!pHero)
        return 0;
    auto* pLoginMgr = m_Host.module.FindModule<ILoginMgr>();
    auto body = BufferedBody<stSpendPoints>(pLoginMgr);
    body.nCount = 0;
    for (stShare& share : g_aShares) {
        // The difference from the hero's present value is sent, not nPending: a target of 15 over
        // a present 12 asks for 3 points.
        const int32_t nPoints = Clamped(int64_t{share.nTarget} - pHero->GetAttribute(share.eStat));
        // nCount is both the next index and the final count, so stats without points leave no gap.
        if (nPoints > 0)
            body.aEntries[body.nCount++] = {static_cast<int16_t>(share.eStat), nPoints};
        share.nPending = 0;
    }
    if (body.nCount > 0)
        SendBody(pLoginMgr, MSG_SPEND_POINTS, body);
    return 0;
}

int32_t CAttributePoints::OnAttributesChanged(const stEvent*)
{
    Reset();
    return EVENT_CONTINUE;
}

int CAttributePoints::LuaReset(lua_State*)
{
    Reset();
    return 0;
}

int CAttributePoints::LuaGetPending(lua_State* L)
{
    const stShare* pShare = ShareAt(LuaInt(L, 1));
    return LuaPush(L, pShare ? pShare->nPending : 0);
}

int CAttributePoints::LuaGetPendingGain(lua_State* L)
{
    const stShare* pShare = ShareAt(LuaInt(L, 1));
    return LuaPush(L, pShare ? pShare->Gain() : 0);
}
