/*
 * Checks the scripted answers that AdOutcomes hands out per key. Set or SetAll stores a list for a
 * key, and Take serves it one answer at a time and then keeps repeating the last.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/ads/AdOutcomes.h"

namespace wl {
namespace {

TEST(AdOutcomesTest, EveryKeyStartsAtItsFirstAnswer) {
    AdOutcomes o;
    EXPECT_EQ(o.Take("init"), "ok");
    EXPECT_EQ(o.Take("load"), "ok");
    EXPECT_EQ(o.Take("type"), "browser");
    EXPECT_EQ(o.Take("download"), "installed");
    EXPECT_EQ(o.Take("reward"), "verified");
}

TEST(AdOutcomesTest, AnswersServeSuccessiveUsesAndTheLastOneStays) {
    AdOutcomes o;
    std::string error;
    ASSERT_TRUE(o.Set("load", {"error", "empty", "ok"}, error)) << error;
    EXPECT_EQ(o.Take("load"), "error");
    EXPECT_EQ(o.Take("load"), "empty");
    EXPECT_EQ(o.Take("load"), "ok");
    // The list of three is used up, so the fourth Take gets the last answer again.
    EXPECT_EQ(o.Take("load"), "ok");
    ASSERT_TRUE(o.Set("type", {"download"}, error));
    EXPECT_EQ(o.Take("type"), "download");
    EXPECT_EQ(o.Take("type"), "download");
    EXPECT_EQ(o.Take("load"), "ok") << "keys are independent";
}

TEST(AdOutcomesTest, RefusesWhatNoKeyTakesAndKeepsTheAnswersBefore) {
    struct Case {
        const char* key;
        std::vector<std::string> answers;
        const char* error;
    } cases[] = {
        {"fill", {"ok"}, "unknown ad outcome \"fill\""},
        {"load", {}, "needs an answer"},
        {"load", {"error", "sometimes"}, "takes ok | error | empty, not \"sometimes\""},
        {"type", {"video"}, "takes browser | download"},
    };
    for (const auto& c : cases) {
        // "load" is first set to "empty" because its starting answer is "ok"; only so can a kept
        // answer be told from a reset one.
        AdOutcomes o;
        std::string error;
        ASSERT_TRUE(o.Set("load", {"empty"}, error));
        EXPECT_FALSE(o.Set(c.key, c.answers, error)) << c.key;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // This also covers a list whose first answer is valid: "error" must not be stored when
        // "sometimes" after it is refused.
        EXPECT_EQ(o.Take("load"), "empty") << "a refused line changes nothing";
    }
}

TEST(AdOutcomesTest, TheProfileBlockTakesTextsAndListsOfTexts) {
    AdOutcomes o;
    std::string error;
    ASSERT_TRUE(o.SetAll(nlohmann::json{{"load", {"empty", "ok"}}, {"type", "download"}}, error))
        << error;
    EXPECT_EQ(o.Take("load"), "empty");
    EXPECT_EQ(o.Take("load"), "ok");
    EXPECT_EQ(o.Take("type"), "download");

    // In turn: a list in place of an object, a number as the answer, a number inside a list of
    // answers, and an unknown key.
    const nlohmann::json bad[] = {nlohmann::json::array({"load"}), nlohmann::json{{"load", 3}},
                                  nlohmann::json{{"load", {"ok", 1}}},
                                  nlohmann::json{{"colour", "red"}}};
    for (const auto& b : bad) {
        AdOutcomes fresh;
        EXPECT_FALSE(fresh.SetAll(b, error)) << b.dump();
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace wl
