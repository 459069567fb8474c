/*
 * Guards two tables of fixed data: the numbers by which events are known, and the four-character
 * markup codes.
 */
#include "kernel/UIEvents.h"

#include <gtest/gtest.h>

TEST(UIEvents, TableKeepsTheScriptsNumbering)
{
    std::map<int32_t, int> rowsById;
    for (const stUIEventEntry& row : g_UIEventTable)
        ++rowsById[row.nId];
    // A missing id reads as 0 here. The gap at 525 and the double 515 cancel out, so these 613 ids
    // make 613 rows.
    for (int32_t nId = 47; nId <= 659; ++nId)
        EXPECT_EQ(rowsById[nId], nId == 525 ? 0 : nId == 515 ? 2 : 1) << nId;

    EXPECT_EQ(g_UIEventTable[472].nId, UIE_OnOpenHeroPWorldSetting);
    EXPECT_EQ(g_UIEventTable[612].strName, "OnUpdateTurnplateLotteryNums");
}

TEST(UIEvents, MarkupIsUnscrambledAtLoad)
{
    for (const std::string_view code : g_MarkupText)
        EXPECT_TRUE(code.size() == 4 && code.starts_with("/C")) << code;
}
