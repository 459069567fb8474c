/*
 * Gives the scripts a table whose fields are worked out from the hero at the moment they are read.
 * NewActorTable leaves the table empty and hangs two functions on its metatable. ReadField gathers
 * host, hero, Lua state and key in stRead, FindField picks the reader for the key, and that pushes
 * a single value. Assignments are not stored; AssignField at most tells the interface. The table
 * must stay empty, because Lua calls __index only for keys it does not find.
 */
#include "playcore/world/ActorTable.h"

#include "host/IFightPower.h"
#include "kernel/Text.h"
#include "playcore/Live.h"
#include "playcore/world/AttributePoints.h"

#include <unordered_map>

namespace {

/// Tells the scripts that one of them has assigned to the table. It has no name among the UI events.
constexpr int32_t UIE_ACTOR_FIELD_ASSIGNED = 19;

constexpr int32_t ATTR_SPEED = 67;
constexpr int32_t ATTR_MORALITY = 118;
constexpr int32_t MORALITY_UNKNOWN = -100000;
constexpr int32_t DEFAULT_LEVEL_EXPERIENCE = 800;
constexpr int32_t BIG_PILL_WORTH = 5;
constexpr int32_t MAX_GID_LENGTH = 30;

/// A read in progress. Each field pushes one value.
struct stRead {
    CGameHost& host;
    IActor& hero;
    lua_State* L;
    const char* pszKey;

