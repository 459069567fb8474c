/*
 * Checks the level reminders: which script events a level change raises, what scripts can read
 * from the pages, and how the icons answer the interface. EnterAt sets the scene by adding the
 * hero, creating the module, starting the host and raising the event that the tests use for
 * entering. The hero's level and job at that moment decide which pages exist. The reminder tables
 * are filled in the fixture's constructor, so a test may still remove one before it calls EnterAt.
 */
#include "standin/world/Tips.h"
#include "tests/support/HostTest.h"

DECLARE_MODULE_FACTORY(CreateRemindLevelUp);

namespace {

class LevelUp : public CHostTest {
protected:
    void EnterAt(int32_t nLevel, int32_t nJob = 1)
    {
        // The hero comes first because the pages depend on his level and job.
        host.actors.AddHero("Ann", nLevel).nJob = nJob;
        host.Create(CreateRemindLevelUp, "RemindLevelUp");
        host.Start();
        host.Raise(2600, 1158);
    }

    LevelUp() { AddLevelReminders(host); }
};

TEST_F(LevelUp, ANewReminderLevelIsAnnounced)
{
    const std::string NEW_PAGE = "OnUpdateRemindLevelUp(0, 0)";
    // Job 1 has reminders at 10 and 20. Going from 9 to 21 passes both, from 12 to 13 passes none,
    // and a fall from 25 to 5 announces nothing. INT32_MAX checks that the largest level is
    // handled like any other rise.
    const std::tuple<int32_t, int32_t, Texts> CASES[] = {
        {9, 21, {NEW_PAGE, NEW_PAGE, "OnOpenRemindLevelUp(1, 1)"}},
        {12, 13, {}},
        {15, 25, {NEW_PAGE, "OnUpdateRemindLevelUp(1, 0)", "OnOpenRemindLevelUp(0, 1)"}},
        {25, 5, {}},
        {29, INT32_MAX, {NEW_PAGE, "OnUpdateRemindLevelUp(1, 0)", "OnOpenRemindLevelUp(0, 1)"}},
    };
    for (const auto& [nBefore, nLevel, events] : CASES) {
        EnterAt(nBefore);
        // The event carries the new level first and the old one last.
        host.Raise(2600, 1132, nLevel, 0, nBefore);
        EXPECT_EQ(ui.TakeEvents(), events) << nBefore << " to " << nLevel;
    }
}

TEST_F(LevelUp, ScriptsReadThePagesOfTheHerosJob)
{
    EnterAt(25, 2);
    // The first value is the index of the newest page, so three pages give 2. Job 1 has no page at
    // 25 and gets 1 at the same level.
    EXPECT_EQ(Lua("lua_GetRULData_LevelInfo()"), "2, '10 20 25 '");
    EnterAt(25);
    EXPECT_EQ(Lua("lua_GetRULData_LevelInfo()"), "1, '10 20 '");

    // The rows run in order and share the chosen page: the calls before
    // lua_SetRULData_LevelInfo(0) read the newest page, and the one after it reads the page for
    // level 10. An item index outside the tab, such as 2 of 2 or -1, returns no value at all.
    const std::pair<const char*, const char*> CALLS[] = {
        {"lua_GetRULData_TabInfo(3), lua_GetRULData_TabInfo(0), lua_GetRULData_TabInfo(6)",
         "{nItemCount=2}, {nItemCount=0}, {}"},
        {"lua_GetRULData_ItemInfo(2, 0)", "{nItemCount=2, szTextValue='铁匠处有售', szTitleValue='青铜套装'}"},
        {"lua_GetRULData_ItemInfo(3, 1)", "{nSepareLine=0, szGetWay='副本掉落', szName='青铜甲'}"},
        {"lua_GetRULData_ItemInfo(3, 2)", ""},
        {"lua_GetRULData_ItemInfo(3, -1)", ""},
        {"lua_GetRULData_ItemInfo(6, 0)", ""},
        {"lua_SetRULData_LevelInfo(3)", ""},
        {"lua_SetRULData_LevelInfo(0)", "1"},
        {"lua_GetRULData_ItemInfo(0, 0)", "{nSepareLine=1, szTextValue='坐骑系统开启'}"},
        {"lua_SetRULData_LevelInfo(2)", "1"},
        {"lua_GetRULData_TabInfo(5)", ""},
    };
    for (const auto& [pszCall, pszResult] : CALLS)
        EXPECT_EQ(Lua(pszCall), pszResult) << pszCall;
}

TEST_F(LevelUp, TheIconsAreThePagesItems)
{
    EnterAt(20);
    CControl& icons = ui.Control("icons");
    // The interface first asks through hook 10 whether there is a tooltip and then fetches it
    // through hook 31, so both answers must agree. The text stays empty when there is none.
    const auto tooltip = [&](int32_t nControl, int32_t nItem) {
        stTooltip record{nControl, nItem};
        stStateQuery query{nControl, nItem};
        ui.CallHook(10, nControl, query, &icons);
        EXPECT_EQ(ui.CallHook(31, nControl, record, &icons), query.bHasTooltip);
        return std::string(record.szText);
    };
    EXPECT_EQ(tooltip(1504, 1) + tooltip(1505, 0), "青铜甲青铜剑");
    EXPECT_EQ(tooltip(1504, 2) + tooltip(1505, -1) + tooltip(1506, 0), "");
    // The same item has no tooltip once the control's index is 1, so the hooks look at the control
    // as well as at its number.
    icons.nIndex = 1;
    EXPECT_EQ(tooltip(1504, 0), "");

    // The last field is the item index, so this draws the second item of that tab at the corner of
    // the given rectangle.
    ui.CallHook(17, 1505, stDrawItem{10, 20, 32, 32, 1505, 1}, &icons);
    EXPECT_EQ(host.items.calls.Take(), Texts{"Draw 7002 x0 at 10,20"});
}

TEST_F(LevelUp, WithoutOneOfTheTablesThereAreNoPages)
{
    // The table has to go before EnterAt, as the module reads its data from there on.
    host.resources.tables.erase(59);
    EnterAt(20);
    host.Raise(2600, 1132, 30, 0, 20);
    EXPECT_EQ(ui.TakeEvents(), Texts{});
    EXPECT_EQ(Lua("lua_GetRULData_LevelInfo()"), "0, ''");
}

} // namespace
