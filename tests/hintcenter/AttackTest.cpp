/*
 * Raises attack popups through the tip centre and checks which kinds appear, where they start and
 * how they make room for one another. Hit is the way in: it calls AddAttackReminder at a fixed
 * point and reports the new popups still alive. The tests then read or change the same records
 * through the popups reference, so indexes count popups in the order they were made, including
 * dead ones. A popup left unfinished can still affect the next hit in that test.
 */
#include "tests/hintcenter/HintTest.h"

namespace {

class Attacks : public CHintTest {
protected:
    /// The kinds of the popups that it leaves on the screen.
    std::vector<int32_t> Hit(int32_t nKind, int32_t nAmount, IActor* pActor)
    {
        // Popups made by earlier hits stay in the list, so the old size marks where this hit's own
        // begin.
        const size_t nBefore = popups.size();
        const stPoint at{500, 300};
        tips.AddAttackReminder(nKind, 0, nAmount, &at, pActor, 0);
        std::vector<int32_t> kinds;
        for (size_t i = nBefore; i < popups.size(); ++i) {
            // A popup can be made and dropped within the same call, so being in the list is not
            // enough to count as shown.
            if (popups[i].IsAlive())
                kinds.push_back(popups[i].nPopupKind);
        }
        return kinds;
    }

    std::deque<stEffect>& popups = host.effects.made;
    stActor& hero = host.actors.AddHero();
};

TEST_F(Attacks, AKindDecidesWhetherAndWhereItsPopupStarts)
{
    const struct {
        int32_t nKind;
        int32_t nAmount;
        std::vector<int32_t> shown;
        int32_t nOffsetY;
    } CASES[] = {
        {0, 0, {}},        {22, 0, {}},        {3, -1, {}},
        {32, 5, {}},       {3, 0, {3}, 0},     {0x202, 5, {0x202}, 120},
        {13, 5, {20}, 70}, {14, 5, {21}, 70},  {16, 0, {16}, 270},
        {19, 0, {19}, 70}, {15, 5, {15}, -80}, {29, 5, {29}, -80},
    };
    for (const auto& row : CASES) {
        EXPECT_EQ(Hit(row.nKind, row.nAmount, &hero), row.shown) << row.nKind;
        if (row.shown.empty())
            continue;
        EXPECT_EQ(popups.back().offset.nY, row.nOffsetY) << row.nKind;
        EXPECT_LE(std::abs(popups.back().offset.nX), 5);
        // Finishing the popup keeps the next row's offset free of pushes from this one.
        popups.back().bFinished = true;
    }
    Hit(30, 5, &hero);
    EXPECT_TRUE(popups.back().offset.nY <= -20 && popups.back().offset.nY >= -39);
    EXPECT_EQ(host.effects.Held().size(), 1u) << "the finished ones are gone";
    host.Stop();
    EXPECT_EQ(host.effects.Held().size(), 0u);
}

TEST_F(Attacks, AStrangersFightShowsNothing)
{
    stActor& other = host.actors.AddActor(2, ACTOR_PLAYER, "Other");
    // The two sizes are added, so a popup from either hit, the stranger's or the one without an
    // actor, breaks the zero.
    EXPECT_EQ(Hit(0, 5, &other).size() + Hit(0, 5, nullptr).size(), 0u);
    other.bBelongsToHero = true;
    EXPECT_EQ(Hit(0, 5, &other).size(), 1u);
    other.bBelongsToHero = false;
    host.team.Join(other);
    EXPECT_EQ(Hit(0, 5, &other).size(), 1u);
}

TEST_F(Attacks, OverlappingPopupsOfAGroupArePushedApart)
{
    Hit(4, 1, &hero);
    Hit(9, 1, &hero);
    EXPECT_EQ(popups[1].offset.nY, 0) << "another group";
    Hit(4, 1, &hero);
    EXPECT_EQ(popups[2].offset.nY, -24);
    EXPECT_NEAR(popups[2].offset.nX, -41, 5);

    // Clearing the offset puts the popup back at its start, so the next check measures one push
    // and not a sum of two.
    popups[2].offset = {};
    Hit(16, 1, &hero);
    EXPECT_EQ(popups[2].offset, (stPoint{41, -24}));
    popups[2].offset = {};
    // With an age of 900 the older popup moves straight up by 24 and no longer 41 sideways.
    popups[2].nAge = 900;
    Hit(18, 1, &hero);
    EXPECT_EQ(popups[2].offset, (stPoint{0, -24}));
}

TEST_F(Attacks, TheInterfaceDrawsOnlyPopupsWithoutAnotherGroup)
{
    host.effects.nPopupType = 7;
    EXPECT_EQ(Hit(13, 5, &hero), std::vector{13});
    DrawControl(54);
    // The weight of 10 keeps the two counts apart: 1 means the first was drawn once and the second
    // not at all, while 10 would mean the reverse.
    EXPECT_EQ(popups[0].nDrawCount + popups[1].nDrawCount * 10, 1);
}

} // namespace