    template <class T>
    int Give(T value) const
    {
        return LuaPush(L, value);
    }
};
using Field = int (*)(const stRead& read);

template <int32_t VALUE>
int Constant(const stRead& r)
{
    return r.Give(VALUE);
}

template <auto GETTER>
int OfHero(const stRead& r)
{
    return r.Give((r.hero.*GETTER)());
}

template <int32_t ATTRIBUTE, int32_t PART = 0>
int Attribute(const stRead& r)
{
    return r.Give(r.hero.GetAttribute(ATTRIBUTE, PART));
}

template <auto GETTER>
int OfPurse(const stRead& r)
{
    // Without a purse the script gets nil, so it can tell this from having no money.
    return r.host.pPurse ? r.Give((r.host.pPurse->*GETTER)()) : r.Give(nullptr);
}

template <auto NAME_OF, auto GETTER>
int NameOf(const stRead& r)
{
    // Scripts get an empty text, not nil, when the login module is missing.
    return r.Give(OrEmpty(r.host.pLoginMgr ? (r.host.pLoginMgr->*NAME_OF)((r.hero.*GETTER)()) : nullptr));
}

int GidText(const stRead& r)
{
    // One byte more than the length passed on, for the closing zero.
    char szGid[MAX_GID_LENGTH + 1] = "";
    r.host.Actors()->FormatGid(r.hero.GetGid(), szGid, MAX_GID_LENGTH);
    return r.Give(szGid);
}

int GidNumber(const stRead& r)
{
    // Given as decimal text, since an unsigned 64-bit id may not fit a Lua number.
    return r.Give(Format("%llu", static_cast<unsigned long long>(r.hero.GetGid())));
}

int32_t LevelExperience(const stRead& r)
{
    ILoginMgr* pLoginMgr = r.host.pLoginMgr;
    const stClassRow* pRow = pLoginMgr ? pLoginMgr->GetClassRow(r.hero.GetJob(), r.host.HeroLevel()) : nullptr;
    // Without a row for the job and level, 800 stands in.
    return pRow ? pRow->nExperience : DEFAULT_LEVEL_EXPERIENCE;
}

int ExperiencePercent(const stRead& r)
{
    const int32_t nNeeded = LevelExperience(r);
    // The check for 0 avoids a division by zero; 200 of 800 gives 25. Working in double keeps the
    // product with 100 from overflowing.
    return r.Give(nNeeded == 0 ? 0 : SaturatedInt(static_cast<double>(r.hero.GetExperience()) * 100 / nNeeded));
}

int ExperienceText(const stRead& r)
{
    return r.Give(Format(Unscramble(SCRAMBLED("%lld")), static_cast<long long>(r.hero.GetExperience())));
}

int FreePoints(const stRead& r)
{
    // While the attributes window is open, the count in CAttributePoints is given instead of the
    // hero's attribute.
    if (r.host.IsWindowOpen(WINDOW_ATTRIBUTES))
        return r.Give(CAttributePoints::GetFreePoints());
    return r.Give(r.hero.GetNamedAttribute(Unscramble(SCRAMBLED("FREE_POINTS"))));
}

/// A living actor must not pass for dead.
int Health(const stRead& r)
{
    const int32_t nHealth = r.hero.GetAttribute(ATTR_HEALTH);
    return r.Give(r.hero.IsAlive() ? std::max(nHealth, 1) : nHealth);
}

int Morality(const stRead& r)
{
    const int32_t nMorality = r.hero.GetAttribute(ATTR_MORALITY);
    // -100000 marks an unknown value and must not reach the scripts as a score.
    return r.Give(nMorality == MORALITY_UNKNOWN ? 0 : nMorality);
}

int FightPower(const stRead& r)
{
    auto* pPower = r.host.module.FindModule<IFightPower>();
    return r.Give(pPower ? pPower->GetFightPower() : 0);
}

int FamilyJob(const stRead& r)
{
    IFamilyMember* pMember = r.host.pFamily ? r.host.pFamily->GetOwnMember() : nullptr;
    return r.Give(pMember ? pMember->GetJob() : 0);
}

int FamilyName(const stRead& r)
{
    return r.Give(OrEmpty(r.host.pFamily ? r.host.pFamily->GetFamilyName() : nullptr));
}

/// One attribute holds the pills of a size, a byte for each base stat.
int32_t PillCount(const stRead& r, const char* pszAttribute, EStat eStat)
{
    // The stat's distance from STAT_VITALITY picks the byte: for 0x0302, vitality has 2 pills and
    // the next stat 3. The order of EStat must therefore match the bytes.
    return r.hero.GetNamedAttribute(pszAttribute) >> 8 * (eStat - STAT_VITALITY) & 0xFF;
}

template <EStat STAT>
int BigPills(const stRead& r)
{
    // The scripts get the worth, not the count: 3 big pills give 15.
    return r.Give(PillCount(r, "BIG_HOLY_PILL", STAT) * BIG_PILL_WORTH);
}

template <EStat STAT>
int SmallPills(const stRead& r)
{
    return r.Give(PillCount(r, "SMALL_HOLY_PILL", STAT));
}

int64_t NamedTotal(const stRead& r)
{
    // Widened before adding, so that the sum cannot overflow 32 bits.
    return int64_t{r.hero.GetNamedBonus(r.pszKey)} + r.hero.GetNamedAttribute(r.pszKey);
}

int Resistance(const stRead& r)
{
    // A bonus of -30 and an attribute of 10 make -20, which the scripts see as 0.
    return r.Give(std::max<int64_t>(NamedTotal(r), 0));
}

// Keys not in the list are taken as names of attributes, so a misspelt field goes to the lookup by
// name rather than giving nil. The resistances are listed because of their floor at 0.
Field FindField(std::string_view key)
{
    // Built on the first read and kept, so a later read costs one lookup.
    static const std::unordered_map<std::string_view, Field> FIELDS = {
        {Unscramble(SCRAMBLED("name")), OfHero<&IActor::GetName>},
        {Unscramble(SCRAMBLED("gid")), GidText},
        {Unscramble(SCRAMBLED("job")), OfHero<&IActor::GetJob>},
        {Unscramble(SCRAMBLED("jobName")), NameOf<&ILoginMgr::GetTypeText, &IActor::GetJob>},
        {Unscramble(SCRAMBLED("zoneName")), NameOf<&ILoginMgr::GetZoneNameOf, &IActor::GetZone>},
        {Unscramble(SCRAMBLED("camp")), Constant<1>},
        {Unscramble(SCRAMBLED("rank")), Constant<1>},
        {Unscramble(SCRAMBLED("money")), OfPurse<&IPurse::GetMoney>},
        {Unscramble(SCRAMBLED("boundMoney")), OfPurse<&IPurse::GetBoundMoney>},
        {Unscramble(SCRAMBLED("ingots")), OfPurse<&IPurse::GetIngots>},
        {Unscramble(SCRAMBLED("maxAnger")), Constant<100>},
        {Unscramble(SCRAMBLED("expPercent")), ExperiencePercent},
        {Unscramble(SCRAMBLED("exp")), ExperienceText},
        {Unscramble(SCRAMBLED("levelExp")), [](const stRead& r) { return r.Give(LevelExperience(r)); }},
        {Unscramble(SCRAMBLED("freePoints")), FreePoints},
        {Unscramble(SCRAMBLED("maxHp")), Attribute<STAT_MAX_HEALTH, 1>},
        {Unscramble(SCRAMBLED("maxMp")), Attribute<STAT_MAX_MANA, 1>},
        {Unscramble(SCRAMBLED("x")), [](const stRead& r) { return r.Give(r.hero.GetPosition().nX); }},
        {Unscramble(SCRAMBLED("y")), [](const stRead& r) { return r.Give(r.hero.GetPosition().nY); }},
        {Unscramble(SCRAMBLED("hp")), Health},
        {Unscramble(SCRAMBLED("id")), OfHero<&IActor::GetActorId>},
        {Unscramble(SCRAMBLED("morality")), Morality},
        {Unscramble(SCRAMBLED("speed")), Attribute<ATTR_SPEED>},
        {Unscramble(SCRAMBLED("fightPower")), FightPower},
        {Unscramble(SCRAMBLED("gidNumber")), GidNumber},
        {Unscramble(SCRAMBLED("alive")), OfHero<&IActor::IsAlive>},
        {"myFamilyJob", FamilyJob},
        {"familyName", FamilyName},
        {"bRideState", OfHero<&IActor::GetRideState>},
        {"big_BLD", BigPills<STAT_VITALITY>},
        {"small_BLD", SmallPills<STAT_VITALITY>},
        {"big_HAB", BigPills<STAT_SPIRIT>},
        {"small_HAB", SmallPills<STAT_SPIRIT>},
        {"big_STR", BigPills<STAT_STRENGTH>},
        {"small_STR", SmallPills<STAT_STRENGTH>},
        {"big_INT", BigPills<STAT_INTELLECT>},
        {"small_INT", SmallPills<STAT_INTELLECT>},
        {"STUNRESIST", Resistance},
        {"FEARRESIST", Resistance},
        {"TRANSFORMRESIST", Resistance},
    };
    const auto found = FIELDS.find(key);
    return found != FIELDS.end() ? found->second : [](const stRead& r) { return r.Give(NamedTotal(r)); };
}

int ReadField(CGameHost& host, lua_State* L)
{
    // Lua passes the table and then the key, so the key is on top.
    const char* pszKey = lua_gettop(L) > 0 ? lua_tostring(L, -1) : nullptr;
    IActor* pHero = host.Hero();
    return pszKey && pHero ? FindField(pszKey)({host, *pHero, L, pszKey}) : LuaPush(L, nullptr);
}

/// Nothing is ever stored. The scripts write the three fields that change all the time so often that those go untold.
int AssignField(CGameHost& host, lua_State* L)
{
    const std::string_view key = LuaText(L, 2);
    const bool bUntold =
        key == Unscramble(SCRAMBLED("hp")) || key == Unscramble(SCRAMBLED("x")) || key == Unscramble(SCRAMBLED("y"));
    // The event does not say which field was assigned; both its numbers are 0.
    if (host.Hero() && !bUntold)
        host.FireUIEvent(UIE_ACTOR_FIELD_ASSIGNED, Unscramble(SCRAMBLED("%d, %d")), 0, 0);
    return 0;
}

} // namespace

int NewActorTable(CGameHost& host, lua_State* L)
{
    // The first table is the result; the second becomes its metatable and lies on top, at -1,
    // while the functions are set.
    lua_newtable(L);
    lua_newtable(L);
    // Without the script interface the metatable stays empty, and the result acts as a plain
    // table.
    if (host.pScript) {
        host.pScript->SetFunctionField(Unscramble(SCRAMBLED("__index")), GUARDED<LIVE_LUA<ReadField>>, -1);
        host.pScript->SetFunctionField(Unscramble(SCRAMBLED("__newindex")), GUARDED<LIVE_LUA<AssignField>>, -1);
    }
    lua_setmetatable(L, -2);
    return 1;
}
