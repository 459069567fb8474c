#include "tests/questbook/QuestBookTest.h"

using namespace taskreply;

namespace {

class TaskAcceptance : public CQuestBookTest {
protected:
    CTaskRow WithCondition(int32_t nId, uint8_t nKind, uint8_t nParam = 0)
    {
        return world.AddTask(nId).Put(192, CBytes().U8(nKind).U8(nParam));
    }

    Ids Acceptable(int32_t nLastId)
    {
        Ids ids;
        for (int32_t nId = 1; nId <= nLastId; ++nId) {
            if (book->CanAcceptTask(nId))
                ids.push_back(nId);
        }
        return ids;
    }

    /// Sets the server's clock, and runs frames until the manager has looked at it.
    void TickAt(int32_t nMonth, int32_t nDay, int32_t nHour = 12, int32_t nMinute = 0, int32_t nSecond = 0)
    {
        host.serverClock.SetLocalTime(2024, nMonth, nDay, nHour, nMinute, nSecond);
        Frames(20);
    }
};

} // namespace

TEST_F(TaskAcceptance, Prerequisites)
{
    world.AddTask(1).After("|12;13");
    world.AddTask(2).After("12;13");
    world.AddTask(3).After("0");
    world.AddTask(4).After("|12;99");
    world.AddTask(5).After(";13;;");
    world.AddTask(12);
    world.AddTask(13);
    Start({.done = {13}});
    EXPECT_EQ(Acceptable(5), (Ids{1, 3, 5}));
    EXPECT_TRUE(book->CanAccept(2, true, 12));
    Ids followUps{7};
    EXPECT_EQ(book->GetFollowUps(12, followUps), 4);
    EXPECT_EQ(followUps, (Ids{7, 1, 2, 4}));
}

TEST_F(TaskAcceptance, EachRequirementPassesAtItsLimitAndFailsBeyond)
{
    world.AddTask(1).NeedsLevel(10, 10);
    world.AddTask(2).NeedsLevel(11);
    world.AddTask(3).NeedsLevel(0, 9);
    world.AddTask(4).Put(166, Hex("01 01"));
    world.AddTask(5).Put(166, Hex("02 00"));
    world.AddTask(6).Put(166, Hex("00 02"));
    world.AddTask(7).Put(168, CBytes().I32(900).I16(3));
    world.AddTask(8).Put(168, CBytes().I32(900).I16(4));
    world.AddTask(9).Put(174, CBytes().I32(101).I16(20));
    world.AddTask(10).Put(174, CBytes().I32(101).I16(21));
    world.AddTask(11).Put(184, CBytes().I32(70).I32(5));
    world.AddTask(12).Put(184, CBytes().I32(70).I32(6));
    world.AddTask(13).Window(2024061012, 2024061012);
    world.AddTask(14).Window(2024061013, 0);
    world.AddTask(15).Window(0, 2024061011);
    world.AddTask(16).Put(5960, CBytes().I32(1));
    host.items.AddType(900, "Token");
    host.items.Give(CONTAINER_BAG, 0, 900, 3);
    hero.attributes[ATTR_PRESTIGE] = 20;
    host.points.counts[70] = 5;
    host.serverClock.SetLocalTime(2024, 6, 10, 12, 59);
    Start();
    EXPECT_EQ(Acceptable(17), (Ids{1, 4, 7, 9, 11, 13}));
    EXPECT_TRUE(book->CanAccept(2, false, -1));
    host.loginMgr.bAccountFlag = true;
    EXPECT_TRUE(book->CanAcceptTask(16));
}

TEST_F(TaskAcceptance, Conditions)
{
    const std::pair<uint8_t, uint8_t> conditions[] = {{1, 6}, {1, 0}, {1, 3}, {1, 2}, {2, 4}, {2, 5}, {3, 1},
                                                      {3, 0}, {4, 0}, {5, 0}, {6, 2}, {7, 0}, {8, 0}, {9, 0}};
    int32_t nLastId = 0;
    for (const auto& [nKind, nParam] : conditions)
        WithCondition(++nLastId, nKind, nParam);
    Start();
    EXPECT_EQ(Acceptable(nLastId), (Ids{2, 8, 9, 12, 14}));

    hero.nFamilyRank = 3;
    hero.nFamilyLevel = 4;
    hero.nMentorCount = 1;
    hero.marriage = {{}, 2, 1};
    host.guild.llGuildId = int64_t{1} << 40;
    EXPECT_EQ(Acceptable(nLastId), (Ids{1, 2, 3, 5, 7, 8, 10, 11, 13}));
}

TEST_F(TaskAcceptance, ATestWhoseModuleIsMissingLeavesTheRestToTheServer)
{
    world.AddTask(1).NeedsLevel(99).Put(184, CBytes().I32(70).I32(5));
    world.AddTask(2).NeedsLevel(99).Window(0, 1);
    WithCondition(3, 5);
    WithCondition(4, 5).NeedsLevel(99);
    for (const char* pszName : {"PointsMgr", "ServerClock", "GuildSystem.GuildMgr"})
        host.LeaveOut(pszName);
    Start();
    EXPECT_EQ(Acceptable(4), (Ids{1, 2, 3}));
}

