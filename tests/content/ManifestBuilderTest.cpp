/*
 * Checks how ManifestBuilder turns a folder of stories into manifest entries and a root version.
 * The fixture fills a temporary folder; tests build once, alter the returned list or a file, then
 * build again with the list as the previous publication and compare versions.
 */
#include "content/ManifestBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CRC32.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

class ManifestBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Put("apple", 'a');
        Put("bee", 'b');
        // These three files are not stories and must not become entries.
        test::TempDir::Put(dir_ / "Wordlark.xml", "<Contents Version=\"1\"/>");
        test::TempDir::Put(dir_ / "EnWords.csv", "w\n");
        test::TempDir::Put(dir_ / ".apple.part", "x");
    }
    void Put(const std::string& name, char fill) {
        // The fill reaches into the last 1024 bytes, so a new fill letter gives a new checksum.
        test::TempDir::Put(dir_ / name, std::string(2000, fill) + name);
    }
    // A null previous list with version -1 stands for a first publication. The catalogue holds
    // only "Apple", with prize 0.
    ManifestBuilder::Result Build(const std::vector<Content>* previous, float previousVersion,
                                  std::optional<float> root = std::nullopt) {
        return ManifestBuilder::Build(dir_.Path(), "http://127.0.0.1:8212/magic/android",
                                      previous, previousVersion, {{"Apple", 0}}, root);
    }

    test::TempDir dir_;
};

TEST_F(ManifestBuilderTest, FirstPublicationListsOnlyStoryFiles) {
    const auto r = Build(nullptr, -1);
    EXPECT_FLOAT_EQ(r.version, 1);
    ASSERT_EQ(r.contents.size(), 2u);
    const Content& apple = r.contents[0];
    EXPECT_EQ(apple.name, "apple");
    EXPECT_EQ(apple.url, "http://127.0.0.1:8212/magic/android/apple");
    EXPECT_EQ(apple.crc32, CRC32::CalcCRC32(dir_ / "apple"));
    EXPECT_FLOAT_EQ(apple.prize, 0);  // catalogue names it, letter case aside
    EXPECT_FLOAT_EQ(apple.version, 1);
    EXPECT_FALSE(apple.downloaded);
    EXPECT_FLOAT_EQ(r.contents[1].prize, 1);  // not in the catalogue
}

TEST_F(ManifestBuilderTest, VersionsFollowWhatChanged) {
    auto first = Build(nullptr, -1);
    first.contents[0].version = 4;  // as an operator left it

    const auto same = Build(&first.contents, 7);
    EXPECT_FALSE(same.changed);
    EXPECT_FLOAT_EQ(same.version, 7);
    EXPECT_FLOAT_EQ(same.contents[0].version, 4);

    Put("bee", 'c');  // tail differs: a new checksum
    const auto edited = Build(&first.contents, 7);
    EXPECT_TRUE(edited.changed);
    EXPECT_FLOAT_EQ(edited.version, 8);
    EXPECT_FLOAT_EQ(edited.contents[0].version, 4);
    EXPECT_FLOAT_EQ(edited.contents[1].version, 2);

    // A given root version replaces the computed one, which would be 8 here.
    EXPECT_FLOAT_EQ(Build(&first.contents, 7, 20.f).version, 20);
}

TEST_F(ManifestBuilderTest, DroppedEntryOrNewPrizeRaisesTheRootVersion) {
    auto first = Build(nullptr, -1);
    auto withGone = first.contents;
    // A vanished story counts as a change although the remaining files are the same, so the root
    // goes from 3 to 4.
    withGone.push_back({"gone", 1, "u", false, 5, 1, 0});
    EXPECT_FLOAT_EQ(Build(&withGone, 3).version, 4);

    auto oldPrize = first.contents;
    // The catalogue gives 0, so the previous 1 makes the prize differ.
    oldPrize[0].prize = 1;
    const auto r = Build(&oldPrize, 3);
    EXPECT_FLOAT_EQ(r.version, 4);
    EXPECT_FLOAT_EQ(r.contents[0].version, 1);  // the file itself is unchanged
}

}  // namespace
}  // namespace wl
