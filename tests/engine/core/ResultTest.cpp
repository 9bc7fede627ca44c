/*
 * Tests Result, which holds either a value or the reason there is none. Two small functions, one
 * returning a number and one returning nothing, show how a failure is created, tested and passed
 * on between result types. The remaining tests cover text values, move-only values and the
 * assertions against reading the wrong side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/core/Result.h"

namespace wl {
namespace {

Result<int> Parse(const std::string& text) {
    // Empty text needs its own check, because searching it for a non-digit finds nothing and it
    // would pass as a number.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return Failure("not a number: '" + text + "'");
    return std::stoi(text);
}

// A failure passes up through a caller of another type unchanged.
Result<void> Check(const std::string& text, int max) {
    auto n = Parse(text);
    // The inner result holds an int and this function returns none, so only the failure is handed
    // on, with its message intact.
    if (!n) return n.failure();
    if (*n > max) return Failure(text + " is above " + std::to_string(max));
    return {};
}

TEST(ResultTest, CarriesAValueOrTheReasonThereIsNone) {
    struct Case {
        const char* text;
        bool ok;
        int value;  // value_or(-1)
        const char* error;
        const char* checked;  // Check(text, 50): "" when it passes
    } cases[] = {
        {"42", true, 42, "", ""},
        {"77", true, 77, "", "77 is above 50"},
        {"4x", false, -1, "not a number: '4x'", "not a number: '4x'"},
        {"", false, -1, "not a number: ''", "not a number: ''"},
    };
    // With "77", parsing succeeds and only the limit of 50 fails, so the two results differ. With
    // "4x", both carry the same message.
    for (const Case& c : cases) {
        Result<int> r = Parse(c.text);
        EXPECT_EQ(r.ok(), c.ok) << c.text;
        EXPECT_EQ(static_cast<bool>(r), c.ok) << c.text;
        EXPECT_EQ(r.value_or(-1), c.value) << c.text;
        if (!c.ok) {
            EXPECT_EQ(r.error(), c.error);
        }
        Result<void> checked = Check(c.text, 50);
        EXPECT_EQ(checked.ok(), std::string(c.checked).empty()) << c.text;
        if (!checked) {
            EXPECT_EQ(checked.error(), c.checked);
        }
    }
}

TEST(ResultTest, ATextValueIsNeverTakenForAMessage) {
    // Value and message are both text here, so only the Failure wrapper marks an error; a plain
    // string is a value.
    Result<std::string> text = std::string("cannot open");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, "cannot open");
    EXPECT_EQ(text->size(), 11u);
    Result<std::string> failed = Failure("cannot open");
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.value_or("fallback"), "fallback");
}

TEST(ResultTest, MoveOnlyValuesAreMovedOut) {
    Result<std::unique_ptr<int>> r = std::make_unique<int>(5);
    ASSERT_TRUE(r);
    // A unique_ptr cannot be copied, so value() has to be called on a moved result to hand over
    // ownership.
    std::unique_ptr<int> taken = std::move(r).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

TEST(ResultDeathTest, ReadingTheValueOfAFailureIsAnInvariantBreak) {
    // The checks below expect the process to die on an assertion, which cannot happen when
    // assertions are off.
    if (!check::kAssertsOn) GTEST_SKIP() << "asserts are off in this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Result<int> failed = Failure("no");
    EXPECT_DEATH(static_cast<void>(failed.value()), "Result.h:[0-9]+: assertion failed: ok\\(\\)");
    // A default Result<void> means success, so asking it for an error breaks the opposite rule.
    Result<void> fine;
    EXPECT_DEATH(static_cast<void>(fine.error()), "assertion failed: !ok\\(\\)");
}

}  // namespace
}  // namespace wl
