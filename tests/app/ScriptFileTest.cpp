#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ProcessRun.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

// The app's --script as a user gives it: a path that is not a readable file, or a number out of
// range, fails the run with a message instead of passing or converting out of range.
struct ScriptCase {
    const char* label;
    const char* script;  // nullptr: the script path is a directory
    int status;
    const char* says;
};

class ScriptFileTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptFileTest, FailsWithAMessage) {
    const ScriptCase& c = GetParam();
    const std::string app = test::ProcessRun::Built("wordlark");
    ASSERT_TRUE(std::filesystem::exists(app)) << app;
    test::TempDir data, scratch;
    std::string script = scratch / "run.wls";
    if (c.script) test::TempDir::Put(script, c.script);
    else std::filesystem::create_directory(script);
    const auto r = test::ProcessRun::Of(
        app, "--headless --profile phone --host http://127.0.0.1:9/magic/ --data-dir '" +
                 data.Path() + "' --script '" + script + "'",
        scratch);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptFileTest,
    ::testing::Values(
        ScriptCase{"directory", nullptr, 2, "/run.wls: Is a directory"},
        ScriptCase{"frames_past_int", "frames 2\nframes 1e20\n", 1,
                   "run.wls:2: frames 1e20: '1e20' is out of range (0 to 216000)"},
        ScriptCase{"frames_fraction", "frames 1.5\n", 1, "'1.5' is not a whole number"},
        ScriptCase{"wait_nan", "wait nan\n", 1, "'nan' is not a number"},
        ScriptCase{"drag_past_screen", "drag 0 1e40 0 1\n", 1, "'1e40' is out of range"},
        ScriptCase{"setting_past_int", "set-setting LANGUAGE_KEY int 4294967296\n", 1,
                   "'4294967296' is out of range"},
        ScriptCase{"message_type_past_int", "system-message 1e10 \"x\"\n", 1,
                   "'1e10' is out of range"},
        ScriptCase{"a_good_script_still_passes", "frames 2\nwait 0.5\n", 0, ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace wl
