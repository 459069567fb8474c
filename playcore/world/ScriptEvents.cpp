#include "playcore/world/ScriptEvents.h"

#include "kernel/Lua.h"

namespace {

/// Besides the server's messages. Events whose address may be null and lies in p3 or p4, which a script cannot set,
/// are safe.
constexpr std::pair<int32_t, int32_t> EVENTS_WITH_ADDRESSES[] = {
    {EVC_LOGIN, EV_LOGIN_ROLELIST},  {EVC_LOGIN, EV_LOGIN_STATE}, // "DownloadLogic" answers through p1
    {EVC_LOGIN, EV_LOGIN_NEWROLE},   {EVC_ACTOR, EV_ACTOR_LEFT},      {EVC_ITEM, EV_ITEM_USE},
    {EVC_GAME, EV_GAME_MAP_ENTERED}, {EVC_GAME, EV_GAME_MAP_CHANGED}, {EVC_GAME, EV_GAME_REENTRY_BEGIN},
    {EVC_RIDE, EV_RIDE_MOUNT_QUERY},
};

bool CarriesAddress(int32_t nClass, int32_t nCode)
{
    if (nClass == EVC_NETMSG)
        return nCode < EV_NET_CONNECTED;
    return std::ranges::count(EVENTS_WITH_ADDRESSES, std::pair(nClass, nCode)) > 0;
}

} // namespace

// The result is the last argument.
int SendActorEvent(CGameHost& host, lua_State* L)
{
    constexpr int TEXT = 3;
    constexpr int NUMBER = 4;
    const int nArgs = lua_gettop(L);
    if (nArgs == 0)
        return 0;
    if (nArgs <= NUMBER) {
        const auto llNumber = LuaInt<int64_t>(L, NUMBER);
        host.module.SendEvent(EVC_ACTOR, EV_ACTOR_SCRIPT_COMMAND, LuaInt(L, 1), LuaInt(L, 2),
                              AsParam(nArgs >= TEXT ? LuaText(L, TEXT) : nullptr),
                              AsParam(nArgs == NUMBER ? &llNumber : nullptr));
    }
    return 1;
}

int PostGlobalEvent(CGameHost& host, lua_State* L)
{
    const int32_t nClass = LuaInt(L, 1);
    const int32_t nCode = LuaInt(L, 2);
    if (!CarriesAddress(nClass, nCode))
        host.module.PostEvent(nClass, nCode, LuaInt(L, 3), LuaInt(L, 4));
    return 0;
}
