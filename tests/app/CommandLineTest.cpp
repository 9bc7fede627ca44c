/*
 * Feeds word lists to CommandLine::Parse and checks the fields it fills, the message it leaves
 * when it refuses, and whether DemoRun::Wanted picks the demo for the parsed result. One helper
 * supplies the program name and builds argv, so a test lists just the words a user would type. The
 * display test changes DISPLAY and WAYLAND_DISPLAY, which belong to the whole process, and puts
 * back the values it found after its last case.
 */
#include "app/CommandLine.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DemoRun.h"

namespace wl {
namespace {

// Takes the words by value because argv needs writable characters. The pointers lead into these
// strings, which end with the call, so a result must not refer back to them. Unlike main's argv
// there is no closing null, so parsing has to stop by the count.
std::optional<CommandLine> ParseWords(std::vector<std::string> words, std::string& error) {
    // The insertion comes before the pointers are collected, since it can move the strings.
    // {"--demo"} becomes two arguments, with the option at index 1.
    words.insert(words.begin(), "wordlark");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLineTest, EveryOptionLandsInItsField) {
    std::string error;
    auto cl = ParseWords({"--profile", "pad", "--script", "s.wls", "--data-dir", "d",
                          "--screenshot-dir", "shots", "--host", "http://127.0.0.1:9/magic/",
                          "--record", "rec", "--assets", "a", "--mic", "line.wav", "--headless",
                          "--film", "run.mp4", "--camera", "word.jpg"},
                         error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->profile, "pad");
    EXPECT_EQ(cl->script, "s.wls");
    EXPECT_EQ(cl->dataDir, "d");
    EXPECT_EQ(cl->screenshotDir, "shots");
    EXPECT_EQ(cl->host, "http://127.0.0.1:9/magic/");
    EXPECT_EQ(cl->recordDir, "rec");
    EXPECT_EQ(cl->assetsDir, "a");
    EXPECT_EQ(cl->mic, "line.wav");
    EXPECT_EQ(cl->camera, "word.jpg");
    EXPECT_EQ(cl->film, "run.mp4");
    EXPECT_TRUE(cl->headless);
    EXPECT_FALSE(cl->help);
    EXPECT_FALSE(cl->demo);
}

TEST(CommandLineTest, TheDemoIsAskedByItsFlagOrByItsFolder) {
    std::string error;
    auto flag = ParseWords({"--demo"}, error);
    ASSERT_TRUE(flag) << error;
    EXPECT_TRUE(flag->demo);
    EXPECT_EQ(flag->demoDir, "");
    auto dir = ParseWords({"--demo-dir", "out"}, error);
    ASSERT_TRUE(dir) << error;
    // Naming a folder is enough to ask for the demo; --demo need not be given as well.
    EXPECT_TRUE(dir->demo);
    EXPECT_EQ(dir->demoDir, "out");
}

TEST(CommandLineTest, NothingGivenMeansThePhoneInAWindowWithTheBuiltInServer) {
    std::string error;
    auto cl = ParseWords({}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->profile, "phone");
    EXPECT_EQ(cl->host, "");
    EXPECT_EQ(cl->script, "");
    EXPECT_FALSE(cl->headless);
    auto help = ParseWords({"-h"}, error);
    // Asking for help is a successful parse with a field set, not an error.
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
}

// A plain start plays the demo only where no window can open; --headless keeps the app running
// without one, and a script plays itself.
TEST(CommandLineTest, APlainStartWithoutADisplayPlaysTheDemo) {
    struct Case {
        std::vector<std::string> words;
        const char* display;  // null: none
        bool demo;
    };
    // Choosing a profile still counts as a plain start, while an explicit --demo or --demo-dir
    // wins even when display ":0" exists.
    const Case cases[] = {
        {{}, nullptr, true},
        {{}, ":0", false},
        {{"--profile", "pad"}, nullptr, true},
        {{"--headless"}, nullptr, false},
        {{"--script", "s.wls"}, nullptr, false},
        {{"--demo"}, ":0", true},
        {{"--demo-dir", "out"}, ":0", true},
    };
    const char* savedDisplay = std::getenv("DISPLAY");
    const char* savedWayland = std::getenv("WAYLAND_DISPLAY");
    // Copied at once, because a later setenv or unsetenv may invalidate what getenv returned.
    // Afterwards the pointers only tell an unset variable from one set to empty text.
    const std::string display = savedDisplay ? savedDisplay : "";
    const std::string wayland = savedWayland ? savedWayland : "";
    // Cleared for every case so that DISPLAY is the one variable that differs between them.
    unsetenv("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        if (c.display) setenv("DISPLAY", c.display, 1);
        else unsetenv("DISPLAY");
        std::string error;
        auto cl = ParseWords(c.words, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(DemoRun::Wanted(*cl), c.demo)
            << (c.words.empty() ? "(nothing)" : c.words[0]) << ", display "
            << (c.display ? c.display : "none");
    }
    if (savedDisplay) setenv("DISPLAY", display.c_str(), 1);
    else unsetenv("DISPLAY");
    // No else branch is needed: the variable was already unset before the loop.
    if (savedWayland) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

TEST(CommandLineTest, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> words;
        const char* error;
    };
    // An empty value counts as a missing one: "--data-dir", "", "--headless" is refused at the
    // empty word instead of taking the next word as the folder.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--headless", "story"}, "unknown argument 'story'"},
        {{"--profile"}, "option --profile needs a value"},
        {{"--script", ""}, "option --script needs a value"},
        {{"--data-dir", "", "--headless"}, "option --data-dir needs a value"},
        {{"--demo", "--script", "s.wls"},
         "the demo plays its own script: --demo and --script do not go together"},
        {{"--demo-dir", "d", "--script", "s.wls"},
         "the demo plays its own script: --demo and --script do not go together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        EXPECT_FALSE(ParseWords(c.words, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace wl
