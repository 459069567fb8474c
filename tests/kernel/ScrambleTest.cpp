#include "kernel/Scramble.h"

#include "tests/support/Allocations.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <future>
#include <thread>

TEST(Scramble, StoresPunctuationAndGivesTheTextBack)
{
    constexpr const char* STORED = SCRAMBLED("A text longer than the key: 任务 %d\n");
    EXPECT_TRUE(std::ranges::all_of(std::string_view(STORED), [](uint8_t c) { return std::ispunct(c); })) << STORED;
    EXPECT_STREQ(Unscramble(STORED), "A text longer than the key: 任务 %d\n");
    EXPECT_STREQ(Unscramble(SCRAMBLED("")), "");
    EXPECT_EQ(Unscramble(nullptr), nullptr);
}

TEST(Scramble, KnownTextIsTheSamePointerAndAllocatesNothing)
{
    const std::string strCopy = SCRAMBLED("ActorSystem.ActorMgr");
    const char* pszFirst = Unscramble(SCRAMBLED("ActorSystem.ActorMgr"));
    for (int i = 0; i < 500; ++i)
        Unscramble(std::string(i, '!').c_str());

    const char* pszAgain = nullptr;
    EXPECT_EQ(AllocationsDuring([&] { pszAgain = Unscramble(strCopy.c_str()); }), 0u);
    EXPECT_EQ(pszAgain, pszFirst);
}

TEST(Scramble, MalformedTextIsDecodedAsFarAsItGoes)
{
    EXPECT_STREQ(Unscramble((std::string(SCRAMBLED("ab")) + "!").c_str()), "ab");
    EXPECT_STREQ(Unscramble(SCRAMBLED("ab\0cd")), "ab");
    EXPECT_STREQ(Unscramble("xy"), Unscramble("~~"));
    EXPECT_EQ(std::strlen(Unscramble(std::string(5000, '~').c_str())), 2047u);
}

TEST(Scramble, GivesUpOnABusyLockAndWorksLater)
{
    const CFakeClock clock;
    scramble::s_nUnscrambleLock = 1;
    EXPECT_STREQ(Unscramble(SCRAMBLED("later")), "");
    EXPECT_EQ(clock.SleepCount(), 1000);
    EXPECT_EQ(scramble::s_nUnscrambleLock.exchange(0), 1);
    EXPECT_STREQ(Unscramble(SCRAMBLED("later")), "later");
}

TEST(Scramble, WaitsForAHolderThatIsOnlySlow)
{
    const CFakeClock clock;
    scramble::s_nUnscrambleLock = 1;
    std::thread holder([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        scramble::s_nUnscrambleLock = 0;
    });
    EXPECT_STREQ(Unscramble(SCRAMBLED("patient")), "patient");
    holder.join();
}

TEST(Scramble, ThreadsFillOneCache)
{
    const auto DecodeAll = [] {
        std::vector<const char*> results;
        for (int i = 1; i < 300; ++i) {
            const char* pszPlain = "";
            while (!*pszPlain)
                pszPlain = Unscramble(std::string(2 * i, '#').c_str());
            results.push_back(pszPlain);
        }
        return results;
    };
    auto other = std::async(std::launch::async, DecodeAll);
    const auto mine = DecodeAll();
    EXPECT_TRUE(mine == other.get());
}
