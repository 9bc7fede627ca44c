#include "content/ManifestFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

std::string Doc(const std::string& rootAttrs, const std::string& children) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Contents " + rootAttrs + ">" + children +
           "</Contents>";
}

struct EntryCase {
    const char* label;
    std::string element;
    Content expected;
};

class ManifestEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ManifestEntryTest, ReadsAttributesWithTheirDefaults) {
    const EntryCase& c = GetParam();
    ContentList list;
    const float v = ManifestFile::ParseXML(Doc("Version=\"2.5\"", c.element), list);
    EXPECT_FLOAT_EQ(v, 2.5f);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0], c.expected);
}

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
        EntryCase{"any_element_name_is_an_entry",
                  R"(<Story Name="a" Downloaded="1" Version="3"/>)",
                  {"a", 3, "", true, 0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

struct BrokenCase {
    const char* label;
    std::string text;
    ManifestFile::ReadStatus status;
};

class ManifestBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ManifestBrokenTest, GivesMinusOneAndNoList) {
    const BrokenCase& c = GetParam();
    ContentList list = std::vector<Content>{};
    auto status = ManifestFile::ReadStatus::Ok;
    EXPECT_EQ(ManifestFile::ParseXML(c.text, list, &status), -1);
    EXPECT_FALSE(list);
    EXPECT_EQ(status, c.status);
}

using RS = ManifestFile::ReadStatus;
INSTANTIATE_TEST_SUITE_P(
    Documents, ManifestBrokenTest,
    ::testing::Values(
        BrokenCase{"not_xml", "Contents Version=1", RS::Unreadable},
        BrokenCase{"truncated", Doc("Version=\"1\"", "<Content").substr(0, 60), RS::Unreadable},
        BrokenCase{"wrong_root", "<Manifest Version=\"1\"/>", RS::Unreadable},
        BrokenCase{"root_version_missing", Doc("", ""), RS::Unreadable},
        BrokenCase{"root_version_empty", Doc("Version=\"\"", ""), RS::Unreadable},
        BrokenCase{"root_version_not_a_number", Doc("Version=\"new\"", ""), RS::Unreadable},
        BrokenCase{"entry_version_missing",
                   Doc("Version=\"1\"", R"(<Content Name="a" Downloaded="0"/>)"), RS::BadEntry},
        BrokenCase{"entry_downloaded_missing",
                   Doc("Version=\"1\"", R"(<Content Name="a" Version="1"/>)"), RS::BadEntry},
        BrokenCase{"entry_version_not_a_number",
                   Doc("Version=\"1\"", R"(<Content Name="a" Downloaded="0" Version="x"/>)"),
                   RS::BadEntry},
        BrokenCase{"crc_negative",
                   Doc("Version=\"1\"", R"(<Content Name="a" Downloaded="0" Version="1" Crc="-1"/>)"),
                   RS::BadEntry},
        BrokenCase{"comment_child", Doc("Version=\"1\"", "<!-- note -->"), RS::BadEntry}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ManifestFileTest, UnsafeEntryNamesAreSkippedWithAnError) {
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
    EXPECT_EQ(ManifestFile::ParseXML(Doc("Version=\"1\"", children), list), 1);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].name, "first");
    EXPECT_EQ((*list)[1].name, "last");
    EXPECT_EQ(log.Count(LogLevel::Error, "unsafe entry name"), static_cast<int>(unsafe.size()) + 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"../escape\""), 1);
}

TEST(ManifestFileTest, WrittenDocumentReadsBackTheSame) {
    test::TempDir dir;
    const std::vector<Content> entries = {
        {"apple", 1.5f, "http://127.0.0.1:8212/magic/apple", true, 3735928559u, 0, 0.5f},
        {"Bee & <Co>", 12, "http://x/?a=\"1\"&b=2", false, 0, 1, -1},
        {"cat", 0.1f, "", false, 18446744073709551615u, 2.25f, 1},
    };
    ASSERT_TRUE(ManifestFile::SaveXML(dir / "Wordlark.xml", 3.75f, entries));
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"Wordlark.xml"});  // no temporary left
    const std::string text = test::TempDir::Get(dir / "Wordlark.xml");
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
    EXPECT_NE(text.find(R"(Name="apple" Downloaded="1" Crc="3735928559" Version="1.5" Prize="0")"),
              std::string::npos);
    ContentList back;
    EXPECT_FLOAT_EQ(ManifestFile::LoadXML(dir / "Wordlark.xml", back), 3.75f);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        Content expected = entries[i];
        expected.progress = 0;  // progress is never stored
        EXPECT_EQ((*back)[i], expected) << i;
    }
}

TEST(ManifestFileTest, NumbersUseAtMostSevenSignificantDigits) {
    EXPECT_EQ(ManifestFile::FormatNumber(1), "1");
    EXPECT_EQ(ManifestFile::FormatNumber(1.5f), "1.5");
    EXPECT_EQ(ManifestFile::FormatNumber(0.1f), "0.1");
    EXPECT_EQ(ManifestFile::FormatNumber(1234567.f), "1234567");
}

TEST(ManifestFileTest, FailedSavesWriteNothingAndKeepTheOldFile) {
    test::TempDir dir;
    test::LogCapture log;
    test::TempDir::Put(dir / "Wordlark.xml", "old");
    EXPECT_FALSE(ManifestFile::SaveXML(dir / "Wordlark.xml", 1, std::nullopt));
    EXPECT_EQ(test::TempDir::Get(dir / "Wordlark.xml"), "old");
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
    ASSERT_TRUE(ManifestFile::SaveDownloadedState(path, "apple", 1));
    ContentList list;
    EXPECT_FLOAT_EQ(ManifestFile::LoadXML(path, list), 9);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_FALSE((*list)[0].downloaded);
    EXPECT_TRUE((*list)[1].downloaded);
    EXPECT_FALSE((*list)[2].downloaded);
    EXPECT_EQ((*list)[2].url, "u3");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"Wordlark.xml"});
    EXPECT_FALSE(ManifestFile::SaveDownloadedState(dir / "absent.xml", "apple", 1));
}

}  // namespace
}  // namespace wl
