/*
 * Checks manifest merge of the wordlark-content program, which merges a server copy
 * (Wordlark_bk.xml) into a local copy (Wordlark.xml) in one directory and prints the result. Each
 * ToolCase writes the copies it has, runs the tool once, and compares the status, the messages,
 * the printed text and the local file left on disk. The helpers E and Doc build the XML, and
 * printed manifests are read back with ManifestFile. A last test covers help and bad arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/ManifestFile.h"
#include "tests/support/ProcessRun.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

std::string ToolPath() { return test::ProcessRun::Built("wordlark-content"); }

test::ProcessRun RunTool(const std::string& args, const test::TempDir& scratch) {
    return test::ProcessRun::Of(ToolPath(), args, scratch);
}

// Attribute order as the app writes it; Prize and Crc may be left out to test their defaults.
std::string E(const std::string& name, int downloaded, const std::string& version,
              const std::string& url, const std::string& crc = "0",
              std::optional<std::string> prize = "1") {
    // Values go in unescaped, so they must not hold quotes or other XML markup. Crc is written in
    // every case; a prize of nullopt is what drops its attribute.
    std::string s = "<Content Name=\"" + name + "\" Downloaded=\"" + std::to_string(downloaded) +
                    "\" Crc=\"" + crc + "\" Version=\"" + version + "\"";
    if (prize) s += " Prize=\"" + *prize + "\"";
    return s + " Url=\"" + url + "\"/>";
}
std::string Doc(const std::string& version, const std::string& entries) {
    return "<?xml version='1.0' encoding='utf-8'?>\n<Contents Version='" + version + "'>\n" +
           entries + "\n</Contents>\n";
}

// The usual local copy: Apple and bee are marked as downloaded, cat is not. kLocalList is the same
// content as parsed entries, so the two must be changed together.
const std::string kLocal =
    Doc("2", E("Apple", 1, "1", "old/apple", "11", "2") + E("bee", 1, "3", "old/bee", "22") +
                 E("cat", 0, "1", "old/cat"));

struct ToolCase {
    const char* label;
    // An unset copy is not written at all, which is different from one that is there but cannot be
    // parsed.
    std::optional<std::string> local, server;
    int status;
    // Printed local copy; unset: the printed text must be the local file's bytes as they were.
    std::optional<std::vector<Content>> printed;
    // The root version expected in the printed manifest. It is compared only when printed is set.
    float version;
    const char* stderrHas;
};

class ManifestMergeToolTest : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ManifestMergeToolTest, PrintsTheAppsMergeResult) {
    const ToolCase& c = GetParam();
    ASSERT_TRUE(fs::exists(ToolPath())) << ToolPath();
    test::TempDir data, scratch;
    if (c.local) test::TempDir::Put(data / "Wordlark.xml", *c.local);
    if (c.server) test::TempDir::Put(data / "Wordlark_bk.xml", *c.server);

    const test::ProcessRun r = RunTool("manifest merge '" + data.Path() + "'", scratch);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    // On failure nothing is printed, and the local copy must be as it was: the same bytes if there
    // was one, still absent if there was none.
    if (c.status != 0) {
        EXPECT_EQ(r.out, "");
        if (c.local) EXPECT_EQ(test::TempDir::Get(data / "Wordlark.xml"), *c.local);
        else EXPECT_FALSE(fs::exists(data / "Wordlark.xml"));
        return;
    }
    // On success the output must equal the local file after the run, so what is printed is also
    // what was saved.
    EXPECT_EQ(r.out, test::TempDir::Get(data / "Wordlark.xml"));
    if (!c.printed) {
        // With the check above, this shows that the file itself kept its bytes. A case with status
        // 0 and no printed list must therefore have a local copy, or this reads an unset optional.
        EXPECT_EQ(r.out, *c.local);
        return;
    }
    ContentList got;
    // Parsed and not compared as text, so a case states the entries it expects and not their exact
    // XML layout.
    EXPECT_EQ(ManifestFile::ParseXML(r.out, got), c.version);
    // Fatal, because the next line dereferences got.
    ASSERT_TRUE(got);
    // Compares whole lists, so the order of the entries counts as well as their values.
    EXPECT_EQ(*got, *c.printed);
}

// Entries as kLocal parses to. The prize of 1 for bee and cat comes from E's default.
const std::vector<Content> kLocalList = {{"Apple", 1, "old/apple", true, 11, 2, 0},
                                         {"bee", 3, "old/bee", true, 22, 1, 0},
                                         {"cat", 1, "old/cat", false, 0, 1, 0}};

// Equal root versions (2 and 2) stop the merge, even with Apple at 9 on the server. Names match
// without regard to case and keep the local spelling, as "APPLE" updates "Apple". A higher entry
// version clears the mark (Apple 1 to 2, though the server marks it 1); an equal or lower one
// keeps it (bee 3 to 2). New entries go at the end with the server's mark. In the malformed case
// kite lacks a Version, bee's is nan, and owl's Crc is 2 to the 64th, one past an unsigned 64-bit
// number; only cat changes.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ManifestMergeToolTest,
    ::testing::Values(
        ToolCase{"equal_root_version_leaves_local_copy_alone", kLocal,
                 Doc("2", E("Apple", 0, "9", "new/apple") + E("zebra", 0, "1", "z")), 0,
                 std::nullopt, 2, "[LoadXML]"},
        ToolCase{"higher_root_same_entry_version_keeps_mark_takes_url_crc_prize", kLocal,
                 Doc("3", E("apple", 0, "1", "new/apple", "99", "5")), 0,
                 std::vector<Content>{{"Apple", 1, "new/apple", true, 99, 5, 0}, kLocalList[1],
                                      kLocalList[2]},
                 3, ""},
        ToolCase{"lower_entry_version_keeps_mark_takes_lower_version", kLocal,
                 Doc("3", E("bee", 0, "2", "new/bee", "22")), 0,
                 std::vector<Content>{kLocalList[0], {"bee", 2, "new/bee", true, 22, 1, 0},
                                      kLocalList[2]},
                 3, ""},
        ToolCase{"higher_entry_version_clears_mark", kLocal,
                 Doc("3", E("APPLE", 1, "2", "new/apple", "11", "2")), 0,
                 std::vector<Content>{{"Apple", 2, "new/apple", false, 11, 2, 0}, kLocalList[1],
                                      kLocalList[2]},
                 3, ""},
        ToolCase{"new_entries_appended_in_server_order_with_their_mark", kLocal,
                 Doc("3", E("yak", 1, "1", "y") + E("cat", 0, "1", "old/cat") + E("ant", 0, "1", "a")),
                 0,
                 std::vector<Content>{kLocalList[0], kLocalList[1], kLocalList[2],
                                      {"yak", 1, "y", true, 0, 1, 0}, {"ant", 1, "a", false, 0, 1, 0}},
                 3, ""},
        ToolCase{"missing_prize_is_1_empty_crc_is_0", std::nullopt,
                 Doc("1", E("kite", 0, "1", "k", "", std::nullopt)), 0,
                 std::vector<Content>{{"kite", 1, "k", false, 0, 1, 0}}, 1, ""},
        ToolCase{"no_local_copy_takes_server_copy_with_its_marks", std::nullopt,
                 Doc("4", E("kite", 1, "2", "k", "7", "0")), 0,
                 std::vector<Content>{{"kite", 2, "k", true, 7, 0, 0}}, 4, ""},
        ToolCase{"unreadable_server_copy_saves_local_list_again", kLocal, std::string("<Contents"), 0,
                 kLocalList, 2, ""},
        ToolCase{"unsafe_server_name_skipped", kLocal,
                 Doc("3", E("../evil", 0, "1", "e") + E("/abs", 0, "1", "e")), 0, kLocalList, 3,
                 "unsafe entry name skipped: \"../evil\""},
        ToolCase{"damaged_local_copy_stays_and_nothing_is_announced", std::string("<Contents Version='2'>"),
                 Doc("3", E("kite", 0, "1", "k")), 1, std::nullopt, 0, "no manifest could be read"},
        ToolCase{"neither_copy_readable", std::nullopt, std::nullopt, 1, std::nullopt, 0,
                 "save failed!"},
        ToolCase{"malformed_entries_skipped_the_rest_merged", kLocal,
                 Doc("3", "<Content Name=\"kite\" Downloaded=\"0\" Url=\"k\"/>" +
                              E("bee", 0, "nan", "new/bee") + E("cat", 0, "2", "new/cat") +
                              E("owl", 0, "1", "o", "18446744073709551616")),
                 0,
                 std::vector<Content>{kLocalList[0], kLocalList[1],
                                      {"cat", 2, "new/cat", false, 0, 1, 0}},
                 3, "Wordlark_bk.xml: entry 2 \"bee\" skipped: \"Version\" \"nan\" is not a version"},
        ToolCase{"negative_server_root_version_saves_local_list_again", kLocal,
                 Doc("-1", E("apple", 0, "9", "x")), 0, kLocalList, 2,
                 "root \"Version\" \"-1\" is not a version"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ManifestMergeToolUsage, HelpAndBadInput) {
    ASSERT_TRUE(fs::exists(ToolPath())) << ToolPath();
    test::TempDir scratch;
    struct Case {
        std::string args;
        int status;
        const char* says;
    };
    // Must outlive the loop, since the cases keep pointers into its characters.
    const std::string usage = "usage: wordlark-content manifest merge";
    // Covers no directory, one too many, and a path under scratch that is never created. All three
    // are bad input, status 2, unlike the merge failures above, which are status 1.
    for (const Case& c : std::vector<Case>{{"manifest merge --help", 0, usage.c_str()},
                                           {"manifest merge", 2, usage.c_str()},
                                           {"manifest merge a b", 2, usage.c_str()},
                                           {"manifest merge '" + (scratch / "none") + "'", 2,
                                            "not a directory"}}) {
        SCOPED_TRACE(c.args);
        const test::ProcessRun r = RunTool(c.args, scratch);
        EXPECT_EQ(r.status, c.status);
        // Help goes to standard output and complaints to standard error, so the stream is chosen
        // by the expected status.
        EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.says), std::string::npos);
    }
}

}  // namespace
}  // namespace wl
