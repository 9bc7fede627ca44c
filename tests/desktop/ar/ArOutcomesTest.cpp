/*
 * Checks how scripted answers are kept for each key and handed out. Peek shows the current answer,
 * Next takes it and moves on until the last one is reached, and Set replaces a key's list or
 * refuses it with a message. Position is state inside the object, so every test builds its own
 * ArOutcomes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/ar/ArOutcomes.h"

namespace wl::test {
namespace {

TEST(ArOutcomesTest, EachKeyStartsAtItsFirstAnswer) {
    ArOutcomes o;
    for (const ArOutcomes::Key& k : ArOutcomes::Keys()) {
        EXPECT_EQ(o.Peek(k.name), std::string(k.values.front()));
        EXPECT_EQ(o.Next(k.name), std::string(k.values.front()));
        EXPECT_EQ(o.Next(k.name), std::string(k.values.front())) << "a single answer stays";
    }
}

TEST(ArOutcomesTest, AListAnswersSuccessiveCallsAndItsLastStays) {
    ArOutcomes o;
    std::string error;
    ASSERT_TRUE(o.Set("maker-resume", {"ok", "camera-permission-denied", "other-error"}, error));
    EXPECT_EQ(o.Peek("maker-resume"), "ok");
    EXPECT_EQ(o.Peek("maker-resume"), "ok") << "peeking does not use an answer up";
    // Elements of a braced list are evaluated left to right, so the four calls run in order; the
    // fourth finds nothing further and repeats other-error.
    const std::vector<std::string> got = {o.Next("maker-resume"), o.Next("maker-resume"),
                                          o.Next("maker-resume"), o.Next("maker-resume")};
    EXPECT_EQ(got, (std::vector<std::string>{"ok", "camera-permission-denied", "other-error",
                                             "other-error"}));
    EXPECT_EQ(o.Next("maker-pause"), "ok") << "keys are separate";
}

TEST(ArOutcomesTest, WrongKeysAndAnswersChangeNothing) {
    // An answer is judged against its own key's list: ok fits maker-update but not maker-install,
    // and installed the other way round.
    struct Case {
        const char* key;
        std::vector<std::string> answers;
        const char* message;
    } cases[] = {
        {"availabilty", {"supported"}, "unknown AR outcome key \"availabilty\" (keys: availability, install,"},
        {"install", {}, "\"install\" needs at least one answer"},
        {"install", {"installed", "later"}, "\"install\" cannot be \"later\" (answers: installed, declined)"},
        {"maker-install", {"ok"}, "cannot be \"ok\""},
        {"maker-update", {"installed"}, "cannot be \"installed\""},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so the defaults read below can only have been disturbed by
        // this case's refused Set.
        ArOutcomes o;
        std::string error;
        EXPECT_FALSE(o.Set(c.key, c.answers, error)) << c.key;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(o.Peek("install"), "installed");
        EXPECT_EQ(o.Peek("maker-install"), "installed");
        EXPECT_EQ(o.Peek("maker-update"), "ok");
    }
}

}  // namespace
}  // namespace wl::test
