/*
 * Checks the macros that report broken conditions: one logs an error and returns from the
 * function, the other aborts where asserts are on. The helpers pass out the line of their macro so
 * that the logged position can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Assert.h"
#include "platform/engine/core/FailIf.h"
#include "tests/support/LogCapture.h"

namespace wl {
namespace {

int Halve(int n, int& failLine) {
    // The macro must stay on the very next line, or the expected number is wrong.
    failLine = __LINE__ + 1;
    WL_FAIL_IF(n % 2 != 0, -1, "cannot halve {0} ({1})", n, "odd");
    return n / 2;
}

void Mark(bool stop, bool& reached, int& failLine) {
    failLine = __LINE__ + 1;
    // The empty second argument leaves a plain return, as a void function needs.
    WL_FAIL_IF(stop, , "stopped before the mark");
    reached = true;
}

TEST(FailIfTest, LogsAnErrorThatNamesFileAndLineThenReturns) {
    test::LogCapture log;
    int line = 0;
    EXPECT_EQ(Halve(8, line), 4);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Halve(7, line), -1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].second,
              "FailureMacrosTest.cpp:" + std::to_string(line) + ": cannot halve 7 (odd)");
}

TEST(FailIfTest, EmptyReturnValueLeavesAVoidFunction) {
    test::LogCapture log;
    bool reached = false;
    int line = 0;
    Mark(true, reached, line);
    EXPECT_FALSE(reached);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].second,
              "FailureMacrosTest.cpp:" + std::to_string(line) + ": stopped before the mark");
    Mark(false, reached, line);
    EXPECT_TRUE(reached);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(AssertTest, ConditionIsEvaluatedOnlyWhereAssertsAreOn) {
    int evaluated = 0;
    // The increment shows whether the condition ran at all. Code must not rely on side effects
    // inside an assert.
    WL_ASSERT(++evaluated == 1);
    EXPECT_EQ(evaluated, check::kAssertsOn ? 1 : 0);
}

TEST(AssertDeathTest, ABrokenInvariantAbortsNamingFileLineAndCondition) {
    if (!check::kAssertsOn) GTEST_SKIP() << "asserts are off in this build";
    // This style starts the test program afresh for the dying child, which avoids trouble from
    // forking while other threads run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int line = __LINE__ + 1;
    // The expected text is a regular expression, so the plus sign is escaped to stand for itself.
    EXPECT_DEATH(WL_ASSERT(1 + 1 == 3),
                 "FailureMacrosTest.cpp:" + std::to_string(line) +
                     ": assertion failed: 1 \\+ 1 == 3");
}

}  // namespace
}  // namespace wl
