#include "tests/support/Allocations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A counter that saw nothing would pass every "allocates nothing" check.
TEST(Allocations, EveryFormOfNewIsCountedOnce)
{
    EXPECT_EQ(AllocationsDuring([] { std::string text(100, 'x'); }), 1u);
    EXPECT_EQ(AllocationsDuring([] { auto pBytes = std::make_unique<char[]>(100); }), 1u);
    EXPECT_EQ(AllocationsDuring([] { std::string text("short"); }), 0u);
}
