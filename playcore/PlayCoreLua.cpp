/*
 * Gives the game's Lua scripts a table of named C++ functions and implements the small ones: map
 * size, display size, server time, arithmetic and logging. Functions here that take a CGameHost
 * are wrapped in LIVE_LUA, which lets them fit a table of plain Lua callbacks; those that need
 * only the Lua stack go in bare. Results travel on the Lua stack, and the returned int tells Lua
 * how many there are. RegisterPlayCoreFunctions hands the whole table to the UI.
 */
#include "playcore/PlayCoreLua.h"

#include "platform/Console.h"
#include "platform/Time.h"
#include "playcore/Live.h"
#include "playcore/hud/CreditRoll.h"
#include "playcore/hud/Hud.h"
#include "playcore/settings/StoredValuesLua.h"
#include "playcore/world/ActorLua.h"
#include "playcore/world/ActorTable.h"
#include "playcore/world/AttributePoints.h"
#include "playcore/world/AttributePreview.h"
#include "playcore/world/Gifts.h"
#include "playcore/world/LinkReminder.h"
#include "playcore/world/ScriptEvents.h"

namespace {

// Goes to LogLine with every script message, so they all carry this same number.
constexpr int32_t LINE_SCRIPT_LOG = 4479;

/// For a developer to look at in the debugger.
bool g_bFrameLog = false;

int GetMapInfo(CGameHost& host, lua_State* L)
{
    // SetIntField names no table, so the new one has to be on the stack before the fields are set.
    // Without a script object the caller still gets a table, but an empty one.
    lua_newtable(L);
    if (!host.pScript)
        return 1;
    // A missing map module leaves columns and rows at 0; mapId comes from the host module and is
    // filled in either way.
    auto* pMap = host.module.FindModule<ILogicMap>();
    host.pScript->SetIntField(Unscramble(SCRAMBLED("mapId")), host.module.GetMapId());
    host.pScript->SetIntField(Unscramble(SCRAMBLED("columns")), pMap ? pMap->GetColumnCount() : 0);
    host.pScript->SetIntField(Unscramble(SCRAMBLED("rows")), pMap ? pMap->GetRowCount() : 0);
    return 1;
}

/// This edition limits nobody's time.
int GetPlayTimeLimit(lua_State* L)
{
    return LuaPush(L, 0);
}

int GetClientEdition(lua_State* L)
{
    // The text means "standard edition".
    return LuaPush(L, Unscramble(SCRAMBLED("标准版")));
}

int GetDisplaySize(CGameHost& host, lua_State* L)
{
    // Two numbers come back in both cases, so a script can unpack width and height without testing
    // for nil.
    return host.pDisplay ? LuaPush(L, host.pDisplay->GetWidth(), host.pDisplay->GetHeight()) : LuaPush(L, 0, 0);
}

int SplitNumToIntNDecimal(lua_State* L)
{
    // Quotient and remainder as whole numbers: 17 and 5 give 3 and 2. C++ division rounds toward
    // zero, so -7 and 2 give -3 and -1.
    const int64_t nDividend = LuaInt(L, 1);
    const int64_t nDivisor = LuaInt(L, 2);
    // A zero divisor has to be caught before the division, whose behaviour would be undefined.
    return nDivisor == 0 ? LuaPush(L, 0, 0) : LuaPush(L, nDividend / nDivisor, nDividend % nDivisor);
}

// The server's time

int GetCurSyncTime(CGameHost& host, lua_State* L)
{
    const auto now = platform::ToLocalTime(host.module.GetServerSeconds());
    // If the time cannot be converted the script gets an empty string, unlike GetCurDate, which
    // then returns no value at all.
    return LuaPush(L, now ? platform::FormatTime(Unscramble(SCRAMBLED("%Y-%m-%d %H:%M:%S")), *now) : "");
}

int GetCurDate(CGameHost& host, lua_State* L)
{
    const auto now = platform::ToLocalTime(host.module.GetServerSeconds());
    if (!now)
        return 0;
    // The table stays on the Lua stack as the single result that the final return counts.
    CLuaTable date(L);
    date.Set("year", now->nYear).Set("month", now->nMonth).Set("day", now->nDay).Set("dayw", now->nWeekday);
    date.Set("hour", now->nHour).Set("min", now->nMinute).Set("sec", now->nSecond);
    return 1;
}

// Diagnostics

int WriteScriptLog(CGameHost& host, lua_State* L)
{
    // Calls with any other number of arguments are ignored. The script's text goes in behind a
    // fixed "%s", so a percent sign in it is printed and not read as a format.
    if (lua_gettop(L) == 2)
        host.module.LogLine(LuaInt(L, 1), LOG_SOURCE, LINE_SCRIPT_LOG, "%s", LuaText(L, 2));
    return 0;
}

int OutputDebugLine(lua_State* L)
{
    if (LuaArgsAre(L, "s")) {
        platform::WriteToDebugger(LuaText(L, 1));
        platform::WriteToDebugger("\n");
    }
    return 0;
}

int ToggleFrameLog(lua_State*)
{
    // Each call flips the flag and hands nothing back, so a script cannot ask for a particular
    // state.
    g_bFrameLog = !g_bFrameLog;
    return 0;
}

// The names are what scripts call, so renaming one breaks its callers. One template can serve
// several names, as LuaAdd does with a different stat for each. The array is itself a template
// argument of RegisterLuaFunctions and must therefore stay constexpr with static storage.
constexpr stLuaFunction FUNCTIONS[] = {
    {SCRAMBLED("lua_GetActorTable"), LIVE_LUA<NewActorTable>},
    {SCRAMBLED("lua_SendActorEvent"), LIVE_LUA<SendActorEvent>},
    {SCRAMBLED("lua_GetAttributeMark"), LIVE_LUA<GetAttributeMark>},
    {SCRAMBLED("lua_RestartCredits"), LIVE_LUA<&CCreditRoll::LuaRestart>},
    {SCRAMBLED("lua_WriteProfileInt"), LuaWriteProfileInt},
    {SCRAMBLED("lua_ReadProfileInt"), LuaReadProfileInt},
    {SCRAMBLED("lua_AddVitalityPoints"), LIVE_LUA<&CAttributePoints::LuaAdd<STAT_VITALITY>>},
    {SCRAMBLED("lua_AddSpiritPoints"), LIVE_LUA<&CAttributePoints::LuaAdd<STAT_SPIRIT>>},
    {SCRAMBLED("lua_AddStrengthPoints"), LIVE_LUA<&CAttributePoints::LuaAdd<STAT_STRENGTH>>},
    {SCRAMBLED("lua_AddIntellectPoints"), LIVE_LUA<&CAttributePoints::LuaAdd<STAT_INTELLECT>>},
    {SCRAMBLED("lua_CommitPoints"), LIVE_LUA<&CAttributePoints::LuaCommit>},
    {SCRAMBLED("lua_ResetPoints"), LIVE_LUA<&CAttributePoints::LuaReset>},
    {SCRAMBLED("lua_GetMapInfo"), LIVE_LUA<GetMapInfo>},
    {SCRAMBLED("lua_TurnHeroPreview"), CHeroPreview::LuaTurn},
    {SCRAMBLED("lua_GetPendingPoints"), LIVE_LUA<&CAttributePoints::LuaGetPending>},
    {SCRAMBLED("lua_GetPendingGain"), LIVE_LUA<&CAttributePoints::LuaGetPendingGain>},
    {SCRAMBLED("lua_GetPlayTimeLimit"), GetPlayTimeLimit},
    {SCRAMBLED("lua_GetClientEdition"), GetClientEdition},
    {SCRAMBLED("lua_GetLevelLimit"), LIVE_LUA<GetLevelLimit>},
    {SCRAMBLED("lua_GetNamePlatePos"), LIVE_LUA<GetNamePlatePosition>},
    {SCRAMBLED("lua_RefreshHud"), LuaDoNothing},
    {"lua_Sys_RolePosReset", LIVE_LUA<ResetRolePosition>},
    {SCRAMBLED("lua_GetRoleConfig"), LIVE_LUA<LuaGetRoleConfig>},
    {SCRAMBLED("lua_SetRoleConfig"), LIVE_LUA<LuaSetRoleConfig>},
    {SCRAMBLED("lua_RequestAwardList"), LIVE_LUA<&CGifts::LuaRequestList<GIFT_LIST_AWARDS>>},
    {SCRAMBLED("lua_RequestGiftList"), LIVE_LUA<&CGifts::LuaRequestList<GIFT_LIST_DRAWINGS>>},
    {SCRAMBLED("lua_RequestClaimedList"), LIVE_LUA<&CGifts::LuaRequestList<GIFT_LIST_CLAIMED>>},
    {SCRAMBLED("lua_ChooseAward"), LIVE_LUA<&CGifts::LuaChoose>},
    {SCRAMBLED("lua_ClaimGift"), LIVE_LUA<&CGifts::LuaClaim>},
    {SCRAMBLED("lua_ClaimAllGifts"), LIVE_LUA<&CGifts::LuaClaimAll>},
    {SCRAMBLED("lua_WriteScriptLog"), LIVE_LUA<WriteScriptLog>},
    {SCRAMBLED("lua_GetDisplaySize"), LIVE_LUA<GetDisplaySize>},
    {"HaveClickedLink", LIVE_LUA<&CLinkReminder::LuaStoreClick>},
    {"lua_OutputDebugString", OutputDebugLine},
    {"lua_GetCurSyncTime", LIVE_LUA<GetCurSyncTime>},
    {"lua_SplitNumToIntNDecimal", SplitNumToIntNDecimal},
    {"lua_PostGlobalEvent", LIVE_LUA<PostGlobalEvent>},
    {"lua_GetCurDate", LIVE_LUA<GetCurDate>},
    {"lua_EnableDisplayFrameLog", ToggleFrameLog},
};

} // namespace

void RegisterPlayCoreFunctions(CGameHost& host)
{
    RegisterLuaFunctions<FUNCTIONS>(host.pUI, host.module.GetId());
}
