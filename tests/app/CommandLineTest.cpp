#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wl {
namespace {

std::optional<CommandLine> ParseWords(std::vector<std::string> words, std::string& error) {
    words.insert(words.begin(), "wordlark");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLineTest, EveryOptionLandsInItsField) {
    std::string error;
    auto cl = ParseWords({"--profile", "pad", "--script", "s.wls", "--data-dir", "d",
                          "--screenshot-dir", "shots", "--host", "http://127.0.0.1:9/magic/",
                          "--record", "rec", "--assets", "a", "--mic", "line.wav", "--camera", "word.jpg",
                          "--headless"},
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
    EXPECT_TRUE(cl->headless);
    EXPECT_FALSE(cl->help);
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
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
}

TEST(CommandLineTest, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> words;
        const char* error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--headless", "story"}, "unknown argument 'story'"},
        {{"--profile"}, "option --profile needs a value"},
        {{"--script", ""}, "option --script needs a value"},
        {{"--data-dir", "", "--headless"}, "option --data-dir needs a value"},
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
