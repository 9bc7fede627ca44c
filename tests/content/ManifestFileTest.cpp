/*
 * Checks how ManifestFile turns manifest XML into a root version plus a list of Content, and back
 * into text. Reading has three outcomes here: a document that fails as a whole gives std::nullopt
 * and clears the caller's list, a bad entry is dropped with an error while its neighbours stay,
 * and a good document fills the list in document order. Parser tests pass strings to ParseXML,
 * while file tests work in a temporary directory so they can also look for leftovers. Where errors
 * matter, a LogCapture is created before the call it watches.
 */
#include "content/ManifestFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

// Both arguments go in unescaped, so a caller can pass broken markup as easily as good markup.
// With no attributes the root tag just has a space before its closing bracket, which is still
// well-formed, so such a document fails for its missing version and not for its syntax.
std::string Doc(const std::string& rootAttrs, const std::string& children) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Contents " + rootAttrs + ">" + children +
           "</Contents>";
}

struct EntryCase {
    // Becomes the last part of the test name, so it must be unique within the table and made of
    // letters, digits and underscores.
    const char* label;
    std::string element;
    // The tables fill Content by position: name, version, url, downloaded, crc32, prize, progress.
    // Reordering those members would break the tables or quietly change what they mean.
    Content expected;
};

class ManifestEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ManifestEntryTest, ReadsAttributesWithTheirDefaults) {
    const EntryCase& c = GetParam();
    ContentList list;
    // The root version 2.5 equals none of the entry versions in the table, so reading one in place
    // of the other would show.
    const auto v = ManifestFile::ParseXML(Doc("Version=\"2.5\"", c.element), list);
    // The version and the list are both optional, so each is asserted before it is dereferenced.
    ASSERT_TRUE(v);
    EXPECT_FLOAT_EQ(*v, 2.5f);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0], c.expected);
}

