/*
 * Checks that a StoryItemRef survives the replacement of the catalogue it was made from. A ref is
 * taken from an entry of ResManager::storyData, the list is swapped, and Get must find the story
 * in the new list or return null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ResManager.h"
#include "content/StoryItemRef.h"

namespace wl {
namespace {

StoryItemData Story(int id, std::string title) {
    StoryItemData s;
    s.id = id;
    s.title = std::move(title);
    return s;
}

// The catalogue is class-level state: each case starts from its own and leaves none behind.
class StoryItemRefTest : public ::testing::Test {
protected:
    void TearDown() override { ResManager::storyData = StoryData{}; }
    static void Catalogue(std::vector<StoryItemData> stories) {
        ResManager::storyData = StoryData{};  // the old list's storage is freed here
        ResManager::storyData.story = std::move(stories);
    }
    // The text belongs to the catalogue entry, so the pointer is good only until the list is
    // replaced.
    static const char* TitleOf(const StoryItemRef& ref) {
        StoryItemData* s = ref.Get();
        return s ? s->title.c_str() : "none";
    }
};

// In the reordered case story 2 moves from index 1 to index 0, so a ref that remembered its
// position would wrongly show Frog.
TEST_F(StoryItemRefTest, FindsItsStoryInTheCatalogueAsItIsNow) {
    struct Case {
        const char* what;
        std::vector<StoryItemData> replacement;
        const char* expected;
    } cases[] = {
        {"the same list loaded again", {Story(1, "Shark"), Story(2, "Tiger2"), Story(3, "Frog")},
         "Tiger2"},
        {"reordered", {Story(2, "Tiger"), Story(3, "Frog"), Story(1, "Shark")}, "Tiger"},
        {"no longer listed", {Story(1, "Shark"), Story(3, "Frog")}, "none"},
        {"emptied", {}, "none"},
    };
    for (const Case& c : cases) {
        Catalogue({Story(1, "Shark"), Story(2, "Tiger"), Story(3, "Frog")});
        StoryItemRef ref = StoryItemRef::To(&ResManager::storyData.story[1]);
        ASSERT_EQ(ref.Get(), &ResManager::storyData.story[1]) << c.what;
        Catalogue(c.replacement);
        EXPECT_STREQ(TitleOf(ref), c.expected) << c.what;
        // The id is kept even when the story has gone and Get returns null.
        EXPECT_EQ(ref.id(), 2) << c.what;
    }
}

TEST_F(StoryItemRefTest, KeepsTheExactEntryAmongEqualIdsAndTakesTheFirstForACopy) {
    Catalogue({Story(4, "First"), Story(4, "Second")});
    EXPECT_STREQ(TitleOf(StoryItemRef::To(&ResManager::storyData.story[1])), "Second");
    // The copy lies outside the list, so only its id can lead back, and that finds the first entry
    // with id 4. An address inside the list picks out the exact entry.
    const StoryItemData copy = ResManager::storyData.story[1];
    EXPECT_STREQ(TitleOf(StoryItemRef::To(&copy)), "First");
    EXPECT_FALSE(StoryItemRef::To(nullptr));
    StoryItemRef ref = StoryItemRef::To(&ResManager::storyData.story[0]);
    ref.Reset();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace wl
