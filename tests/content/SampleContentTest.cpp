#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "content/CRC32.h"
#include "content/CSVFileHelper.h"
#include "content/ManifestFile.h"
#include "content/StoryData.h"
#include "platform/services/DataDirectory.h"

#ifdef WORDLARK_DEFAULT_ROOT
namespace wl {
namespace {

const std::string kRoot = WORDLARK_DEFAULT_ROOT;

// The shipped server tree must match the catalogue and its own story files, or every sample
// download is rejected by its checksum.
TEST(SampleContentTest, ServerManifestMatchesStoryFilesAndCatalogue) {
    std::string text;
    ASSERT_TRUE(DataDirectory::ReadFile(kRoot + "/assets/storycfg.json", text));
    auto catalogue = StoryData::FromJson(text);
    ASSERT_TRUE(catalogue);
    std::map<std::string, float> prizeOf;
    for (const auto& s : catalogue->story) prizeOf[s.filename] = s.prize;

    const std::string dir = kRoot + "/samples/server/android";
    ContentList entries;
    EXPECT_GT(ManifestFile::LoadXML(dir + "/Wordlark.xml", entries), 0);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), prizeOf.size());
    for (const Content& c : *entries) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(prizeOf.count(c.name));  // same name, letter case included
        EXPECT_EQ(c.prize, prizeOf[c.name]);
        EXPECT_FALSE(c.downloaded);
        EXPECT_GT(std::filesystem::file_size(dir + "/" + c.name), CRC32::kBlockSize);
        EXPECT_EQ(c.crc32, CRC32::CalcCRC32(dir + "/" + c.name));
        EXPECT_EQ(c.url, "http://127.0.0.1:8212/magic/android/" + c.name);
    }
}

TEST(SampleContentTest, WordListHoldsEveryStoryWordQuoted) {
    auto table = CSVFileHelper::OpenCSV(kRoot + "/samples/server/EnWords.csv");
    ASSERT_TRUE(table);
    EXPECT_GE(table->RowCount(), 200u);
    EXPECT_EQ(table->Columns().size(), 2u);
    std::string text;
    ASSERT_TRUE(DataDirectory::ReadFile(kRoot + "/assets/storycfg.json", text));
    const auto catalogue = StoryData::FromJson(text);
    ASSERT_TRUE(catalogue);
    for (const auto& s : catalogue->story) {
        EXPECT_TRUE(table->Find("\"" + s.filename + "\"")) << s.filename;
    }
}

// The carousel shows the catalogue in its own order, which the pictures of the selection scene
// and the carousel's runs take as id order; each story brings its cell picture, its tablet
// frame and its preview clip.
TEST(SampleContentTest, CatalogueIsInIdOrderAndEveryStoryHasItsPicturesAndClip) {
    std::string text;
    ASSERT_TRUE(DataDirectory::ReadFile(kRoot + "/assets/storycfg.json", text));
    const auto catalogue = StoryData::FromJson(text);
    ASSERT_TRUE(catalogue);
    int last = 0;
    for (const auto& s : catalogue->story) {
        SCOPED_TRACE(s.filename);
        EXPECT_GT(s.id, last) << "after id " << last;
        last = s.id;
        for (const std::string& picture : {s.cellimage, s.frame, s.titleimage})
            EXPECT_TRUE(std::filesystem::is_regular_file(kRoot + "/assets/" + picture + ".png"))
                << picture;
        EXPECT_TRUE(std::filesystem::is_regular_file(kRoot + "/assets/" + s.video + ".mp4"))
            << s.video;
    }
}

}  // namespace
}  // namespace wl
#endif