// An absent or blank Crc reads as 0 and an absent Url as an empty string, but an absent or empty
// Prize reads as 1, because 0 has its own meaning. Downloaded is a whole number of which only 1
// means true, so 2 is accepted and gives false. Numbers may carry outer spaces, a plus sign or an
// exponent: " 2e0 " is 2. The largest Crc, 18446744073709551615, is 2^64 - 1 and must survive
// without passing through a floating-point type.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ManifestEntryTest,
    ::testing::Values(
        EntryCase{"all_given",
                  R"(<Content Name="apple" Downloaded="1" Crc="4294967295" Version="1.5" Prize="3" Url="http://h/apple"/>)",
                  {"apple", 1.5f, "http://h/apple", true, 4294967295u, 3, 0}},
        EntryCase{"prize_missing_is_one",
                  R"(<Content Name="a" Downloaded="0" Crc="7" Version="1" Url="u"/>)",
                  {"a", 1, "u", false, 7, 1, 0}},
        EntryCase{"prize_empty_is_one",
                  R"(<Content Name="a" Downloaded="0" Crc="7" Version="1" Prize="" Url="u"/>)",
                  {"a", 1, "u", false, 7, 1, 0}},
        EntryCase{"prize_zero_is_free_play",
                  R"(<Content Name="a" Downloaded="0" Version="1" Prize="0"/>)",
                  {"a", 1, "", false, 0, 0, 0}},
        EntryCase{"crc_blank_url_missing",
                  R"(<Content Name="a" Downloaded="0" Crc="  " Version="1"/>)",
                  {"a", 1, "", false, 0, 1, 0}},
        EntryCase{"crc_full_64_bit",
                  R"(<Content Name="a" Downloaded="0" Crc="18446744073709551615" Version="1"/>)",
                  {"a", 1, "", false, 18446744073709551615u, 1, 0}},
        EntryCase{"only_one_counts_as_downloaded",
                  R"(<Content Name="a" Downloaded="2" Version="1"/>)",
                  {"a", 1, "", false, 0, 1, 0}},
        EntryCase{"numbers_with_space_plus_and_exponent",
                  R"(<Content Name="a" Downloaded=" +1 " Crc=" 42 " Version=" 2e0 " Prize="+0.5"/>)",
                  {"a", 2, "", true, 42, 0.5f, 0}},
        EntryCase{"version_zero",
                  R"(<Content Name="a" Downloaded="0" Version="0"/>)",
                  {"a", 0, "", false, 0, 1, 0}},
        EntryCase{"any_element_name_is_an_entry",
                  R"(<Story Name="a" Downloaded="1" Version="3"/>)",
                  {"a", 3, "", true, 0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

// A document that cannot be read gives no version, no list and one error naming the source.
struct BrokenCase {
    const char* label;
    std::string text;
    // Matched as a part of the error line, so it need not repeat the source name or the text
    // around it.
    const char* reason;
};

class ManifestBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ManifestBrokenTest, GivesNoVersionNoListAndSaysWhy) {
    const BrokenCase& c = GetParam();
    test::LogCapture log;
    // Starts as an existing, empty list, so the check below proves that the parser resets it; a
    // list that began as nullopt would pass even if it were never touched.
    ContentList list = std::vector<Content>{};
    EXPECT_EQ(ManifestFile::ParseXML(c.text, list, "served.xml"), std::nullopt);
    EXPECT_FALSE(list);
    ASSERT_EQ(log.Count(LogLevel::Error, ""), 1);
    // The source name comes from the third argument of ParseXML, which stands in for a path when
    // the text did not come from a file.
    EXPECT_EQ(log.Count(LogLevel::Error, "served.xml"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.reason), 1) << "reason: " << c.reason;
}

// In "truncated", the declaration and its line break take 39 characters, the root name with its
// bracket and space 10, and the version attribute 11. A cut at 60 therefore falls just before the
// bracket that would close the root tag. An empty root version is reported as absent, unlike an
// empty entry version. The text "-0" is refused although it equals zero, and "1e39" because the
// largest float is about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Documents, ManifestBrokenTest,
    ::testing::Values(
        BrokenCase{"not_xml", "Contents Version=1", "not well-formed XML"},
        BrokenCase{"truncated", Doc("Version=\"1\"", "<Content").substr(0, 60), "not well-formed XML"},
        BrokenCase{"wrong_root", "<Manifest Version=\"1\"/>", "no root \"Contents\""},
        BrokenCase{"root_version_missing", Doc("", ""), "no root \"Version\""},
        BrokenCase{"root_version_empty", Doc("Version=\"\"", ""), "no root \"Version\""},
        BrokenCase{"root_version_not_a_number", Doc("Version=\"new\"", ""),
                   "root \"Version\" \"new\" is not a version"},
        BrokenCase{"root_version_minus_one", Doc("Version=\"-1\"", ""),
                   "root \"Version\" \"-1\" is not a version"},
        BrokenCase{"root_version_minus_zero", Doc("Version=\"-0\"", ""), "\"-0\" is not a version"},
        BrokenCase{"root_version_nan", Doc("Version=\"nan\"", ""), "\"nan\" is not a version"},
        BrokenCase{"root_version_inf", Doc("Version=\"inf\"", ""), "\"inf\" is not a version"},
        BrokenCase{"root_version_past_float", Doc("Version=\"1e39\"", ""),
                   "\"1e39\" is not a version"},
        BrokenCase{"root_version_with_junk", Doc("Version=\"2 beta\"", ""),
                   "\"2 beta\" is not a version"}),
    [](const auto& info) { return std::string(info.param.label); });

// One bad entry between two good ones: it alone is skipped, with an error naming it.
struct BadEntryCase {
    const char* label;
    std::string child;
    const char* error;  // part of the error line
};

class ManifestBadEntryTest : public ::testing::TestWithParam<BadEntryCase> {};

TEST_P(ManifestBadEntryTest, IsSkippedAndTheOthersKept) {
    const BadEntryCase& c = GetParam();
    test::LogCapture log;
    ContentList list;
    // The case's child sits between two entries with different names, versions and states, so a
    // parser that stopped early or shifted values between entries would fail one of the
    // comparisons below.
    const auto v = ManifestFile::ParseXML(
        Doc("Version=\"3\"", R"(<Content Name="first" Downloaded="1" Version="1"/>)" + c.child +
                                 R"(<Content Name="last" Downloaded="0" Version="2"/>)"),
        list, "served.xml");
    ASSERT_TRUE(v);
    EXPECT_FLOAT_EQ(*v, 3);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping and
    // would split the initializer at its commas into more macro arguments.
    EXPECT_EQ((*list)[0], (Content{"first", 1, "", true, 0, 1, 0}));
    EXPECT_EQ((*list)[1], (Content{"last", 2, "", false, 0, 1, 0}));
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
    // Positions count from 1, so the middle child is entry 2. The space after the number keeps the
    // text from also matching a longer number such as 20.
    EXPECT_EQ(log.Count(LogLevel::Error, "[LoadXML] served.xml: entry 2 "), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << c.error;
}

// Relies on adjacent string literals being joined, so both arguments must be literals and not
// variables.
#define BAD(name, attrs) "<Content Name=\"" name "\" " attrs "/>"
// The limits are tested just past their edge: 18446744073709551616 is 2^64, one more than a Crc
// can hold, and 3.5e38 is above the largest float. Comments and stray text are reported under a
// position too, so they count when entries are numbered. The case with neither name nor version
// expects the version error, which means the version is checked before the name.
INSTANTIATE_TEST_SUITE_P(
    Entries, ManifestBadEntryTest,
    ::testing::Values(
        BadEntryCase{"version_nan", BAD("b", "Downloaded=\"0\" Version=\"nan\""),
                     "entry 2 \"b\" skipped: \"Version\" \"nan\" is not a version"},
        BadEntryCase{"version_infinite", BAD("b", "Downloaded=\"0\" Version=\"-inf\""),
                     "entry 2 \"b\" skipped: \"Version\" \"-inf\" is not a version"},
        BadEntryCase{"version_negative", BAD("b", "Downloaded=\"0\" Version=\"-1\""),
                     "\"Version\" \"-1\" is not a version"},
        BadEntryCase{"version_past_float", BAD("b", "Downloaded=\"0\" Version=\"3.5e38\""),
                     "\"Version\" \"3.5e38\" is not a version"},
        BadEntryCase{"version_hex", BAD("b", "Downloaded=\"0\" Version=\"0x10\""),
                     "\"Version\" \"0x10\" is not a version"},
        BadEntryCase{"version_missing", BAD("b", "Downloaded=\"0\""),
                     "entry 2 \"b\" skipped: no \"Version\""},
        BadEntryCase{"version_empty", BAD("b", "Downloaded=\"0\" Version=\"\""),
                     "\"Version\" \"\" is not a version"},
        BadEntryCase{"downloaded_missing", BAD("b", "Version=\"1\""),
                     "entry 2 \"b\" skipped: no \"Downloaded\""},
        BadEntryCase{"downloaded_fraction", BAD("b", "Downloaded=\"0.5\" Version=\"1\""),
                     "\"Downloaded\" \"0.5\" is not a whole number"},
        BadEntryCase{"downloaded_past_int", BAD("b", "Downloaded=\"99999999999\" Version=\"1\""),
                     "\"Downloaded\" \"99999999999\" is not a whole number"},
        BadEntryCase{"crc_past_64_bits",
                     BAD("b", "Downloaded=\"0\" Version=\"1\" Crc=\"18446744073709551616\""),
                     "\"Crc\" \"18446744073709551616\" is not a 64-bit checksum"},
        BadEntryCase{"crc_negative", BAD("b", "Downloaded=\"0\" Version=\"1\" Crc=\"-1\""),
                     "\"Crc\" \"-1\" is not a 64-bit checksum"},
        BadEntryCase{"prize_nan", BAD("b", "Downloaded=\"0\" Version=\"1\" Prize=\"nan\""),
                     "\"Prize\" \"nan\" is not a number"},
        BadEntryCase{"prize_past_float", BAD("b", "Downloaded=\"0\" Version=\"1\" Prize=\"1e39\""),
                     "\"Prize\" \"1e39\" is not a number"},
        BadEntryCase{"no_name_and_no_version", "<Content Downloaded=\"0\"/>",
                     "entry 2 \"\" skipped: no \"Version\""},
        BadEntryCase{"comment", "<!-- retired: kite -->",
                     "entry 2 skipped: a comment, not an element"},
        BadEntryCase{"text", "stray words", "entry 2 skipped: text, not an element"}),
    [](const auto& info) { return std::string(info.param.label); });
#undef BAD

// A file that cannot be read at all is reported with its path and the reason.
TEST(ManifestFileTest, UnreadableFilesAreLoggedWithPathAndReason) {
    test::TempDir dir;
    // A directory under the manifest's usual name exists but cannot be read as a file, which
    // separates this case from the absent one.
    std::filesystem::create_directory(dir / "Wordlark.xml");
    // The root element is never closed, so this file can be read but not parsed.
    test::TempDir::Put(dir / "damaged.xml", "<Contents Version='1'>");
    // The first two reasons are the system's own texts for ENOENT and EISDIR; the third comes from
    // the parse step.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{dir / "absent.xml", "No such file or directory"},
                 {dir / "Wordlark.xml", "Is a directory"},
                 {dir / "damaged.xml", "is not well-formed XML"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Created inside the loop so that the counts start again for each path.
        test::LogCapture log;
        ContentList list = std::vector<Content>{};
        EXPECT_EQ(ManifestFile::LoadXML(c.path, list), std::nullopt);
        EXPECT_FALSE(list);
        EXPECT_EQ(log.Count(LogLevel::Error, "[LoadXML] " + c.path), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, c.reason), 1);
    }
}

TEST(ManifestFileTest, UnsafeEntryNamesAreSkippedWithAnError) {
    // Entry names are also used as file names, so separators of either kind and an empty name are
    // refused. Two dots are refused anywhere in the name, which is why "x..y" fails although it
    // would not leave its directory.
    const std::vector<std::string> unsafe = {"", "/etc/passwd", "../escape", "a/b", "a\\b", "..",
                                             "x..y"};
    std::string children = R"(<Content Name="first" Downloaded="0" Version="1"/>)";
    for (const auto& n : unsafe) {
        children += "<Content Name=\"" + n + "\" Downloaded=\"1\" Version=\"1\"/>";
    }
    children += R"(<Content Downloaded="1" Version="1"/>)";  // no name at all
    children += R"(<Content Name="last" Downloaded="0" Version="1"/>)";
    test::LogCapture log;
    ContentList list;
    // Comparing the optional with 1.f also fails when it is empty, so no separate check is needed.
    // Bad names do not make the document as a whole fail.
    EXPECT_EQ(ManifestFile::ParseXML(Doc("Version=\"1\"", children), list), 1.f);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].name, "first");
    EXPECT_EQ((*list)[1].name, "last");
    // Seven names in the list plus the entry with no name attribute give eight errors.
    EXPECT_EQ(log.Count(LogLevel::Error, "unsafe entry name"), static_cast<int>(unsafe.size()) + 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"../escape\""), 1);
}

