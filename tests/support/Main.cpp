/*
 * Runs all tests, giving each its own scratch directory.
 */
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The directory is made before the fixture is constructed and removed after it is destroyed, so
// constructors and destructors may use files.
class CScratchPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { m_Scratch.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { m_Scratch.reset(); }

    std::optional<CScratchDirectory> m_Scratch;
};

} // namespace

int main(int argc, char** argv)
{
    SetProgramPath(argv[0]);
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new CScratchPerTest);
    return RUN_ALL_TESTS();
}
