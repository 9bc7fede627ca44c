#include <gtest/gtest.h>

#include "scenes/Map.h"
#include "scenes/StoryHint.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class MapTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        tapHint = Hint("canvasTouchGesture");
        up = Hint("canvasUpSwipeGesture");
        left = Hint("canvasLeftSwipeGesture");
        right = Hint("canvasRightSwipeGesture");
        script = AddScript<Map>();
        script->canvasTouchGesture = tapHint;
        script->canvasUpSwipeGesture = up;
        script->canvasLeftSwipeGesture = left;
        script->canvasRightSwipeGesture = right;
        float x = -1;
        for (const char* name : {"M", "A", "P", "Treasure"}) Collider(name, x += 1.5f, 0);
        animator->SetBool("Next", true);
        Frames(1);
    }
    GameObject *tapHint = nullptr, *up = nullptr, *left = nullptr, *right = nullptr;
    Map* script = nullptr;
};

TEST_F(MapTest, StartHidesEveryHintAndClearsNext) {
    for (GameObject* h : {tapHint, up, left, right}) EXPECT_FALSE(Shown(h)) << h->name;
    EXPECT_FALSE(Next());
}

TEST_F(MapTest, ANamedTapStepWantsExactlyThatName) {
    script->Touch("Treasure");
    EXPECT_EQ(Label(tapHint), "点击Treasure");
    EXPECT_TRUE(Shown(tapHint));
    TapAll({"M", "A"});
    EXPECT_FALSE(Next());
    TapAll({"Treasure"});
    EXPECT_TRUE(Next());
    EXPECT_EQ(Count("Treasure"), 1);
    EXPECT_FALSE(Shown(tapHint));
    EXPECT_FALSE(script->bTouchEnable);
}

TEST_F(MapTest, TheLettersOfMapMustComeInOrderAndStayDone) {
    script->Touch("");
    EXPECT_EQ(Label(tapHint), "点击MAP");
    TapAll({"A", "P"});  // not M first: nothing moves on
    EXPECT_EQ(script->letIndex, 0);
    EXPECT_TRUE(sounds.empty());
    TapAll({"M", "P", "A"});
    EXPECT_EQ(script->letIndex, 2);
    EXPECT_FALSE(Next());
    TapAll({"P"});
    EXPECT_TRUE(Next());
    EXPECT_EQ(sounds, (std::vector<std::string>{"M", "A", "P"}));
    EXPECT_FALSE(Shown(tapHint));
    EXPECT_EQ(Lines("I Hit: "), 6);
    // Never disarmed: a further tap releases "Next" again.
    animator->SetBool("Next", false);
    TapAll({"Treasure"});
    EXPECT_TRUE(Next());
    // The index is never reset: a second letter step is done by its first tap.
    script->Touch("");
    EXPECT_FALSE(Next());
    TapAll({"A"});
    EXPECT_TRUE(Next());
}

TEST_F(MapTest, OnlyASwipeInTheAskedDirectionCounts) {
    struct Case {
        int dir;
        const char* hint;
        Vector2 move;
        bool completes;
    };
    const Case cases[] = {
        {1, "canvasLeftSwipeGesture", {300, 0}, false},
        {1, "canvasLeftSwipeGesture", {-101, 0}, true},
        {1, "canvasLeftSwipeGesture", {-100, 0}, false},
        {2, "canvasRightSwipeGesture", {150, 40}, true},
        {2, "canvasRightSwipeGesture", {-150, 0}, false},
        {3, "canvasUpSwipeGesture", {0, 150}, true},
        {3, "canvasUpSwipeGesture", {0, -150}, false},
        {3, "canvasUpSwipeGesture", {150, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dir) + ": " + std::to_string(c.move.x) + ", " +
                     std::to_string(c.move.y));
        animator->SetBool("Next", true);
        script->Swipe(c.dir);
        GameObject* hint = scene->Find(c.hint);
        EXPECT_FALSE(Next());
        EXPECT_TRUE(Shown(hint));
        Swipe({400, 300}, Vector2{400, 300} + c.move);
        EXPECT_EQ(Next(), c.completes);
        EXPECT_EQ(Shown(hint), !c.completes);
        EXPECT_EQ(script->bSwipeEnable, !c.completes);
        StoryHint::Hide(hint);
    }
}

TEST_F(MapTest, TapsAndSwipesTakeTurns) {
    script->Touch("Treasure");
    script->Swipe(2);
    EXPECT_FALSE(script->bTouchEnable);
    TapAll({"Treasure"});
    EXPECT_FALSE(Next()) << "the swipe disarmed the tap";
    script->Touch("Treasure");
    EXPECT_FALSE(script->bSwipeEnable);
    Swipe({400, 300}, {700, 300});
    EXPECT_FALSE(Next()) << "the tap disarmed the swipe";
    // Another direction only disarms the taps; the armed swipe is left as it was.
    script->Swipe(2);
    script->Touch("Treasure");
    script->Swipe(0);
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_EQ(script->swipeDir, Map::DIR::Right);
    EXPECT_FALSE(Shown(up));
    EXPECT_FALSE(Shown(left));
}

}  // namespace
}  // namespace wl::test