TEST(ManifestFileTest, WrittenDocumentReadsBackTheSame) {
    test::TempDir dir;
    // The values cover what is easily lost on the way: characters that need escaping, a Crc of
    // 2^64 - 1, a Prize of 0 that must not turn into the default 1, and 0.1f, which has no exact
    // binary form. Each progress is non-zero so that dropping it can be seen.
    const std::vector<Content> entries = {
        {"apple", 1.5f, "http://127.0.0.1:8212/magic/apple", true, 3735928559u, 0, 0.5f},
        {"Bee & <Co>", 12, "http://x/?a=\"1\"&b=2", false, 0, 1, -1},
        {"cat", 0.1f, "", false, 18446744073709551615u, 2.25f, 1},
    };
    ASSERT_TRUE(ManifestFile::SaveXML(dir / "Wordlark.xml", 3.75f, entries));
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"Wordlark.xml"});  // no temporary left
    const std::string text = test::TempDir::Get(dir / "Wordlark.xml");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
    EXPECT_NE(text.find(R"(Name="apple" Downloaded="1" Crc="3735928559" Version="1.5" Prize="0")"),
              std::string::npos);
    ContentList back;
    EXPECT_EQ(ManifestFile::LoadXML(dir / "Wordlark.xml", back), 3.75f);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        Content expected = entries[i];
        expected.progress = 0;  // progress is never stored
        EXPECT_EQ((*back)[i], expected) << i;
    }
}

