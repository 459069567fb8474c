/*
 * Checks what Lua scripts read about the main actor and how attribute points behave until they are
 * committed. Tests fill plain fields of the fake host, run a snippet through Lua() and compare the
 * printed results with a string. The first fixture keeps one script table that looks its fields up
 * when they are read, so later host changes show through it. The second seeds four stats of 10
 * with 3 free points, then follows pending points and the marks that compare items.
 */
#include "tests/playcore/InGameTest.h"

namespace {

class ActorTable : public CInGameTest {
protected:
    ActorTable() { Lua("me = lua_GetActorTable()"); }
};

TEST_F(ActorTable, ReadsTheMainActor)
{
    hero.nJob = 2;
    hero.position = {3, 4};
    hero.llExperience = 250;
    hero.nRideState = 2;
    hero.attributes.insert({{5, 900}, {6, 300}, {67, 12}, {118, -100000}});
    // The pill values hold four unsigned bytes, lowest first. 0xFF020100 gives 0, 1, 2 and 255,
    // which times 5 are 0, 5, 10 and 1275; 0x04030501 is read unscaled as 1, 5, 3, 4.
    hero.namedAttributes = {{"BIG_HOLY_PILL", static_cast<int32_t>(0xFF020100)},
                            {"SMALL_HOLY_PILL", 0x04030501},
                            {"FREE_POINTS", 6},
                            {"STUNRESIST", -5},
                            {"ICERESIST", -5},
                            {"Name", INT32_MAX}};
    // Bonuses are added by name: -5 + 2 is floored to 0 for STUNRESIST but stays -3 for ICERESIST,
    // and INT32_MAX + 1 must not wrap.
    hero.namedBonuses = {{"STUNRESIST", 2}, {"ICERESIST", 2}, {"Name", 1}};
    host.loginMgr.jobNames[2] = "Mage";
    host.loginMgr.zoneNames[1] = "North";
    host.purse.nMoney = 20;
    host.purse.nBoundMoney = 19;
    host.purse.nIngots = 18;
    host.fightPower.nPower = 77;
    hero.bAlive = false;
    const std::pair<const char*, const char*> CASES[] = {
        {"me.name, me.gid, me.gidNumber, me.id", "'Hero', '30064771073', '30064771073', 1"},
        {"me.job, me.jobName, me.zoneName", "2, 'Mage', 'North'"},
        {"me.money, me.boundMoney, me.ingots, me.fightPower", "20, 19, 18, 77"},
        {"me.exp, me.levelExp, me.expPercent", "'250', 800, 31"},
        {"me.maxHp, me.maxMp, me.hp, me.speed, me.morality, me.freePoints", "900, 300, 0, 12, 0, 6"},
        {"me.x, me.y, me.alive, me.bRideState", "3, 4, false, 2"},
        {"me.myFamilyJob, me.familyName", "0, ''"},
        {"me.big_BLD, me.big_HAB, me.big_STR, me.big_INT", "0, 5, 10, 1275"},
        {"me.small_BLD, me.small_HAB, me.small_STR, me.small_INT", "1, 5, 3, 4"},
        {"me.STUNRESIST, me.ICERESIST, me.Name, me[{}]", "0, -3, 2147483648, nil"},
    };
    for (const auto& [pszCode, pszResult] : CASES)
        EXPECT_EQ(Lua(pszCode), pszResult);

    hero.bAlive = true;
    host.family.name = "Oak";
    host.family.nJob = 3;
    ui.openWindows = {WINDOW_ATTRIBUTES};
    EXPECT_EQ(Lua("me.hp, me.familyName, me.myFamilyJob, me.freePoints"), "1, 'Oak', 3, 0");
    host.actors.actors.clear();
    EXPECT_EQ(Lua("me.name, me.camp"), "nil, nil");
}

TEST_F(ActorTable, TheExperiencePercentageSurvivesAnyValues)
{
    // Needing 0 must not divide and gives 0; needing 1 has to stop at INT32_MAX instead of
    // overflowing.
    hero.llExperience = INT64_MAX;
    for (const auto& [nNeeded, pszPercent] : {std::pair{0, "0"}, {1, "2147483647"}}) {
        host.loginMgr.classRows[{1, 40}].nExperience = nNeeded;
        EXPECT_EQ(Lua("me.expPercent"), pszPercent);
    }
}

TEST_F(ActorTable, AnAssignmentStoresNothing)
{
    // An empty next(me) matters because a stored key would be found before the metatable lookup
    // and hide the live value.
    EXPECT_EQ(Lua("me.hp = 5 me.name = 'x' return me.name, next(me)"), "'Hero', nil");
    EXPECT_EQ(ui.TakeEvents(), Texts{"UIEvent19(0, 0)"});
}

class Points : public CInGameTest {
protected:
    Points()
    {
        hero.attributes.insert({{1, 10}, {2, 10}, {3, 10}, {4, 10}, {ATTR_FREE_POINTS, 3}});
        host.Raise(EVC_ITEM, EV_ITEM_ATTRIBUTES_CHANGED);
    }

