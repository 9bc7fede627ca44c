/*
 * Checks how the story catalogue is read from JSON and then served by id, together with its
 * pictures and clips. The parsing cases hand text straight to StoryData::FromJson, while the
 * resource cases go through ResManager::Init, which reads storycfg.json below the current asset
 * root. The list and the root are shared static state, so the fixture moves the root to a
 * temporary directory and its cases call Init before reading the list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/HtmlColor.h"
#include "content/ResManager.h"
#include "content/StoryData.h"
#include "platform/engine/core/AssetPaths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

// The first entry also carries an unknown nested member, which must be skipped rather than fail
// the parse. The second has only a title, so its other values are the defaults.
TEST(StoryDataTest, ReadsMembersAndKeepsDefaultsForAbsentOnes) {
    auto data = StoryData::FromJson(R"({"story":[
        {"id":3,"title":"Bee","filename":"bee","color":"#FFCC00","prize":2.5,"cellimage":"UI/a",
         "frame":"UI/b","video":"Videos/bee","titleimage":"UI/t","summary":"s","detail":"d",
         "author":"me","version":1.5,"downloaded":true,"extra":{"ignored":1}},
        {"title":"Bare"}]})");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->story.size(), 2u);
    const StoryItemData& full = data->story[0];
    EXPECT_EQ(full.id, 3);
    EXPECT_EQ(full.filename, "bee");
    EXPECT_FLOAT_EQ(full.prize, 2.5f);
    EXPECT_EQ(full.frame, "UI/b");
    EXPECT_EQ(full.author, "me");
    EXPECT_FLOAT_EQ(full.version, 1.5f);
    EXPECT_TRUE(full.downloaded);
    const StoryItemData& bare = data->story[1];
    EXPECT_EQ(bare.id, 0);
    EXPECT_EQ(bare.filename, "");
    EXPECT_FLOAT_EQ(bare.prize, 0);
    EXPECT_FALSE(bare.downloaded);
    EXPECT_EQ(bare.ToString(), "title:Bare,prize:0,imagepath:,");
}

TEST(StoryDataTest, RejectsOtherShapes) {
    // A wrong type in a single member, such as the string "one" for id, rejects the whole
    // catalogue and not just that entry.
    for (const char* text : {"", "[]", "{\"story\":5}", "{\"story\":[1]}",
                             "{\"story\":[{\"id\":\"one\"}]}", "{\"story\":[{\"title\":3}]}",
                             "{\"story\":[{\"downloaded\":\"yes\"}]}", "{\"story\":["}) {
        auto data = StoryData::FromJson(text);
        ASSERT_FALSE(data) << text;
        EXPECT_FALSE(data.error().empty()) << text;
    }
}

// A number that does not fit its field would be an undefined conversion: no catalogue, and the
// reason names the entry and the member.
TEST(StoryDataTest, RejectsNumbersOutOfTheirFieldsRange) {
    // The text in why is only part of the message, as the test searches for it inside the error.
    // Entries count from 1 there: 2147483648, one above the int maximum, sits in the second
    // element and is reported as entry 2.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"story":[{"id":1.1e21}]})", "story entry 1: \"id\" 1.1e+21 is out of range"},
        {R"({"story":[{"id":1},{"id":2147483648}]})", "story entry 2: \"id\" 2147483648 is out"},
        {R"({"story":[{"id":-2147483649}]})", "\"id\" -2147483649 is out of range"},
        {R"({"story":[{"id":-2147483649.5}]})", "\"id\" -2147483649.5 is out of range"},
        {R"({"story":[{"prize":1e39}]})", "\"prize\" 1e+39 is out of range"},
        {R"({"story":[{"version":-3.5e38}]})", "\"version\" -3.5e+38 is out of range"},
        {R"({"story":[{"id":true}]})", "\"id\" true is not a number"},
    };
    for (const auto& c : cases) {
        auto data = StoryData::FromJson(c.text);
        ASSERT_FALSE(data) << c.text;
        EXPECT_NE(data.error().find(c.why), std::string::npos) << c.text << " -> " << data.error();
    }
    // The edges of each range still fit.
    auto edges = StoryData::FromJson(
        R"({"story":[{"id":2147483647,"prize":3.4e38},{"id":-2147483648,"version":0},{"id":7.9}]})");
    // 3.4e38 still lies below the largest float, about 3.4028e38, whereas the -3.5e38 above lies
    // outside the range.
    ASSERT_TRUE(edges);
    EXPECT_EQ(edges->story[0].id, 2147483647);
    EXPECT_FLOAT_EQ(edges->story[0].prize, 3.4e38f);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(edges->story[1].id, -2147483647 - 1);
    // The fraction is cut off, not rounded.
    EXPECT_EQ(edges->story[2].id, 7);
}

// Init derives rgbaColor from the color text. Unreadable text is no failure: it gives the fallback
// colour and one warning quoting the text, so the entry can be found in the log.
TEST(StoryItemDataTest, InitParsesColourOrFallsBack) {
    StoryItemData item;
    item.color = "#336699";
    item.Init();
    EXPECT_EQ(item.rgbaColor, Color::FromBytes(0x33, 0x66, 0x99));
    item.color = "not a colour";
    test::LogCapture log;
    item.Init();
    EXPECT_EQ(item.rgbaColor, HtmlColor::kFallback);
    EXPECT_EQ(log.Count(LogLevel::Warning, "not a colour"), 1);
}

// Gives each case its own asset root with one picture and a catalogue of three entries. Id 7
// appears twice, so a lookup has to choose between them.
class ResManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the switch, because the root outlives the fixture and would otherwise keep
        // naming a deleted directory.
        previousRoot_ = AssetPaths::Root();
        AssetPaths::SetRoot(dir_.Path());
        std::filesystem::create_directories(dir_ / "UI");
        test::TempDir::Put(dir_ / "UI/cell.png", "png");
        test::TempDir::Put(dir_ / "storycfg.json",
                           R"({"story":[{"id":7,"title":"Cat","color":"#FF0000"},
                                        {"id":7,"title":"Second seven"},{"id":9,"title":"Dog"}]})");
    }
    void TearDown() override { AssetPaths::SetRoot(previousRoot_); }

    test::TempDir dir_;
    std::string previousRoot_;
};

TEST_F(ResManagerTest, InitLoadsCatalogueAndFindsFirstEntryById) {
    ASSERT_TRUE(ResManager::Init());
    ASSERT_EQ(ResManager::storyData.story.size(), 3u);
    // Init converts the colours as well: #FF0000 becomes red 1, green 0, blue 0 and alpha 1.
    EXPECT_EQ(ResManager::storyData.story[0].rgbaColor, (Color{1, 0, 0, 1}));
    // Both entries with id 7 stay in the list, but the lookup returns the first, Cat. An unknown
    // id gives null.
    ASSERT_NE(ResManager::GetStoryItemData(7), nullptr);
    EXPECT_EQ(ResManager::GetStoryItemData(7)->title, "Cat");
    EXPECT_EQ(ResManager::GetStoryItemData(9)->title, "Dog");
    EXPECT_EQ(ResManager::GetStoryItemData(8), nullptr);
}

TEST_F(ResManagerTest, InitReplacesEntriesSoCopiedStateIsGone) {
    ASSERT_TRUE(ResManager::Init());
    // This writes through the pointer into the catalogue itself. The next Init rebuilds the
    // entries, so id 9 is looked up afresh instead of reusing an earlier pointer.
    ResManager::GetStoryItemData(9)->downloaded = true;
    ASSERT_TRUE(ResManager::Init());
    EXPECT_FALSE(ResManager::GetStoryItemData(9)->downloaded);
}

TEST_F(ResManagerTest, MissingOrBrokenCatalogueLeavesItEmpty) {
    test::LogCapture log;
    // Cut off after the key, so the file can be read but not parsed. Removing it below covers the
    // other failure, and each of the two logs one error.
    test::TempDir::Put(dir_ / "storycfg.json", "{\"story\":");
    EXPECT_FALSE(ResManager::Init());
    EXPECT_TRUE(ResManager::storyData.story.empty());
    std::filesystem::remove(dir_ / "storycfg.json");
    EXPECT_FALSE(ResManager::Init());
    EXPECT_EQ(log.Count(LogLevel::Error, "storycfg"), 2);
}

TEST_F(ResManagerTest, PicturesAreCachedUntilTheNextInit) {
    ASSERT_TRUE(ResManager::Init());
    const auto first = ResManager::LoadSprite("UI/cell");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->file, dir_ / "UI/cell.png");
    EXPECT_EQ(ResManager::LoadSprite("UI/cell"), first);
    ASSERT_TRUE(ResManager::Init());
    const auto again = ResManager::LoadSprite("UI/cell");
    // Init drops the cache, so the same path now yields another object for the same file. The
    // earlier one is still read below, so it has to outlive its cache entry.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->file, first->file);
    EXPECT_EQ(ResManager::LoadSprite("UI/none"), nullptr);
}

// A failed lookup is remembered too: a clip file that appears after the first miss goes unnoticed
// until Init clears the cache.
TEST_F(ResManagerTest, MissingVideoStaysMissingForTheVisit) {
    ASSERT_TRUE(ResManager::Init());
    EXPECT_EQ(ResManager::LoadVideoClip("Videos/cat"), nullptr);
    std::filesystem::create_directories(dir_ / "Videos");
    test::TempDir::Put(dir_ / "Videos/cat.mp4", "mp4");
    EXPECT_EQ(ResManager::LoadVideoClip("Videos/cat"), nullptr);
    ASSERT_TRUE(ResManager::Init());
    EXPECT_NE(ResManager::LoadVideoClip("Videos/cat"), nullptr);
}

#ifdef WORDLARK_DEFAULT_ROOT
// The shipped catalogue: the selection scene cannot work without it.
TEST(ShippedCatalogueTest, LoadsWithResourcesForEveryStory) {
    const std::string previous = AssetPaths::Root();
    AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
    ASSERT_TRUE(ResManager::Init());
    const auto& stories = ResManager::storyData.story;
    EXPECT_GE(stories.size(), 6u);
    std::set<int> ids;
    int freePlay = 0;
    for (const StoryItemData& s : stories) {
        // The insertion reports false for an id already in the set. A duplicate would be
        // unreachable by id, since the lookup stops at the first match.
        EXPECT_TRUE(ids.insert(s.id).second) << s.id;
        EXPECT_FALSE(s.filename.empty());
        if (s.prize == 0) ++freePlay;
        Color parsed;
        // Parsed again here because Init replaces a bad colour with the fallback and still
        // succeeds.
        EXPECT_TRUE(HtmlColor::TryParse(s.color, parsed)) << s.color;
        EXPECT_NE(ResManager::LoadSprite(s.cellimage), nullptr) << s.cellimage;
        EXPECT_NE(ResManager::LoadSprite(s.frame), nullptr) << s.frame;
        EXPECT_NE(ResManager::LoadVideoClip(s.video), nullptr) << s.video;
    }
    EXPECT_GE(freePlay, 1);
    AssetPaths::SetRoot(previous);
}
#endif

}  // namespace
}  // namespace wl
