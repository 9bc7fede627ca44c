/*
 * Checks ScriptParser::Parse on plain text, with no runner or engine: how a line splits into a
 * command name and arguments, which line number each command keeps, and that an unclosed quote
 * makes the parse return false with an error.
 */
#include "platform/desktop/script/ScriptParser.h"

#include <gtest/gtest.h>

namespace wl::test {
namespace {

TEST(ScriptParserTest, SplitsWordsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;  // command first; empty: no command
    } cases[] = {
        {"wait 2.5", {"wait", "2.5"}},
        {"  tap   OnOK  ", {"tap", "OnOK"}},
        {"until-log \"校验成功\" 10", {"until-log", "校验成功", "10"}},
        {"expect-log \"say \\\"hi\\\" # not a comment\"", {"expect-log", "say \"hi\" # not a comment"}},
        {"expect-text Title \"\"", {"expect-text", "Title", ""}},
        {"key back # the back key", {"key", "back"}},
        {"# only a comment", {}},
        {"", {}},
        {"expect-log \"a\\\\b\"", {"expect-log", "a\\b"}},
    };
    // Parse appends to a fresh vector each round; a comment or blank line still succeeds but adds
    // no command.
    for (const auto& c : cases) {
        std::vector<ScriptCommand> out;
        std::string error;
        ASSERT_TRUE(ScriptParser::Parse(c.line, out, error)) << c.line << ": " << error;
        if (c.words.empty()) {
            EXPECT_TRUE(out.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << c.line;
        // The name and the arguments are joined again so that one comparison covers both their
        // text and their order.
        std::vector<std::string> got{out[0].name};
        got.insert(got.end(), out[0].args.begin(), out[0].args.end());
        EXPECT_EQ(got, c.words) << c.line;
    }
}

TEST(ScriptParserTest, KeepsLineNumbersAndRefusesAnOpenQuote) {
    std::vector<ScriptCommand> out;
    std::string error;
    ASSERT_TRUE(ScriptParser::Parse("# header\n\nwait 1\r\nquit\n", out, error));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].line, 3);
    EXPECT_EQ(out[0].args, std::vector<std::string>{"1"});
    EXPECT_EQ(out[1].line, 4);
    out.clear();
    EXPECT_FALSE(ScriptParser::Parse("wait 1\nexpect-log \"open\n", out, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

}  // namespace
}  // namespace wl::test
