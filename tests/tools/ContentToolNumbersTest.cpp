/*
 * Feeds the wordlark-content program numbers that are out of range or malformed, on the command
 * line and in a JSON catalogue, and checks that it stops with status 2 and a message quoting the
 * value. A table of NumberCase rows drives manifest build, with two good rows to show that the
 * same route does work. A separate test does the same for the port of serve.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProcessRun.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

// Numbers on the content tool's command line and in the catalogue it reads: out of range or not
// a number is bad input (status 2) with a message, never a manifest with an undefined value.
struct NumberCase {
    // Becomes part of the googletest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* label;
    std::string args;       // after "manifest build STORIES --base-url http://127.0.0.1/"
    std::string catalogue;  // written to catalogue.json and passed when not empty
    int status;
    const char* says;  // in standard error, or in standard output for status 0
};

class ContentToolNumbersTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ContentToolNumbersTest, OutOfRangeIsBadInput) {
    const NumberCase& c = GetParam();
    const std::string tool = test::ProcessRun::Built("wordlark-content");
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    test::TempDir stories, scratch;
    // One story file called shark, the name the good catalogue's entry refers to.
    test::TempDir::Put(stories / "shark", std::string(2048, 's'));
    std::string args = "manifest build '" + stories.Path() + "' --base-url http://127.0.0.1/ " + c.args;
    if (!c.catalogue.empty()) {
        test::TempDir::Put(scratch / "catalogue.json", c.catalogue);
        args += " --catalogue '" + (scratch / "catalogue.json") + "'";
    }
    const auto r = test::ProcessRun::Of(tool, args, scratch);
    EXPECT_EQ(r.status, c.status) << r.err;
    // The message is looked for in the stream that fits the expected status: the manifest for 0,
    // the error text otherwise.
    EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.says), std::string::npos)
        << r.out << r.err;
    if (c.status != 0) {
        // A refused number must not leave even part of a manifest on standard output.
        EXPECT_EQ(r.out, "");
    }
}

const std::string kShark = R"({"story":[{"id":1,"filename":"shark","prize":2}]})";

// 1e39 is a valid double but past a float's largest value, about 3.4e38. The id 3000000000 is past
// a 32-bit int's 2147483647 and is written as an integer, while 1.1e21 is written as a floating
// number, so both JSON number forms are tried. Messages count story entries from 1, so the bad
// second entry is "story entry 2".
INSTANTIATE_TEST_SUITE_P(
    Numbers, ContentToolNumbersTest,
    ::testing::Values(
        NumberCase{"version_plain", "--version 2.5", "", 0, "<Contents Version=\"2.5\">"},
        NumberCase{"prize_from_catalogue", "", kShark, 0, "Prize=\"2\""},
        NumberCase{"version_nan", "--version nan", "", 2, "--version needs a version"},
        NumberCase{"version_infinite", "--version inf", "", 2, "got inf"},
        NumberCase{"version_past_float", "--version 1e39", "", 2, "got 1e39"},
        NumberCase{"version_negative", "--version -1", "", 2, "got -1"},
        NumberCase{"version_junk", "--version 2x", "", 2, "got 2x"},
        NumberCase{"catalogue_id_past_int", "", R"({"story":[{"id":1.1e21,"filename":"shark"}]})",
                   2, "story entry 1: \"id\" 1.1e+21 is out of range"},
        NumberCase{"catalogue_id_past_int_as_integer", "",
                   R"({"story":[{"id":1},{"id":3000000000}]})", 2,
                   "story entry 2: \"id\" 3000000000 is out of range"},
        NumberCase{"catalogue_prize_past_float", "",
                   R"({"story":[{"filename":"shark","prize":1e300}]})", 2,
                   "\"prize\" 1e+300 is out of range"},
        NumberCase{"catalogue_version_not_a_number", "",
                   R"({"story":[{"filename":"shark","version":true}]})", 2,
                   "\"version\" true is not a number"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ContentToolNumbersTest, ServePortOutOfRangeIsBadInput) {
    const std::string tool = test::ProcessRun::Built("wordlark-content");
    test::TempDir dir, scratch;
    // 65536 is one past the last port, 80x has a valid start with junk after it, and 99999999999
    // does not fit 32 bits.
    for (const char* port : {"1e20", "65536", "-1", "80x", "99999999999"}) {
        SCOPED_TRACE(port);
        const auto r =
            test::ProcessRun::Of(tool, "serve '" + dir.Path() + "' --port " + port, scratch);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(std::string("--port needs a number 0..65535, got ") + port),
                  std::string::npos)
            << r.err;
    }
}

}  // namespace
}  // namespace wl
