/*
 * Plays clips with timed events and checks which operations are called, how often, in what order
 * and with which arguments. The first test works on ClipTimeline alone, which picks the events
 * that lie between two moments of play. The others run an Animator frame by frame, with an
 * EventReceiver on the same object writing down the calls it gets. The expected counts rest on
 * frames of 1/60 s, and on the first frame showing time 0 without moving on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/anim/ClipTimeline.h"
#include "tests/support/AnimatorTestSupport.h"

namespace wl::test {
namespace {

class AnimatorEventTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        // Events reach components on the animator's own object, so the receiver has to be added to
        // model and not to a child.
        receiver = model->AddComponent<EventReceiver>();
    }
    // One state playing the clip.
    void PlayClip(const std::string& clipJson) {
        auto clip = Clip(clipJson);
        // The controller refers to the clip by name, so the JSON passed in must have one.
        Play(R"({"states": [{"name": "S", "clip": ")" + clip->name + R"("}]})");
    }
    EventReceiver* receiver = nullptr;
};

// One step of play from t0 to t1, in seconds. When t1 is below t0 the clip runs backwards.
struct Crossing {
    bool loop;
    double t0, t1;
    const char* fired;  // the events' functions in firing order
};

TEST(ClipTimelineTest, StepsCrossEachEventOncePerPass) {
    AnimationClip clip;
    clip.length = 1;
    clip.events = {{0, "a", {}}, {0.5f, "b", {}}, {1, "c", {}}};
    const Crossing cases[] = {
        {false, 0, 0.6, "b"},          {false, 0.5, 1, "c"},       {false, 0.4, 2, "b c"},
        {false, 0.6, 0.2, "b"},        {false, 1, 0, "b a"},       {true, 0.9, 1.1, "c a"},
        {true, 0.4, 2.6, "b c a b c a b"}, {true, 1.2, 0.4, "a c b"}, {true, 0.5, 0.5, ""},
        {true, 0.25, 0.5, "b"},        {true, 0.5, 0.75, ""},
    };
    for (const Crossing& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.loop << " " << c.t0 << " -> " << c.t1);
        std::vector<const AnimationEvent*> out;
        ClipTimeline::Crossed(clip, 1, c.loop, c.t0, c.t1, out);
        std::string fired;
        for (auto* e : out) fired += (fired.empty() ? "" : " ") + e->function;
        EXPECT_EQ(fired, c.fired);
    }
    // A frame that spans a great many passes fires a bounded number, ending where play ends.
    std::vector<const AnimationEvent*> out;
    ClipTimeline::Crossed(clip, 1, true, 0, 1000, out);
    ASSERT_FALSE(out.empty());
    // The limit is three events for each of kMaxPasses + 1 passes. Time 1000 is the start of a
    // pass, so "a" must still come last however many passes are dropped.
    EXPECT_LE(out.size(), 3u * (ClipTimeline::kMaxPasses + 1));
    EXPECT_EQ(out.back()->function, "a");
    out.clear();
    // Crossed leaves out the moment it starts from, so an event at the very start is found through
    // At instead.
    ClipTimeline::At(clip, 1, true, 0, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->function, "a");
}

TEST_F(AnimatorEventTest, EventsFireOnceAtTheirTimeAndAtTheStart) {
    PlayClip(R"({"name": "Once", "length": 1, "events": [
        {"time": 0, "function": "Ping"}, {"time": 0.5, "function": "Touch", "text": "Door"}]})");
    // After n frames the clip stands at (n - 1) / 60 s: 30 frames give 0.483 s, just short of
    // Touch, and the 31st gives 0.5 s.
    Frames(1);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping"}));
    Frames(29);
    EXPECT_EQ(receiver->Count("Touch:Door"), 0);
    Frames(1);
    EXPECT_EQ(receiver->Count("Touch:Door"), 1);
    Frames(100);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping", "Touch:Door"}));
}

TEST_F(AnimatorEventTest, ALoopFiresItsEventsOnEveryPass) {
    PlayClip(R"({"name": "Loop", "length": 1, "loop": true, "events": [
        {"time": 0, "function": "Ping"}, {"time": 0.5, "function": "Pick", "int": 3}]})");
    Frames(1 + 139);  // 2.32 s
    // Ping falls at 0, 1 and 2 s, Pick at 0.5 and 1.5 s.
    EXPECT_EQ(receiver->Count("Ping"), 3);
    EXPECT_EQ(receiver->Count("Pick:3"), 2);
}

TEST_F(AnimatorEventTest, SpeedChangesAndLongFramesSkipNothingAndRepeatNothing) {
    const std::string clip = R"({"name": "Steps", "length": 1, "events": [
        {"time": 0.2, "function": "Pick", "int": 1}, {"time": 0.4, "function": "Pick", "int": 2},
        {"time": 0.6, "function": "Pick", "int": 3}, {"time": 0.8, "function": "Pick", "int": 4}]})";
    const std::vector<std::string> all = {"Pick:1", "Pick:2", "Pick:3", "Pick:4"};
    PlayClip(clip);
    // Six steps reach 0.1 s. Three more at speed 4 add 0.2 s, so play stands at 0.3 s with only
    // the first event passed.
    Frames(7);
    animator->speed = 4;
    Frames(3);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pick:1"}));
    // Another 0.4 s at speed 4 reaches 0.7 s, past the events at 0.4 and 0.6. Speed 0 then holds
    // play there, and nothing fires again.
    Frames(6);
    animator->speed = 0;
    Frames(10);
    EXPECT_EQ(receiver->calls.size(), 3u);
    animator->speed = 1;
    Frames(30);
    EXPECT_EQ(receiver->calls, all);
    // One frame over the whole clip fires every event, in order.
    receiver->calls.clear();
    animator->Play("S", 0);
    Frames(1);
    // A single tick of 0.9 s passes all four events, the last of them at 0.8 s.
    Engine::Instance().Tick(0.9f);
    EXPECT_EQ(receiver->calls, all);
}

TEST_F(AnimatorEventTest, AMissingOperationIsReportedOncePerClipAndTheClipGoesOn) {
    GameObject* body = AddObject("Body", model);
    Clip(R"({"name": "Broken", "length": 1, "loop": true,
        "curves": [{"path": "Body", "property": "position", "times": [0, 1], "values": [[0, 0, 0], [1, 0, 0]]}],
        "events": [{"time": 0.25, "function": "Nope"}, {"time": 0.5, "function": "Ping"}]})");
    Clip(R"({"name": "AlsoBroken", "length": 1, "events": [{"time": 0.25, "function": "Nope"}]})");
    Play(R"({"parameters": [{"name": "Go", "type": "trigger"}],
        "states": [{"name": "A", "clip": "Broken"}, {"name": "B", "clip": "AlsoBroken"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]})");
    Frames(1 + 195);  // three passes and a quarter
    // Nope is due at 0.25 s in each pass, ahead of Ping, yet Ping still fires at 0.5, 1.5 and 2.5
    // s.
    EXPECT_EQ(receiver->Count("Ping"), 3);
    // 3.25 s is a quarter into the fourth pass, and the curve runs from 0 to 1, so the curves go
    // on as well.
    EXPECT_NEAR(body->transform()->localPosition.x, 0.25f, 2e-3);
    EXPECT_EQ(Lines("E AnimationEvent 'Nope' of clip 'Broken' on 'Model' has no receiver: no "
                    "operation 'Nope' on Transform, Animator, EventReceiver"),
              1);
    animator->SetTrigger("Go");
    Frames(30);
    ASSERT_EQ(State(), "B");
    EXPECT_EQ(Lines("of clip 'AlsoBroken' on 'Model' has no receiver"), 1);
    EXPECT_EQ(Lines("has no receiver"), 2);
}

TEST_F(AnimatorEventTest, ArgumentsReachTheOperationAsItTakesThem) {
    PlayClip(R"({"name": "Args", "length": 1, "events": [
        {"time": 0.1, "function": "Touch", "text": "Bottle Collider"},
        {"time": 0.2, "function": "Pick", "int": -7},
        {"time": 0.3, "function": "Weigh", "float": 1.5},
        {"time": 0.4, "function": "Ping"},
        {"time": 0.5, "function": "Weigh", "int": 2},
        {"time": 0.6, "function": "Pick"},
        {"time": 0.7, "function": "Pick", "text": "three"}]})");
    Frames(60);
    // Seven events make six calls. Weigh takes the integer 2 as a float, Pick without an argument
    // gets 0, and the text "three" is refused with an error line instead of a call.
    EXPECT_EQ(receiver->calls,
              (std::vector<std::string>{"Touch:Bottle Collider", "Pick:-7", "Weigh:1.500000", "Ping",
                                        "Weigh:2.000000", "Pick:0"}));
    EXPECT_EQ(Lines("EventReceiver.Pick takes an integer, not a text"), 1);
}

TEST_F(AnimatorEventTest, EveryComponentOfTheAnimatorsObjectHearsTheEventAndNoneBelow) {
    auto* second = model->AddComponent<EventReceiver>();
    auto* below = AddObject("Child", model)->AddComponent<EventReceiver>();
    // The animator is a receiver too: its own Play goes on by name.
    Clip(R"({"name": "Many", "length": 1, "events": [
        {"time": 0.1, "function": "Ping"}, {"time": 0.2, "function": "Play", "text": "Other"}]})");
    Play(R"({"states": [{"name": "S", "clip": "Many"}, {"name": "Other"}]})");
    // 13 steps reach 0.217 s, just past the Play event at 0.2 s.
    Frames(14);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping"}));
    EXPECT_EQ(second->calls, (std::vector<std::string>{"Ping"}));
    EXPECT_TRUE(below->calls.empty());
    Frames(1 + 6);
    EXPECT_EQ(State(), "Other");
}

// The story pattern: an event arms a step and clears "Next", so the state machine waits at the
// end of the clip; the child's tap sets "Next" and the story moves on.
class StoryStep : public Component {
    WL_COMPONENT(StoryStep, Component)
public:
    std::vector<std::string> armed;
    void Touch(const std::string& name) {
        armed.push_back(name);
        // Needs an Animator on the same object as this component.
        GetComponent<Animator>()->SetBool("Next", false);
    }
    void Tapped() { GetComponent<Animator>()->SetBool("Next", true); }
    // Only Touch is called by name, from the clip's events. The test calls Tapped directly.
    static void Register(Registry& r) { r.Class<StoryStep>().Op("Touch", &StoryStep::Touch); }
};

TEST_F(AnimatorEventTest, AStoryWaitsForNextAfterAnEventArmsAStep) {
    StoryStep::Register(Registry::Instance());
    auto* step = model->AddComponent<StoryStep>();
    Clip(R"({"name": "Intro", "length": 1, "events": [{"time": 0.5, "function": "Touch", "text": "Door"}]})");
    Clip(R"({"name": "Walk", "length": 1, "events": [{"time": 0, "function": "Touch", "text": "Window"}]})");
    Play(R"({"parameters": [{"name": "Next", "type": "bool", "default": true}],
        "states": [{"name": "Intro", "clip": "Intro"}, {"name": "Walk", "clip": "Walk"}, {"name": "End"}],
        "transitions": [
          {"from": "Intro", "to": "Walk", "exitTime": 1, "conditions": [{"parameter": "Next", "mode": "true"}]},
          {"from": "Walk", "to": "End", "exitTime": 1, "conditions": [{"parameter": "Next", "mode": "true"}]}]})");
    // Next starts true and the event at 0.5 s clears it. The exit at 1 s then fails its condition,
    // and Intro waits at its end for the other 2 s.
    Frames(1 + 180);
    EXPECT_EQ(State(), "Intro");
    EXPECT_EQ(step->armed, (std::vector<std::string>{"Door"}));
    EXPECT_FALSE(animator->GetBool("Next"));
    step->Tapped();
    // The exit time is long past, so the transition needs no more than one frame once Next is
    // true.
    Frames(1);
    EXPECT_EQ(State(), "Walk");
    // Walk's event at its start armed the next step at once.
    EXPECT_EQ(step->armed, (std::vector<std::string>{"Door", "Window"}));
    // Two seconds is twice Walk's length. Had its event not cleared Next on entry, the true left
    // by the tap would have carried the story on to End.
    Frames(120);
    EXPECT_EQ(State(), "Walk");
    step->Tapped();
    Frames(1);
    EXPECT_EQ(State(), "End");
}

}  // namespace
}  // namespace wl::test