TEST_F(TaskAcceptance, EachEventRefreshesItsOwnTasks)
{
    world.AddTask(1).Put(184, CBytes().I32(70).I32(5));
    WithCondition(2, 2, 1);
    WithCondition(3, 5);
    world.AddTask(4).Group(0, 2);
    Start();
    host.points.counts[70] = 5;
    hero.nFamilyLevel = 1;
    host.guild.llGuildId = 1;
    hero.nSex = 2;

    host.Raise(EVC_ITEM, EV_ITEM_PROFILE_CHANGED, 0, 0);
    host.Raise(EVC_POINTS, EV_POINTS_COUNT_CHANGED, 70);
    EXPECT_EQ(States({1, 2, 3, 4}), (Ids{2, 1, 1, 1}));
    host.Raise(EVC_ACTOR, EV_ACTOR_STANDING_CHANGED);
    EXPECT_EQ(States({1, 2, 3, 4}), (Ids{2, 2, 1, 1}));
    host.Raise(EVC_GUILD, EV_GUILD_JOINED);
    EXPECT_EQ(States({1, 2, 3, 4}), (Ids{2, 2, 2, 1}));
    host.Raise(EVC_ITEM, EV_ITEM_PROFILE_CHANGED, 0, 1);
    EXPECT_EQ(States({1, 2, 3, 4}), (Ids{2, 2, 2, 2}));
}

TEST_F(TaskAcceptance, BorderTasksWaitForTheBorderAndExcludeOneAnother)
{
    world.AddTask(1, 9);
    world.AddTask(2, 9);
    world.AddTask(3, 10);
    Start();
    const auto notice = [&](int32_t nTipId) { host.Deliver(MSG_NOTICE, CBytes().I16(27).At(47).I32(nTipId)); };
    EXPECT_EQ(States({1, 2, 3}), (Ids{1, 1, 1}));
    notice(48001);

    for (const CBytes& ending : {Removed(1), Submitted(1)}) {
        Hear(Accepted({1}));
        Hear(Failed(1));
        EXPECT_EQ(States({2, 3}), (Ids{1, 2}));
        Hear(ending);
        EXPECT_EQ(States({2, 3}), (Ids{2, 2}));
    }
    notice(48002);
    EXPECT_EQ(States({2, 3}), (Ids{1, 1}));
}

TEST_F(TaskAcceptance, FinishingOneOfAGroupEndsTheOthers)
{
    for (const int32_t nId : {1, 2, 3})
        world.AddTask(nId).Group(50, 1);
    Start({.blocks = {{1, 2}, {2}}});
    Hear(Submitted(1));
    EXPECT_EQ(States({1, 2, 3}), (Ids{TASK_FINISHED, TASK_FAILED, TASK_FINISHED}));
}

TEST_F(TaskAcceptance, TheTimerStopsAtItsLimitAndSurvivesTheTicksWrapping)
{
    world.AddTask(1).TimeLimit(30);
    clock.SetTicks(0xFFFFFFFF - 3000);
    Start({.blocks = {{1, 1, {}, {5}}}});
    Frames(20, 500);
    EXPECT_EQ(book->FindTask(1)->GetElapsedMs(), 15000);
    Frames(20, 5000);
    EXPECT_EQ(book->FindTask(1)->GetElapsedMs(), 30000);
    EXPECT_EQ(book->GetTaskState(1), TASK_IN_PROGRESS);
}

TEST_F(TaskAcceptance, AWindowIsLookedAtEvery3600Frames)
{
    world.AddTask(1).Window(2024061013, 0);
    host.serverClock.SetLocalTime(2024, 6, 10, 12);
    Start();
    host.serverClock.SetLocalTime(2024, 6, 10, 13);
    Frames(3599);
    EXPECT_EQ(book->GetTaskState(1), TASK_UNAVAILABLE);
    Frames(1);
    EXPECT_EQ(book->GetTaskState(1), TASK_AVAILABLE);
}

TEST_F(TaskAcceptance, TheDayRollsOverFifteenSecondsEarlyEveryDayButNotBeforeTheFullState)
{
    world.AddTask(1).Repeatable(1).Counter(4, 1);
    world.AddTask(2, 5);
    host.Start();
    TickAt(6, 10);
    TickAt(6, 11);
    EXPECT_EQ(host.TakeEvents(EVC_TASK), Texts{});
    Hear(FullState({.nPracticeRunsUsed = 2}));

    for (const int32_t nDay : {11, 12}) {
        Hear(Submitted(1));
        TickAt(6, nDay, 23, 59, 44);
        EXPECT_EQ(book->GetTaskState(1), TASK_UNAVAILABLE);
        Forget();
        TickAt(6, nDay, 23, 59, 45);
        TickAt(6, nDay + 1, 0, 0, 1);
        EXPECT_EQ(book->GetTaskState(1), TASK_AVAILABLE);
        EXPECT_FALSE(book->IsTaskDone(1));
        EXPECT_EQ(book->GetPracticeRunsLeft(), 2);
        EXPECT_EQ(host.TakeEvents(EVC_TASK), Texts{"post 2900:21"});
    }
}

TEST_F(TaskAcceptance, WeeksEndOnMondayAndMonthsOnTheFirst)
{
    world.AddTask(1).Repeatable(2);
    world.AddTask(2, 21).Repeatable();
    world.AddTask(3).Repeatable(3);
    host.serverClock.SetLocalTime(2024, 6, 22);
    Start({.done = {1, 2, 3}});
    const auto done = [&] { return Ids{book->IsTaskDone(1), book->IsTaskDone(2), book->IsTaskDone(3)}; };
    TickAt(6, 23);
    EXPECT_EQ(done(), (Ids{1, 1, 1}));
    TickAt(6, 24);
    EXPECT_EQ(done(), (Ids{0, 0, 1}));

    TickAt(6, 30);
    Hear(Submitted(1));
    TickAt(7, 1);
    EXPECT_EQ(done(), (Ids{0, 0, 0}));
}
