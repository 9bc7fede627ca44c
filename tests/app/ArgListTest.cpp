/*
 * Feeds word lists to ArgList::Parse() and compares the positionals, options, flags and help it
 * reports, or its error text. Parse() is told which names take a value and which stand alone, and
 * other words starting with two dashes and a name are errors.
 */
#include "app/ArgList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wl {
namespace {

struct ArgCase {
    const char* label;
    std::vector<std::string> words;
    std::string error;  // empty: parses
    std::vector<std::string> positionals;
    std::map<std::string, std::string> options;
    bool headless = false;
    bool help = false;
};

// Every case knows the value options "out" and "port" and the flag "headless".
TEST(ArgListTest, SplitsPositionalsOptionsAndFlags) {
    // A value option takes the next word whatever it looks like, so {"--out", "--port"} stores
    // "--port" under "out" and does not complain that port lacks a value. Help is recognised
    // without being listed among the known names.
    const ArgCase cases[] = {
        {"nothing", {}, "", {}, {}},
        {"positionals_keep_their_order", {"b", "a"}, "", {"b", "a"}, {}},
        {"option_takes_the_next_word", {"x", "--out", "f.xml"}, "", {"x"}, {{"out", "f.xml"}}},
        {"value_may_look_like_an_option", {"--out", "--port"}, "", {}, {{"out", "--port"}}},
        {"value_may_be_empty", {"--out", ""}, "", {}, {{"out", ""}}},
        {"last_repeat_wins", {"--port", "1", "--port", "2"}, "", {}, {{"port", "2"}}},
        {"flag_stands_alone", {"--headless", "x"}, "", {"x"}, {}, true},
        {"help_long_and_short", {"a", "-h"}, "", {"a"}, {}, false, true},
        {"help_anywhere", {"--help", "--out", "o"}, "", {}, {{"out", "o"}}, false, true},
        {"lone_dashes_are_a_positional", {"--", "-x"}, "", {"--", "-x"}, {}},
        {"unknown_option", {"a", "--bogus", "v"}, "unknown option --bogus", {}, {}},
        {"flag_is_not_a_value_option", {"--headless=1"}, "unknown option --headless=1", {}, {}},
        {"missing_value", {"a", "--port"}, "option --port needs a value", {}, {}},
    };
    for (const ArgCase& c : cases) {
        SCOPED_TRACE(c.label);
        ArgList a;
        std::string error;
        // The value options come before the error and the flags after it.
        const bool ok = a.Parse(c.words, {"out", "port"}, error, {"headless"});
        EXPECT_EQ(ok, c.error.empty());
        EXPECT_EQ(error, c.error);
        // After a failed parse only the error text is compared, so the rows with an error leave
        // the rest empty.
        if (!ok) continue;
        EXPECT_EQ(a.Positionals(), c.positionals);
        // Both names are asked for in each row, so an option that was not given must read as
        // nullopt. An empty value, as in {"--out", ""}, must still read as present.
        for (const char* name : {"out", "port"}) {
            auto want = c.options.find(name);
            EXPECT_EQ(a.Option(name), want == c.options.end()
                                          ? std::nullopt
                                          : std::optional<std::string>(want->second))
                << name;
        }
        EXPECT_EQ(a.Flag("headless"), c.headless);
        EXPECT_EQ(a.Help(), c.help);
    }
}

// Leaves out the last argument of Parse(), so "--headless" is unknown here although the table
// above accepts it.
TEST(ArgListTest, WithoutFlagsEveryDashedWordNeedsAValue) {
    ArgList a;
    std::string error;
    EXPECT_FALSE(a.Parse({"--headless"}, {"out"}, error));
    EXPECT_EQ(error, "unknown option --headless");
}

}  // namespace
}  // namespace wl
