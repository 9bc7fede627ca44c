/*
 * Checks how ManifestFile combines the local manifest with the server's copy, both in the list
 * handed back and in the files on disk. Table cases write the two files, call MegreContent and
 * then either compare the local bytes or read the local file again. A further test mixes malformed
 * entries into both sides. The last one skips the files and compares MergeEntries with a simpler
 * reference merge on random lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/AsWrittenMerge.h"
#include "content/ManifestFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

// Values go in unescaped, so callers must pass text without markup characters. The prize is a
// string so that a case can leave it blank, which reads as 1.
std::string E(const std::string& name, int downloaded, float version, const std::string& url,
              uint64_t crc = 0, const std::string& prize = "1") {
    return "<Content Name=\"" + name + "\" Downloaded=\"" + std::to_string(downloaded) +
           "\" Crc=\"" + std::to_string(crc) + "\" Version=\"" + ManifestFile::FormatNumber(version) +
           "\" Prize=\"" + prize + "\" Url=\"" + url + "\"/>";
}

// Single quotes: SaveXML never writes them, so a file still using them was not rewritten.
std::string Xml(const std::string& version, const std::string& entries) {
    // The version is text so that a case can give one the parser refuses, such as "-1".
    return "<?xml version='1.0' encoding='utf-8'?>\n<Contents Version='" + version + "'>\n" +
           entries + "\n</Contents>\n";
}

struct MergeCase {
    const char* label;
    // With nullopt the file is not created at all, which is a different case from a file with
    // unreadable content.
    std::optional<std::string> local;   // D/Wordlark.xml
    std::optional<std::string> server;  // D/Wordlark_bk.xml
    // With nullopt the merge must hand back no list, which is not the same as an empty one.
    ContentList expected;
    // The cases without a list tell two failures apart: -1 when a local file exists but cannot be
    // used, and -7, the test's starting value, when there is no local file and the server copy is
    // unusable.
    float expectedVersion;
    bool localUntouched;  // the local file's bytes stay exactly as they were
};

class ManifestMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(ManifestMergeTest, GivesTheAppsResult) {
    const MergeCase& c = GetParam();
    test::TempDir dir;
    const std::string l = dir / "Wordlark.xml", s = dir / "Wordlark_bk.xml";
    if (c.local) test::TempDir::Put(l, *c.local);
    if (c.server) test::TempDir::Put(s, *c.server);

    ContentList contents;
    float version = -7;  // left alone when nothing could be read
    // The local path comes first and the server path second. The order matters because only the
    // first file may be written.
    ManifestFile::MegreContent(l, s, contents, version);
    EXPECT_EQ(contents, c.expected);
    EXPECT_FLOAT_EQ(version, c.expectedVersion);

    if (c.localUntouched) {
        if (c.local) {
            EXPECT_EQ(test::TempDir::Get(l), *c.local);
        } else {
            // An untouched local file that was never there must still be absent, so a failed merge
            // may not leave an empty manifest behind.
            EXPECT_FALSE(std::filesystem::exists(l));
        }
    } else {
        // Reading the file again checks what the next start would load. It can be compared with
        // the same expected list because progress, which is not stored, is 0 in all the cases.
        ContentList onDisk;
        EXPECT_EQ(ManifestFile::LoadXML(l, onDisk), c.expectedVersion);
        EXPECT_EQ(onDisk, c.expected);
    }
    if (c.server) {
        EXPECT_EQ(test::TempDir::Get(s), *c.server);  // the server copy is never written
    }
}

// The entries differ in state and version on purpose: apple is downloaded at 1, bee is downloaded
// at 3, and cat is at 1 but not downloaded. A server version of 2 is thus higher than apple's and
// lower than bee's.
const std::string kLocal = Xml("2", E("apple", 1, 1, "old/apple", 11, "2") + E("bee", 1, 3, "old/bee", 22) +
                                        E("cat", 0, 1, "old/cat"));

// Entries are merged only when the server's root version is higher than the local one. A matched
// entry then takes the server's version, url, crc and prize, but keeps its local name, and its
// downloaded state too unless the entry version rose. So bee going from 3 to 2 stays downloaded,
// while apple going from 1 to 1.5 does not, even though the server says 1. In the duplicate case
// "b" is appended at version 1, then "B" finds it and raises it to 2.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ManifestMergeTest,
    ::testing::Values(
        MergeCase{"same_root_version_merges_nothing_and_does_not_rewrite", kLocal,
                  Xml("2", E("apple", 0, 9, "new/apple") + E("zebra", 0, 1, "new/zebra")),
                  std::vector<Content>{{"apple", 1, "old/apple", true, 11, 2, 0},
                                       {"bee", 3, "old/bee", true, 22, 1, 0},
                                       {"cat", 1, "old/cat", false, 0, 1, 0}},
                  2, true},
        MergeCase{"lower_server_root_merges_nothing", kLocal, Xml("1.5", E("apple", 0, 9, "x")),
                  std::vector<Content>{{"apple", 1, "old/apple", true, 11, 2, 0},
                                       {"bee", 3, "old/bee", true, 22, 1, 0},
                                       {"cat", 1, "old/cat", false, 0, 1, 0}},
                  2, true},
        MergeCase{"unchanged_entry_version_keeps_state_takes_url_crc_prize", kLocal,
                  Xml("3", E("apple", 0, 1, "new/apple", 99, "5")),
                  std::vector<Content>{{"apple", 1, "new/apple", true, 99, 5, 0},
                                       {"bee", 3, "old/bee", true, 22, 1, 0},
                                       {"cat", 1, "old/cat", false, 0, 1, 0}},
                  3, false},
        MergeCase{"lower_entry_version_keeps_state_takes_lower_version", kLocal,
                  Xml("3", E("bee", 0, 2, "new/bee", 23)),
                  std::vector<Content>{{"apple", 1, "old/apple", true, 11, 2, 0},
                                       {"bee", 2, "new/bee", true, 23, 1, 0},
                                       {"cat", 1, "old/cat", false, 0, 1, 0}},
                  3, false},
        MergeCase{"higher_entry_version_clears_downloaded", kLocal,
                  Xml("3", E("apple", 1, 1.5f, "new/apple", 12, "")),
                  std::vector<Content>{{"apple", 1.5f, "new/apple", false, 12, 1, 0},
                                       {"bee", 3, "old/bee", true, 22, 1, 0},
                                       {"cat", 1, "old/cat", false, 0, 1, 0}},
                  3, false},
        MergeCase{"names_differing_in_case_are_one_entry_keeping_local_case", kLocal,
                  Xml("3", E("APPLE", 0, 1, "new/apple") + E("Bee", 0, 4, "new/bee")),
                  std::vector<Content>{{"apple", 1, "new/apple", true, 0, 1, 0},
                                       {"bee", 4, "new/bee", false, 0, 1, 0},
                                       {"cat", 1, "old/cat", false, 0, 1, 0}},
                  3, false},
        MergeCase{"new_entries_appended_in_server_order_with_their_own_state", kLocal,
                  Xml("3", E("zebra", 1, 1, "z") + E("cat", 0, 1, "c2") + E("yak", 0, 2, "y")),
                  std::vector<Content>{{"apple", 1, "old/apple", true, 11, 2, 0},
                                       {"bee", 3, "old/bee", true, 22, 1, 0},
                                       {"cat", 1, "c2", false, 0, 1, 0},
                                       {"zebra", 1, "z", true, 0, 1, 0},
                                       {"yak", 2, "y", false, 0, 1, 0}},
                  3, false},
        MergeCase{"duplicate_server_names_hit_the_first_match_again", Xml("1", E("a", 1, 1, "l")),
                  Xml("2", E("b", 0, 1, "b1") + E("A", 0, 1, "a1") + E("B", 0, 2, "b2")),
                  std::vector<Content>{{"a", 1, "a1", true, 0, 1, 0}, {"b", 2, "b2", false, 0, 1, 0}},
                  2, false},
        MergeCase{"no_local_copy_takes_the_server_copy_whole", std::nullopt,
                  Xml("4", E("apple", 1, 2, "s/apple", 5)),
                  std::vector<Content>{{"apple", 2, "s/apple", true, 5, 1, 0}}, 4, false},
        MergeCase{"server_unreadable_resaves_local", kLocal, std::string("<Contents"),
                  std::vector<Content>{{"apple", 1, "old/apple", true, 11, 2, 0},
                                       {"bee", 3, "old/bee", true, 22, 1, 0},
                                       {"cat", 1, "old/cat", false, 0, 1, 0}},
                  2, false},
        MergeCase{"server_missing_resaves_local", kLocal, std::nullopt,
                  std::vector<Content>{{"apple", 1, "old/apple", true, 11, 2, 0},
                                       {"bee", 3, "old/bee", true, 22, 1, 0},
                                       {"cat", 1, "old/cat", false, 0, 1, 0}},
                  2, false},
        MergeCase{"negative_server_root_version_is_unreadable_and_resaves_local", kLocal,
                  Xml("-1", E("apple", 0, 9, "x")),
                  std::vector<Content>{{"apple", 1, "old/apple", true, 11, 2, 0},
                                       {"bee", 3, "old/bee", true, 22, 1, 0},
                                       {"cat", 1, "old/cat", false, 0, 1, 0}},
                  2, false},
        MergeCase{"negative_local_root_version_is_unreadable_and_writes_nothing",
                  Xml("-1", E("apple", 1, 1, "l")), Xml("3", E("a", 0, 1, "u")), std::nullopt, -1,
                  true},
        MergeCase{"local_unreadable_writes_nothing", std::string("garbage"), Xml("3", E("a", 0, 1, "u")),
                  std::nullopt, -1, true},
        MergeCase{"neither_readable_writes_nothing", std::nullopt, std::string("<x/>"), std::nullopt,
                  -7, true}),
    [](const auto& info) { return std::string(info.param.label); });

// Malformed entries on either side are skipped; the good ones merge as usual and the rewritten
// local copy holds only those.
TEST(ManifestMergeBadEntryTest, SkipsMalformedEntriesAndMergesTheRest) {
    test::TempDir dir;
    const std::string l = dir / "Wordlark.xml", s = dir / "Wordlark_bk.xml";
    // The nan version makes pie unusable, so the merge sees a local list of just apple and bee.
    test::TempDir::Put(l, Xml("2", E("apple", 1, 1, "old/apple", 11) +
                                       "<Content Name='pie' Downloaded='1' Version='nan'/>" +
                                       E("bee", 1, 3, "old/bee", 22)));
    // The comment takes position 1, which makes bee entry 3. Its Crc is 2^64, one too many, so the
    // higher version 4 in the same entry must not reach the local bee.
    test::TempDir::Put(s, Xml("3", "<!-- retired: kite -->" +
                                       E("apple", 0, 1, "new/apple", 12) +
                                       "<Content Name='bee' Downloaded='0' Version='4' "
                                       "Crc='18446744073709551616'/>" +
                                       E("pie", 0, 1, "new/pie") + E("yak", 0, 1, "new/yak")));
    test::LogCapture log;
    ContentList contents;
    float version = 0;
    ManifestFile::MegreContent(l, s, contents, version);
    // The path at the front of the error tells which of the two files holds the bad entry.
    EXPECT_EQ(log.Count(LogLevel::Error, l + ": entry 2 \"pie\" skipped"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, s + ": entry 1 skipped: a comment"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, s + ": entry 3 \"bee\" skipped"), 1);
    // The bee entry keeps its local values because its server entry was dropped. The pie entry
    // comes in as a new one after bee with the server's state, so the Downloaded='1' of its
    // malformed local entry is lost.
    const std::vector<Content> expected = {{"apple", 1, "new/apple", true, 12, 1, 0},
                                           {"bee", 3, "old/bee", true, 22, 1, 0},
                                           {"pie", 1, "new/pie", false, 0, 1, 0},
                                           {"yak", 1, "new/yak", false, 0, 1, 0}};
    EXPECT_EQ(contents, expected);
    EXPECT_FLOAT_EQ(version, 3);
    ContentList onDisk;
    EXPECT_EQ(ManifestFile::LoadXML(l, onDisk), 3.f);
    EXPECT_EQ(onDisk, expected);
}

// The indexed merge must agree with the scan-per-entry form on any input, duplicates included.
TEST(ManifestMergeEntriesTest, AgreesWithTheAsWrittenMerge) {
    // A fixed seed gives the same lists on each run, so a failing round can be repeated.
    std::mt19937 rng(1234);
    // Ten spellings make only seven names once case is ignored, so lists of up to seven entries
    // often hold duplicates and names that differ only in case.
    const std::vector<std::string> names = {"a", "A", "b", "B", "c", "dd", "Dd", "e", "f", "g"};
    for (int round = 0; round < 300; ++round) {
        auto randomList = [&](size_t n) {
            std::vector<Content> list;
            for (size_t i = 0; i < n; ++i) {
                Content c;
                c.name = names[rng() % names.size()];
                // Four possible versions make equal, lower and higher server versions all common.
                c.version = static_cast<float>(rng() % 4);
                c.downloaded = rng() % 2;
                c.url = "u" + std::to_string(rng() % 100);
                c.crc32 = rng() % 5;
                c.prize = static_cast<float>(rng() % 3);
                // Progress varies too, so the two merges must also agree on which side's value
                // survives.
                c.progress = static_cast<float>(rng() % 2);
                list.push_back(c);
            }
            return list;
        };
        // The size is 0 to 7, so an empty list on either side is covered as well.
        std::vector<Content> local = randomList(rng() % 8);
        const std::vector<Content> server = randomList(rng() % 8);
        // Copied before merging, because both functions change their first argument in place.
        std::vector<Content> expected = local;
        baseline::AsWrittenMerge(expected, server);
        ManifestFile::MergeEntries(local, server);
        // Order is part of the comparison, so appended entries must also land in the same places.
        ASSERT_EQ(local, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace wl
