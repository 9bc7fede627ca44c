/*
 * Checks a story script with two hints, one for the door and one for the tiger. Touch stores the
 * target name, clears "Next" and shows the hint that belongs to the name; pressing the collider of
 * exactly that name sets "Next", hides the hints, empties touchName and disarms. The remaining
 * tests call the firework and virus operations directly and look at whether the objects are shown.
 */
#include <gtest/gtest.h>

#include "scenes/StoryHint.h"
#include "scenes/Tiger.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class TigerTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        doorHint = Hint("canvasTouchDoor");
        tigerHint = Hint("canvasTouchTiger");
        firework = AddObject("firework", model);
        virus = AddObject("virus", model);
        script = AddScript<Tiger>();
        script->canvasTouchDoor = doorHint;
        script->canvasTouchTiger = tigerHint;
        script->firework = firework;
        script->virus = virus;
        Collider("Door", -1, 0);
        Collider("Tiger", 1, 0);
        // "Doorway" begins with "Door", which tells an exact match from a prefix match.
        Collider("Doorway", 3, 0);
        Frames(1);
    }
    GameObject *doorHint = nullptr, *tigerHint = nullptr, *firework = nullptr, *virus = nullptr;
    Tiger* script = nullptr;
};

TEST_F(TigerTest, StartHidesBothHintsAndTheFirework) {
    EXPECT_FALSE(Shown(doorHint));
    EXPECT_FALSE(Shown(tigerHint));
    EXPECT_FALSE(Shown(firework));
    EXPECT_TRUE(Shown(virus));
    EXPECT_FALSE(script->bTouchEnable);
}

TEST_F(TigerTest, EachTargetHasItsHintAndOnlyItsOwnNameCompletesIt) {
    struct Case {
        const char* target;
        const char* tapped;
        bool doorHintShown, tigerHintShown;  // while armed
        bool completes;
    };
    // In the last row "Doorway" is itself the target: it has no hint of its own, yet the step is
    // armed and its own collider completes it.
    const Case cases[] = {
        {"Door", "Door", true, false, true},     {"Door", "Tiger", true, false, false},
        {"Door", "Doorway", true, false, false}, {"Tiger", "Tiger", false, true, true},
        {"Tiger", "Door", false, true, false},   {"Doorway", "Doorway", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " <- " + c.tapped);
        // Starts each case with "Next" set, so that the following check proves that Touch clears
        // it.
        animator->SetBool("Next", true);
        script->Touch(c.target);
        EXPECT_FALSE(Next());
        EXPECT_EQ(Shown(doorHint), c.doorHintShown);
        EXPECT_EQ(Shown(tigerHint), c.tigerHintShown);
        sounds.clear();
        // The touch-down decides; the release changes nothing.
        Down(0, ScreenOf(scene->Find(c.tapped)));
        EXPECT_EQ(Next(), c.completes);
        Up(0, ScreenOf(scene->Find(c.tapped)));
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(script->touchName, c.completes ? "" : c.target);
        if (c.completes) {
            EXPECT_FALSE(Shown(doorHint));
            EXPECT_FALSE(Shown(tigerHint));
        }
        EXPECT_TRUE(sounds.empty()) << "the tiger story plays no tap sounds";
        // A wrong tap leaves its hint up. Without this, the door hint from the "Doorway" tap would
        // still show in the next row, which expects only the tiger's.
        StoryHint::Hide(doorHint);
        StoryHint::Hide(tigerHint);
        script->bTouchEnable = false;
    }
}

TEST_F(TigerTest, TheFireworkShowsAndTheVirusGoes) {
    script->PlayFirework();
    EXPECT_TRUE(Shown(firework));
    script->DestroyVirus();
    EXPECT_FALSE(Shown(virus));
}

}  // namespace
}  // namespace wl::test
