#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/DialogueBase.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/world/BoxCollider.h"
#include "platform/engine/world/Physics.h"
#include "platform/engine/world/RaycastHit.h"
#include "tests/support/StoryBundleTest.h"

// Named apart: unity builds put test files side by side.
namespace wl::test::story_play {
namespace {

// One step of a child's play: wait for a state, tap a named collider (which must be what the
// finger hits there) or any collider, tap letters, swipe, pinch, dial, or read the shown line.
struct Step {
    enum Kind { Wait, Tap, TapNear, Letters, Swipe, Pinch, Dial, Read, Button } kind;
    std::string arg;
    Vector2 delta{};
};
Step W(std::string s) { return {Step::Wait, std::move(s)}; }
Step T(std::string s) { return {Step::Tap, std::move(s)}; }
Step Near(std::string s) { return {Step::TapNear, std::move(s)}; }
Step L(std::string s) { return {Step::Letters, std::move(s)}; }
Step S(float dx, float dy) { return {Step::Swipe, "", {dx, dy}}; }
Step P() { return {Step::Pinch, ""}; }
Step D(std::string s) { return {Step::Dial, std::move(s)}; }
Step R() { return {Step::Read, ""}; }
// Presses the bundle's on-screen button of that name.
Step B(std::string s) { return {Step::Button, std::move(s)}; }

struct Play {
    const char* name;   // the test's
    const char* story;  // the bundle's
    std::vector<Step> steps;
    std::vector<std::string> sounds;  // sound sources heard, in order (taps on the parts)
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.name; }

// Each catalogue story played as a child plays it on a phone held over the table (at once while a
// step's motion plays, or later, while the story waits in the step's idle state): the bundle
// from the served folder, the model placed on the table facing the camera, real touches on the
// screen, the dialogue's reading turns ended as the dialogue panel ends them. The story must
// reach its end (the dialogue's end event) with no warning or error on the way.
class StoryBundlePlayTest : public StoryBundleTest, public ::testing::WithParamInterface<Play> {
protected:
    void SetUp() override {
        StoryBundleTest::SetUp();
        AudioSource::outputHook = [this](const AudioSource::Cue& c) {
            if (c.kind == AudioSource::Cue::Kind::Play && c.source->gameObject())
                heard.push_back(c.source->gameObject()->name);
        };
    }
    void TearDown() override {
        AudioSource::outputHook = nullptr;
        StoryBundleTest::TearDown();
    }

