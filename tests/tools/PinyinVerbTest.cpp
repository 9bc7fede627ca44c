/*
 * Runs the pinyin verb of the wordlark-content program on a table of arguments and checks its
 * status, exact output and messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ProcessRun.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

TEST(PinyinVerbTest, PrintsTheInitialsOnOneLineAndRefusesBadArguments) {
    const std::string tool = test::ProcessRun::Built("wordlark-content");
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    test::TempDir scratch;
    // The first row gives one letter for each Chinese character, X M Q S X, and "?" for the
    // Chinese full stop. ASCII text passes through unchanged, its own full stop included, and a
    // character without a known initial also gives "?".
    struct Case {
        std::string args;
        int status;
        std::string out;
        const char* err;  // part of standard error
    } cases[] = {
        {"'小明去上学。'", 0, "XMQSX?\n", ""},
        {"'你好A'", 0, "NHA\n", ""},
        {"'The cat.'", 0, "The cat.\n", ""},
        {"'亍亍'", 0, "??\n", ""},
        {"''", 0, "\n", ""},
        {"--help", 0, "", ""},
        {"", 2, "", "usage: wordlark-content pinyin TEXT"},
        {"'你' '好'", 2, "", "usage: wordlark-content pinyin TEXT"},
        {"--loud '你好'", 2, "", "--loud"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = test::ProcessRun::Of(tool, "pinyin " + c.args, scratch);
        EXPECT_EQ(r.status, c.status) << r.err;
        // The help row's out field is not compared; only the usage line is looked for.
        if (c.args == "--help") {
            EXPECT_NE(r.out.find("usage: wordlark-content pinyin TEXT"), std::string::npos);
        } else {
            EXPECT_EQ(r.out, c.out);
        }
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace wl
