#pragma once

#include "kernel/Lua.h"
#include "playcore/GameHost.h"

/// The attributes that points are spent on, and those that follow from them.
enum EStat : int32_t {
    STAT_VITALITY = 1,
    STAT_SPIRIT = 2,
    STAT_STRENGTH = 3,
    STAT_INTELLECT = 4,
    STAT_MAX_HEALTH = 5,
    STAT_MAX_MANA = 6,
    STAT_HIT_RATE = 15,
    STAT_MIN_ATTACK = 16,
    STAT_MAX_ATTACK = 17,
    STAT_ATTACK = 18,
    STAT_MIN_MAGIC = 19,
    STAT_MAX_MAGIC = 20,
    STAT_MAGIC = 21,
    STAT_MIN_DAMAGE = 22,
    STAT_MAX_DAMAGE = 23,
    STAT_DODGE_RATE = 69,
};

constexpr bool IsBaseStat(int32_t nAttribute)
{
    return nAttribute >= STAT_VITALITY && nAttribute <= STAT_INTELLECT;
}

/// The free points that the player has shared out over the four base stats, but not yet confirmed.
class CAttributePoints : public CSingleton<CAttributePoints> {
public:
    explicit CAttributePoints(CGameHost& host) : m_Host(host) {}

    static int32_t GetFreePoints();
    /// What the pending points would add to an attribute.
    static int32_t GetPendingChange(int32_t nAttribute);

    int32_t OnAttributesChanged(const stEvent* pEvent);

    template <EStat STAT>
    int LuaAdd(lua_State* L)
    {
        return LuaPush(L, Add(STAT, LuaInt(L, 1)) ? 1 : 0);
    }
    int LuaCommit(lua_State* L);
    int LuaReset(lua_State* L);
    int LuaGetPending(lua_State* L);
    int LuaGetPendingGain(lua_State* L);

private:
    void Reset();
    /// Negative points are taken back, down to the stat's present value.
    bool Add(EStat eStat, int32_t nPoints);

    CGameHost& m_Host;
};
