/*
 * Answers script questions about the hero's level limits and name plate, and asks the server for a
 * free spot when the role is stuck. The functions check for the hero and the modules they need,
 * and give zeros or do nothing when one is absent.
 */
#include "playcore/world/ActorLua.h"

#include "kernel/Lua.h"
#include "playcore/world/ActorStates.h"

namespace {

constexpr int32_t TABLE_LEVEL_LIMITS = 13;
constexpr int32_t TIP_NO_RESET_WHILE_CARRIED = 54115;
constexpr int32_t NAME_PLATE_LIFT = 80;

enum ELevelLimit : int32_t {
    LIMIT_ENERGY = 1,
    LIMIT_VIGOUR = 2,
};

#pragma pack(push, 1)
struct stLevelLimitsRow {
    uint8_t nLevel;
    int32_t nMaxEnergy;
    int32_t nMaxVigour;
};

/// The move (message 12) that asks for a free spot.
struct stResetPosition {
    int32_t nSequence;
    uint8_t nKind = 3;
    int32_t nMapNumber;
    int32_t nX;
    int32_t nY;
    uint8_t reserved[121];
    uint8_t nWaypointCount;
};
#pragma pack(pop)
static_assert(offsetof(stResetPosition, nWaypointCount) == 138);

int32_t TakeMoveSequence(IActorMgr& actors)
{
    const int32_t nSequence = actors.GetMoveSequence();
    // The sum is made unsigned, so the largest number wraps round instead of overflowing.
    actors.SetMoveSequence(static_cast<int32_t>(static_cast<uint32_t>(nSequence) + 1));
    return nSequence;
}

} // namespace

int GetLevelLimit(CGameHost& host, lua_State* L)
{
    const int32_t nWhich = LuaInt(L, 1);
    const auto* pRow = RowByKey<stLevelLimitsRow>(host.pResources, TABLE_LEVEL_LIMITS, host.HeroLevel(),
                                                  sizeof(stLevelLimitsRow::nLevel));
    if (!pRow || !host.Hero())
        return LuaPush(L, 0);
    // A number other than 1 or 2 gives 0.
    return LuaPush(L, nWhich == LIMIT_ENERGY ? pRow->nMaxEnergy : nWhich == LIMIT_VIGOUR ? pRow->nMaxVigour : 0);
}

int GetNamePlatePosition(CGameHost& host, lua_State* L)
{
    IActor* pHero = host.Hero();
    IAvatar* pAvatar = pHero ? pHero->GetAvatar() : nullptr;
    if (!pAvatar || !host.pCamera)
        return LuaPush(L, 0, 0);
    const stPoint feet = pAvatar->GetPosition();
    const stPoint origin = host.pCamera->GetOrigin();
    // Feet at y 400, bounds at -120, a mount of 30 and a camera origin of 50 give 250, then 250 -
    // 80 - 50 = 120 on the screen. The 64-bit sums cannot overflow.
    const int64_t nTop = int64_t{feet.nY} + pAvatar->GetBounds().nY - pAvatar->GetMountHeight();
    return LuaPush(L, int64_t{feet.nX} - origin.nX, nTop - NAME_PLATE_LIFT - origin.nY);
}

int ResetRolePosition(CGameHost& host, lua_State*)
{
    IActor* pHero = host.Hero();
    if (!pHero || !host.pLoginMgr)
        return 0;
    if (HasState(*pHero, HERO_CARRIED)) {
        host.ShowTipCode(TIP_NO_RESET_WHILE_CARRIED);
        return 0;
    }
    const stPoint position = pHero->GetPosition();
    // The number is taken only now, so a refused request leaves no gap in the sequence. Unnamed
    // members become zero, hence no waypoints; nKind keeps its 3.
    const stResetPosition body{.nSequence = TakeMoveSequence(*host.Actors()),
                               .nMapNumber = host.Actors()->GetMapId() % MAPS_PER_GROUP,
                               .nX = position.nX,
                               .nY = position.nY};
    SendBodyPadded(host.pLoginMgr, MSG_MOVE, body);
    return 0;
}