TEST(ManifestFileTest, WritesOneEntryALineWithEscapedValues) {
    // The whole text is compared, so attribute order, the four-space indent and the final line
    // break are all fixed. An empty url is still written as an attribute.
    EXPECT_EQ(ManifestFile::ToXml(2, {{"a&b", 1.5f, "http://h/?q=\"x\"&r='<y>'", true, 7, 0, 0},
                                      {"line\r\nbreak\ttab", 3, "", false, 0, 1, 0}}),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Contents Version=\"2\">\n"
              "    <Content Name=\"a&amp;b\" Downloaded=\"1\" Crc=\"7\" Version=\"1.5\" Prize=\"0\" "
              "Url=\"http://h/?q=&quot;x&quot;&amp;r=&apos;&lt;y&gt;&apos;\"/>\n"
              "    <Content Name=\"line&#13;&#10;break&#9;tab\" Downloaded=\"0\" Crc=\"0\" "
              "Version=\"3\" Prize=\"1\" Url=\"\"/>\n"
              "</Contents>\n");
    // Without entries the root closes itself instead of using a separate end tag.
    EXPECT_EQ(ManifestFile::ToXml(1, {}),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Contents Version=\"1\"/>\n");
    // A parser normalises raw line breaks in attributes; the references keep them exact.
    ContentList back;
    // Written raw, the line break pair would be read as one space and the tab as another, so the
    // name would come back as an "a" and a "b" with two spaces between them.
    ManifestFile::ParseXML(ManifestFile::ToXml(1, {{"a\r\n\tb", 1, "u\rv", false, 0, 1, 0}}), back);
    ASSERT_TRUE(back && back->size() == 1);
    EXPECT_EQ((*back)[0].name, "a\r\n\tb");
    EXPECT_EQ((*back)[0].url, "u\rv");
}