    // Where the named part's collider is seen; the finger there must hit that part first.
    Vector2 Sight(const std::string& name, bool exact) {
        Vector2 p = ScreenOf(name);
        RaycastHit hit;
        EXPECT_TRUE(Physics::RaycastScreenPoint(p, hit)) << name << " is hit by no ray";
        if (exact && hit.gameObject()) {
            EXPECT_EQ(hit.gameObject()->name, name) << "hides " << name;
        }
        return p;
    }
    void Drag(Vector2 from, Vector2 delta) {
        Input::SetFinger(0, from, true);
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            Input::SetFinger(0, from + delta * (i / 4.f), true);
            Frames(1);
        }
        Input::SetFinger(0, from + delta, false);
        Frames(2);
    }
    // Two fingers 600 pixels apart closing to 300.
    void Pinch() {
        const float y = 900;
        Input::SetFinger(0, {240, y}, true);
        Input::SetFinger(1, {840, y}, true);
        Frames(1);
        for (int i = 1; i <= 5; ++i) {
            Input::SetFinger(0, {240.f + 30 * i, y}, true);
            Input::SetFinger(1, {840.f - 30 * i, y}, true);
            Frames(1);
        }
        Input::SetFinger(0, {390, y}, false);
        Input::SetFinger(1, {690, y}, false);
        Frames(2);
    }
    void Press(const std::string& key) {
        GameObject* keypad = model->FindDeep("phoneCanvas");
        ASSERT_NE(keypad, nullptr);
        GameObject* go = keypad->FindDeep(key);
        ASSERT_NE(go, nullptr) << key;
        const Rect r = static_cast<RectTransform*>(go->transform())->ScreenRect();
        TapAt(r.Centre());
    }
    void PressButton(const std::string& name) {
        GameObject* go = model->FindDeep(name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_TRUE(go->activeInHierarchy()) << name << " is not shown";
        auto* rect = dynamic_cast<RectTransform*>(go->transform());
        ASSERT_NE(rect, nullptr) << name << " is no on-screen object";
        const Rect r = rect->ScreenRect();
        TapAt(r.Centre());
    }

    void Do(const Step& s) {
        switch (s.kind) {
            case Step::Wait: return Wait(s.arg);
            case Step::Tap: return TapAt(Sight(s.arg, true));
            case Step::TapNear: return TapAt(Sight(s.arg, false));
            case Step::Letters:
                for (char c : s.arg) TapAt(Sight(std::string(1, c), true));
                return;
            case Step::Swipe: return Drag({540, 800}, s.delta);
            case Step::Pinch: return Pinch();
            case Step::Dial:
                Frames(70);  // the keypad slides in for a second
                for (char c : s.arg) Press(std::string(1, c));
                return Press("Dial");
            case Step::Read:
                // The panel ends the child's turn a while after the line came up.
                Frames(60);
                return dialogue->UserSpeakOver();
            case Step::Button: return PressButton(s.arg);
        }
    }

    std::vector<std::string> heard;
};

TEST_P(StoryBundlePlayTest, TheStoryPlaysToItsEnd) {
    const Play& play = GetParam();
    Place(play.story);
    ASSERT_FALSE(HasFatalFailure());
    int ended = 0;
    dialogue->onBaseEndEvent.Subscribe([&ended] { ++ended; });
    for (const Step& s : play.steps) {
        SCOPED_TRACE(std::to_string(int(s.kind)) + " " + s.arg);
        Do(s);
        if (HasFatalFailure()) return;
    }
    const double limit = Time::time() + 20;
    while (!ended && Time::time() < limit) Frames(1);
    EXPECT_EQ(ended, 1) << "the dialogue ends the story once, in state " << State();
    EXPECT_EQ(heard, play.sounds);
    for (const std::string& l : lines)
        if (l[0] != 'I') ADD_FAILURE() << l;
}

const Play kPlays[] = {
    {"Shark", "shark", {W("Comfort"), R(), W("AnswerIdle"), R(), W("Gone")}, {}},
    {"Tiger", "tiger",
     {W("KnockDoor"), T("Door"), W("ReadTigerIdle"), R(), W("TapTigerIdle"), T("Door"),
      T("Tiger"), W("Cheer"), R(), W("Finish")},
     {}},  // the tiger's taps make no sound
    {"Frog", "frog",
     {W("TapFrog"), T("Frog"), W("TapRocketIdle"), Near("Rocket"), W("ReadFly"), R(), W("Finish")},
     {"Frog", "Frog"}},  // the frog sits in the rocket's window by then
    {"Pie", "pie", {W("PinchIdle"), P(), W("Call"), D("44326888413"), W("ReadPie"), R(), W("Finish")},
     {"4", "4", "3", "2", "6", "8", "8", "8", "4", "1", "3", "Dial"}},
    {"BikeLeft", "bike",
     {W("Letters"), L("BIKE"), W("ChooseIdle"), S(-300, 0), W("Left"), W("ReadBike"), R(),
      W("Finish")},
     {"B", "I", "K", "E"}},
    {"BikeRight", "bike",
     {W("Letters"), L("EKIB"), W("Choose"), S(80, 0), S(300, 0), W("Right"), W("ReadBike"), R(),
      W("Finish")},
     {"E", "K", "I", "B"}},
    {"Cabin", "cabin",
     {W("TapCard"), T("L"), T("card"), W("SwipeIdle"), S(0, -150), W("Letters"), L("GOL"),
      W("ReadCabin"), R(), W("Finish")},
     {"card", "G", "O", "L"}},
    {"Map", "map",
     {W("Letters"), L("PAM"), L("MAP"), W("SwipeLeft"), S(300, 0), S(-300, 0), W("SwipeRight"),
      S(300, 0), W("SwipeUpIdle"), S(0, 300), W("TapChestIdle"), T("宝箱"), W("ReadMap"), R(),
      W("Finish")},
     {"M", "A", "P", "宝箱"}},
    {"Shoe", "shoe",
     {W("Find"), T("Ball"), W("Wrong"), W("FindIdle"), T("Box"), W("Wrong"), T("Shoe"),
      W("Found"), W("ReadShoe"), R(), W("Walk")},
     {"Ball", "Box", "Shoe"}},
    {"Robot", "robot",
     {W("Hello"), T("Button"), W("TapButtonIdle"), T("Boots"), T("Button"), W("TapBoots"),
      T("Boots"), W("ReadRobot"), R(), W("Finish")},
     {"Button", "Boots"}},  // taps before the step and on the wrong part are silent
    {"Star", "star",
     {W("TapSheep"), T("Sheep"), W("TapTrunkIdle"), T("Sheep"), T("Trunk"), W("LettersIdle"),
      L("T"), L("STAR"), W("TapStarIdle"), T("Star1"), W("TapBigStarIdle"), T("BigStar"),
      W("ReadStar"), R(), W("Finish")},
     {"Sheep", "Trunk", "S", "T", "A", "R", "Star1", "BigStar"}},
    {"Track", "track",
     {W("TapRamp"), T("Ramp"), W("TapBikeIdle"), T("Bike"), W("Watch"), W("LettersIdle"),
      L("RT"), W("ReadTrack"), R(), W("Finish")},
     {"Ramp", "Bike", "R", "T"}},
    {"Coat", "coat",
     {W("TapCoat"), T("帽子"), T("外套"), W("TapHatIdle"), T("外套"), T("帽子"), W("ReadCoat"), R(),
      W("Out")},
     {"外套", "帽子"}},
    {"Pen", "pen", {W("TapPenIdle"), T("钢笔"), W("ReadPen"), R(), W("Finish")}, {"钢笔"}},
    {"Sled", "sled",
     {W("BedIdle"), L("DEB"), W("DragSledIdle"), S(60, 0), S(0, -300), W("SpellIdle"), L("SLES"),
      L("SLED"), W("Ride"), W("ReadSled"), R(), W("Finish")},
     {"D", "E", "B", "S", "L", "E", "S", "S", "L", "E", "D"}},  // the first four taps miss the D
    {"Movie", "movie",
     {W("TapStartIdle"), T("小兔"), W("StopIdle"), T("遥控器"), W("ReadMovie"), R(), W("Finish")},
     {"小兔", "遥控器"}},
    {"Kite", "kite",
     {W("WingsIdle"), L("WINGS"), W("TapBalloonIdle"), T("Balloon"), W("LettersIdle"),
      L("KITE"), W("ReadKite"), R(), W("Finish")},
     {"W", "I", "N", "G", "S", "Balloon", "K", "I", "T", "E"}},
    {"Plane", "plane",
     {W("TapPlaneIdle"), T("Frog"), T("Plane"), W("TapFrogIdle"), T("Frog"), W("LettersIdle"),
      L("APLANE"), W("ThankPlaneIdle"), T("Plane"), W("ReadPlane"), R(), W("Finish")},
     {"Plane", "Frog", "P", "L", "A", "N", "E", "Plane"}},  // wrong taps and "A" out of turn are silent
    {"Giant", "giant",
     {W("WakeIdle"), L("IG"), W("ReadGiant"), R(), W("GoodbyeIdle"), L("GI"), W("Finish")},
     {"I", "G", "G", "I"}},
    {"Cradle", "cradle",
     {W("LettersIdle"), L("ELDARC"), W("TapLightIdle"), T("SearchLight"), W("ReadCradle"), R(),
      W("Finish")},
     {"E", "L", "D", "A", "R", "C", "SearchLight"}},
    {"Dinner", "dinner",
     {W("TapSun"), T("Sun Collider"), W("ReadDinner"), R(), W("Finish")},
     {"Sun Collider"}},
    {"Bottle", "bottle",
     {W("TapBottle"), T("Bottle Collider"), W("TelescopeIdle"), B("LookButton"), W("ReadBottle"),
      R(), W("Finish")},
     {"Bottle Collider"}},
    {"Happy", "happy",
     {W("AskBalloon"), T("Cake"), T("Balloon"), W("AskCakeIdle"), T("Bear"), T("Cake"),
      W("AskHug"), T("Bear"), W("ReadHappy"), R(), W("Finish")},
     {"Balloon", "Cake", "Bear"}},  // a part that is not asked for stays silent
    {"Moon", "moon", {W("RaiseHead"), W("Finish")}, {}},  // the poem plays by itself
};

INSTANTIATE_TEST_SUITE_P(Catalogue, StoryBundlePlayTest, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wl::test::story_play
