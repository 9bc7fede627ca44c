/*
 * Plays the same finger patterns against ten story scripts and checks whether each one sets the
 * animator's Next. A table entry holds how to arm a script and two flags that tell which outcome
 * to expect. For each run the fixture is rebuilt, Arm places the colliders and starts the script,
 * and the pattern then moves the fingers. The first test varies the touch itself, the second taps
 * a collider behind an on-screen control.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scenes/BaseScript.h"
#include "scenes/Bike.h"
#include "scenes/Cabin.h"
#include "scenes/Feelings.h"
#include "scenes/Frog.h"
#include "scenes/GetYourCoat.h"
#include "scenes/Map.h"
#include "scenes/SuperRobot.h"
#include "scenes/SuperStar.h"
#include "scenes/Tiger.h"
#include "scenes/Track.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

// The input variants the scripts share, on scripts of each variant, armed on a collider named
// "Target" (also behind the on-screen control as "Target" there) and played with the same
// finger patterns.
class StoryInputVariantsTest : public StorySceneTest {
protected:
    using T = StoryInputVariantsTest;
    template <class S>
    S* Started() {
        auto* script = AddScript<S>();
        Frames(1);
        return script;
    }
    struct Script {
        const char* name;
        // Takes the fixture as an argument instead of capturing it: the table is static and
        // outlives the fixture of a single test.
        std::function<void(T&)> arm;
        bool onRelease;         // the release decides, not the touch-down
        bool controlsExcluded;  // a touch over an on-screen control is no tap
    };
    static const std::vector<Script>& Scripts() {
        // Each script starts (its first frame) before the step is armed.
        static const std::vector<Script> scripts = {
            {"BaseScript", [](T& t) { t.Started<BaseScript>()->Touch("Target"); }, false, false},
            {"Tiger", [](T& t) { t.Started<Tiger>()->Touch("Target"); }, false, false},
            {"Map", [](T& t) { t.Started<Map>()->Touch("Target"); }, false, false},
            {"Frog", [](T& t) { t.Started<Frog>()->SetTouchEnable(); }, false, true},
            {"Cabin",
             [](T& t) {
                 // The name is written after Touch(0), so "Target" is what stands in touchName
                 // when the finger comes, whatever the step put there.
                 auto* c = t.Started<Cabin>();
                 c->Touch(0);
                 c->touchName = "Target";
             },
             true, true},
            {"SuperRobot", [](T& t) { t.Started<SuperRobot>()->Touch("Target"); }, false, false},
            {"GetYourCoat", [](T& t) { t.Started<GetYourCoat>()->Touch("Target"); }, false, false},
            {"SuperStar",
             [](T& t) {
                 auto* s = t.Started<SuperStar>();
                 s->Touch(3);
                 s->touchName = "Target";
             },
             false, false},
            {"Track",
             [](T& t) {
                 auto* s = t.Started<Track>();
                 s->Touch(0);
                 s->touchName = "Target";
             },
             false, false},
            {"Feelings", [](T& t) { t.Started<Feelings>()->Touch("Target"); }, false, true},
        };
        return scripts;
    }
    // The colliders, and the script started and armed.
    void Arm(const Script& s) {
        // Both colliders carry the same name, so the script's name check cannot tell them apart;
        // only their place on the screen differs.
        target = Collider("Target", 1, 0);
        hidden = Collider("Target", -5.5f, 0);
        s.arm(*this);
        // Cleared after arming, so a true Next at the end can come only from the pattern played.
        animator->SetBool("Next", false);
    }
    // Set anew by each Arm. The patterns read these through the fixture when they are played, so
    // they follow the rebuilt scene and hold no stale pointer.
    GameObject* target = nullptr;
    GameObject* hidden = nullptr;
};

TEST_F(StoryInputVariantsTest, EachScriptCountsItsOwnMomentOfOneFinger) {
    struct Pattern {
        const char* what;
        std::function<void()> play;
        // Whether it completes the step: for touch-down scripts, for release scripts.
        bool down, release;
    };
    const Pattern patterns[] = {
        {"a tap", [this] { Tap(target); }, true, true},
        {"a finger held down", [this] { Down(0, ScreenOf(target)); }, true, false},
        {"two fingers together",
         [this] {
             // Both fingers are set before the frame runs, so the script meets them in the same
             // frame and never sees a single touch.
             Input::SetFinger(0, ScreenOf(target), true);
             Input::SetFinger(1, {700, 500}, true);
             Frames(1);
             Input::SetFinger(0, ScreenOf(target), false);
             Input::SetFinger(1, {700, 500}, false);
             Frames(1);
         },
         false, false},
        {"a second finger joining and lifting",
         [this] {
             // Finger 1 lands first and lifts last, so finger 0's whole touch on the target
             // happens with two fingers on the screen.
             Down(1, {700, 500});
             Down(0, ScreenOf(target));
             Up(0, ScreenOf(target));
             Up(1, {700, 500});
         },
         false, false},
        {"down elsewhere, up on it",
         [this] {
             // This pattern parts the two kinds of script: the touch-down misses the target and
             // the release hits it, so only a script that judges the release counts it.
             Down(0, {700, 500});
             Move(0, ScreenOf(target));
             Up(0, ScreenOf(target));
         },
         false, true},
    };
    for (const Script& s : Scripts()) {
        for (const Pattern& p : patterns) {
            SCOPED_TRACE(std::string(s.name) + ": " + p.what);
            // The test runner calls SetUp and TearDown once per test, so the loop rebuilds the
            // scene by hand for each pair. TearDown must come first: it closes the runner's own
            // SetUp, and the last SetUp here is closed by the runner's TearDown.
            TearDown();
            SetUp();
            Arm(s);
            p.play();
            // For example, a finger held down must set Next for Tiger but not for Cabin, which
            // waits for the release.
            EXPECT_EQ(Next(), s.onRelease ? p.release : p.down);
        }
    }
}

TEST_F(StoryInputVariantsTest, TouchesOverOnScreenControlsCountOnlyWhereNotExcluded) {
    for (const Script& s : Scripts()) {
        SCOPED_TRACE(s.name);
        TearDown();
        SetUp();
        Arm(s);
        Tap(hidden);
        // Frog, Cabin and Feelings must leave Next false here; the other seven take the tap as
        // they would in the open.
        EXPECT_EQ(Next(), !s.controlsExcluded);
    }
}

}  // namespace
}  // namespace wl::test