TEST(ManifestFileTest, NumbersUseAtMostSevenSignificantDigits) {
    // Plain notation is kept while the decimal exponent is from -4 to 6. So 1234567 stays as it
    // is, while 12345678 has exponent 7 and is rounded to 1.234568e+07, which reads back as
    // 12345680: large versions may lose their last digits. The largest float rounds down, so its
    // text is still within range when read again.
    EXPECT_EQ(ManifestFile::FormatNumber(1), "1");
    EXPECT_EQ(ManifestFile::FormatNumber(1.5f), "1.5");
    EXPECT_EQ(ManifestFile::FormatNumber(0.1f), "0.1");
    EXPECT_EQ(ManifestFile::FormatNumber(1234567.f), "1234567");
    EXPECT_EQ(ManifestFile::FormatNumber(12345678.f), "1.234568e+07");
    EXPECT_EQ(ManifestFile::FormatNumber(0.00001f), "1e-05");
    EXPECT_EQ(ManifestFile::FormatNumber(3.4028235e38f), "3.402823e+38");
}

TEST(ManifestFileTest, FailedSavesWriteNothingAndKeepTheOldFile) {
    test::TempDir dir;
    test::LogCapture log;
    test::TempDir::Put(dir / "Wordlark.xml", "old");
    // A missing list is an error and not an empty manifest; writing it out would wipe the stored
    // entries.
    EXPECT_FALSE(ManifestFile::SaveXML(dir / "Wordlark.xml", 1, std::nullopt));
    EXPECT_EQ(test::TempDir::Get(dir / "Wordlark.xml"), "old");
    // The list exists here, though it is empty, so the missing directory is what makes this save
    // fail.
    EXPECT_FALSE(ManifestFile::SaveXML(dir / "no/such/dir.xml", 1, std::vector<Content>{}));
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"Wordlark.xml"});
    EXPECT_EQ(log.Count(LogLevel::Error, "save failed!"), 2);
}

TEST(ManifestFileTest, DownloadedMarkMatchesNamesExactlyAndKeepsTheRestOfTheFile) {
    test::TempDir dir;
    const std::string path = dir / "Wordlark.xml";
    // Root version 9 on disk, whatever a caller holds in memory.
    test::TempDir::Put(path, Doc("Version=\"9\"",
                                 R"(<Content Name="Apple" Downloaded="0" Crc="1" Version="1" Prize="1" Url="u1"/>)"
                                 R"(<Content Name="apple" Downloaded="0" Crc="2" Version="1" Prize="1" Url="u2"/>)"
                                 R"(<Content Name="apple" Downloaded="0" Crc="3" Version="1" Prize="1" Url="u3"/>)"));
    // Matching is by exact case here, unlike in the merge, so "Apple" is passed over. Of the two
    // entries called "apple" only the first changes.
    ASSERT_TRUE(ManifestFile::SaveDownloadedState(path, "apple", 1));
    ContentList list;
    // The file's own root version must survive the rewrite, since a merge compares it with the
    // server's to decide whether there is anything to take over.
    EXPECT_EQ(ManifestFile::LoadXML(path, list), 9.f);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_FALSE((*list)[0].downloaded);
    EXPECT_TRUE((*list)[1].downloaded);
    EXPECT_FALSE((*list)[2].downloaded);
    EXPECT_EQ((*list)[2].url, "u3");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"Wordlark.xml"});
    // With no file to update the call fails instead of creating one.
    EXPECT_FALSE(ManifestFile::SaveDownloadedState(dir / "absent.xml", "apple", 1));
}

}  // namespace
}  // namespace wl