    /// An item of slot 2 with these attributes.
    void Give(int32_t nContainer, int32_t nItemId, const std::map<int32_t, int32_t>& values)
    {
        stItemType& type = host.items.AddType(nItemId, "blade");
        type.nEquipSlot = 2;
        type.attributes.emplace();
        for (const auto& [nAttribute, nValue] : values)
            type.attributes->values[nAttribute].nTotal = nValue;
        host.items.Give(nContainer, 2, nItemId);
        // The item given last is the hovered one, so a comparison gives the worn item first.
        host.items.hovered = {nContainer, 2};
    }

    // Writes one character per mark, so a row of marks reads as a string; an unknown mark makes
    // at() throw.
    std::string Marks(std::initializer_list<int32_t> attributes)
    {
        const std::map<std::string, char> signs = {
            {"'/C01'", '-'}, {"'/C16'", '+'}, {"'/C30'", '^'}, {"'/C00'", '='}, {"'/C42'", '.'}};
        std::string strMarks;
        for (const int32_t nAttribute : attributes)
            strMarks += signs.at(Lua(Format("lua_GetAttributeMark(%d)", nAttribute)));
        return strMarks;
    }
};

TEST_F(Points, StayBetweenThePresentValueAndTheFreePoints)
{
    EXPECT_EQ(Lua("lua_AddVitalityPoints(3), lua_AddVitalityPoints(1), lua_AddSpiritPoints(-1)"), "1, 0, 0");
    EXPECT_EQ(Lua("lua_GetPendingPoints(0), lua_GetPendingGain(0), lua_GetPendingGain(4), lua_GetPendingPoints(-1)"),
              "3, 90, 0, 0");
    EXPECT_EQ(Lua("lua_AddVitalityPoints(-3), lua_AddVitalityPoints(-1), lua_AddVitalityPoints(-2^31)"), "1, 0, 0");
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnUpdateValue(0)", "OnUpdateValue(0)"}));

    // Adding 2^31 - 1 fits the free points but is refused, as 10 + 2147483647 passes INT32_MAX.
    // 2^30 is accepted and its gain is capped.
    hero.attributes[ATTR_FREE_POINTS] = INT32_MAX;
    EXPECT_EQ(Lua("lua_ResetPoints(), lua_AddSpiritPoints(2^31 - 1), lua_AddSpiritPoints(2^30), lua_GetPendingGain(1)"),
              "nil, 0, 1, 2147483647");
}

TEST_F(Points, ACommitSendsTheStatsThatRose)
{
    host.loginMgr.sendBuffer.fill(0xEE);
    // The first commit has nothing pending. The second sends a count of 2, then attribute 2 with 2
    // points and attribute 4 with 1, in stat order and not in call order.
    Lua("lua_CommitPoints() lua_AddIntellectPoints(1) lua_AddSpiritPoints(2) lua_CommitPoints()");
    ExpectSent(11, "0200 0200 02000000 0400 01000000 ee");
    EXPECT_EQ(Lua("lua_GetPendingPoints(1)"), "0");
}

TEST_F(Points, PendingPointsMarkWhatFollowsFromThem)
{
    host.actors.heroAttributes.values[30] = {0, 5, 6};
    Lua("lua_AddVitalityPoints(1) lua_AddStrengthPoints(1)");
    EXPECT_EQ(Marks({1, 2, 3, 4, 5, 6, 16, 17, 19, 20, 30, INT32_MIN}), "^=^=+.++..+.");
}

TEST_F(Points, AHoveredItemIsComparedWithTheWornOne)
{
    Give(CONTAINER_WORN, 1, {{1, 5}, {14, 9}, {15, 1}, {16, 5}, {17, -5}, {30, 4}, {68, -1}});
    EXPECT_EQ(Marks({1, 2, 15, 17, 69}), "-=-++") << "taking it off";
    // Mark 15 is a loss although its own value rises from 1 to 7, because 14 falls from 9 to 8.
    // Mark 17 is a gain, as the worn -5 goes away.
    Give(CONTAINER_BAG, 2, {{1, 6}, {14, 8}, {15, 7}, {16, 4}, {30, 4}});
    EXPECT_EQ(Marks({1, 2, 15, 16, 17, 30, 69}), "+=--+++") << "putting it on instead";
}

TEST_F(Points, SetsAndDerivedChangesCountWhenTheItemsDoNotDecide)
{
    // Byte 797 of the row ties item 2 to set 8. The item brings no attributes itself, which leaves
    // the set and the derived changes to decide.
    host.resources.tables[TABLE_ITEMS].AddRow(CBytes().I32(2).At(797).I32(8));
    host.items.sets[8] = {{17, 0, 5}, {22, 0, 5}};
    host.attributeMgr.derivedChanges = {{6, -1}, {14, 3}, {68, 3}};
    host.actors.heroAttributes.values = {{14, {200}}, {68, {0}}};
    Give(CONTAINER_BAG, 2, {});
    EXPECT_EQ(Marks({6, 15, 16, 17, 19, 69}), "-++.+.");
    Give(CONTAINER_WORN, 2, {});
    EXPECT_EQ(Marks({6, 15, 16}), "+--");
    // Changing the last set entry alone clears mark 16, so that entry is its source.
    host.items.sets[8].back().nKind = 2;
    EXPECT_EQ(Marks({16}), ".");
}

} // namespace
