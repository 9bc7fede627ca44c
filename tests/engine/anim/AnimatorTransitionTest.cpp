/*
 * Drives animators through small controllers written as JSON and checks which state plays after an
 * exact number of frames. Parameter setters and Play only leave a request or a value behind; the
 * animator step inside Frames reads them, so each test sets first, steps, and then looks at the
 * state. The first step after a controller is set enters the starting state at time 0 and does
 * nothing more. A state without a clip lasts 1 s, so after n frames in it at normal speed the
 * normalized time is (n - 1) / 60. Warnings are checked by counting log lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/AnimatorTestSupport.h"

namespace wl::test {
namespace {

using AnimatorTransitionTest = AnimatorTest;

// A to B on one condition, B back to A on none but a trigger nobody pulls.
std::string OneCondition(const std::string& parameter, const std::string& condition) {
    // The way back needs a condition of its own, as a transition with neither condition nor exit
    // time is refused. Since Back stays unset, B holds once it is reached. The parameter text must
    // not be empty, because a comma follows it.
    return R"({"parameters": [)" + parameter + R"(, {"name": "Back", "type": "trigger"}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [
          {"from": "A", "to": "B", "conditions": [)" + condition + R"(]},
          {"from": "B", "to": "A", "conditions": [{"parameter": "Back", "mode": "trigger"}]}]})";
}

// One condition mode, with a change to the parameter on either side of its limit.
struct ConditionCase {
    const char* name;
    std::string parameter;
    std::string condition;
    std::function<void(Animator&)> holdsNot;  // leaves the animator in A
    std::function<void(Animator&)> holds;     // moves it to B
};

TEST_F(AnimatorTransitionTest, EachConditionModeGatesItsTransition) {
    const std::string b = R"({"name": "b", "type": "bool"})";
    const std::string bTrue = R"({"name": "b", "type": "bool", "default": true})";
    const std::string i = R"({"name": "i", "type": "int", "default": 1})";
    // Picks the parameter from the first letter of the mode: t or f means the bool b, anything
    // else the int i. A null value leaves the "value" field out. For example cond("greater", "2")
    // gives {"parameter": "i", "mode": "greater", "value": 2}.
    auto cond = [](const char* mode, const char* value) {
        return std::string(R"({"parameter": ")") + (mode[0] == 't' || mode[0] == 'f' ? "b" : "i") +
               R"(", "mode": ")" + mode + "\"" + (value ? std::string(R"(, "value": )") + value : "") +
               "}";
    };
    // The defaults are chosen so that no condition holds at the start, which is why "false" needs
    // a bool that defaults to true. The int cases sit right on the limit: 2 is not greater than 2,
    // but 3 is, and 0 is not less than 0, but -1 is.
    const ConditionCase cases[] = {
        {"bool true", b, cond("true", nullptr), [](Animator& a) { a.SetBool("b", false); },
         [](Animator& a) { a.SetBool("b", true); }},
        {"bool false", bTrue, cond("false", nullptr), [](Animator& a) { a.SetBool("b", true); },
         [](Animator& a) { a.SetBool("b", false); }},
        {"int greater", i, cond("greater", "2"), [](Animator& a) { a.SetInteger("i", 2); },
         [](Animator& a) { a.SetInteger("i", 3); }},
        {"int less", i, cond("less", "0"), [](Animator& a) { a.SetInteger("i", 0); },
         [](Animator& a) { a.SetInteger("i", -1); }},
        {"int equals", i, cond("equals", "5"), [](Animator& a) { a.SetInteger("i", 4); },
         [](Animator& a) { a.SetInteger("i", 5); }},
        {"int notEqual", i, cond("notEqual", "1"), [](Animator& a) { a.SetInteger("i", 1); },
         [](Animator& a) { a.SetInteger("i", 0); }},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play(OneCondition(c.parameter, c.condition));
        // Enters A; conditions have their say from the next frame on.
        Frames(1);
        ASSERT_EQ(State(), "A");
        c.holdsNot(*animator);
        Frames(3);
        EXPECT_EQ(State(), "A");
        c.holds(*animator);
        // One frame is enough, as a transition without an exit time is taken in the first step
        // that finds its condition true.
        Frames(1);
        EXPECT_EQ(State(), "B");
        // Leaves no controller, and so no state or parameters, behind for the next case.
        animator->SetController(nullptr);
    }
}

TEST_F(AnimatorTransitionTest, ATriggerIsConsumedByTheTransitionThatTakesIt) {
    // A and B both leave on the same trigger: one pull moves one step, not back and forth.
    Play(R"({"parameters": [{"name": "Go", "type": "trigger"}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [
          {"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "trigger"}]},
          {"from": "B", "to": "A", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]})");
    Frames(1);
    animator->SetTrigger("Go");
    Frames(5);
    EXPECT_EQ(State(), "B");
    animator->SetTrigger("Go");
    Frames(5);
    EXPECT_EQ(State(), "A");
    // A trigger reset before the step is never seen.
    animator->SetTrigger("Go");
    // Both calls fall between two frames, and triggers are read only in the animator step, so the
    // net effect is an unset trigger.
    animator->ResetTrigger("Go");
    Frames(5);
    EXPECT_EQ(State(), "A");
}

TEST_F(AnimatorTransitionTest, AnUnusedTriggerWaitsForItsTransition) {
    // Set while no transition tests it, the trigger stays set until the state that does.
    Play(R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "b", "type": "bool"}],
        "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "transitions": [
          {"from": "A", "to": "B", "conditions": [{"parameter": "b", "mode": "true"}]},
          {"from": "B", "to": "C", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]})");
    Frames(1);
    animator->SetTrigger("Go");
    // In A only b is tested, so Go is neither used nor cleared.
    Frames(3);
    EXPECT_EQ(State(), "A");
    animator->SetBool("b", true);
    Frames(1);
    EXPECT_EQ(State(), "B");
    // The move to C takes a second frame although Go was set long before, because the step that
    // entered B had already made its one change of state.
    Frames(1);
    EXPECT_EQ(State(), "C");
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionsComeFirstAndMayKeepFromRestarting) {
    Play(R"({"parameters": [{"name": "Hit", "type": "trigger"}, {"name": "Stun", "type": "trigger"},
                            {"name": "b", "type": "bool"}],
        "states": [{"name": "A"}, {"name": "B"}, {"name": "Hurt"}, {"name": "Dazed"}],
        "transitions": [
          {"from": "A", "to": "B", "conditions": [{"parameter": "b", "mode": "true"}]},
          {"anyState": true, "to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "trigger"}],
           "canTransitionToSelf": false},
          {"anyState": true, "to": "Dazed", "conditions": [{"parameter": "Stun", "mode": "trigger"}]}]})");
    // Enters A, the first state, before any parameter is set.
    Frames(1);
    // Both hold in A: the any-state one wins.
    animator->SetBool("b", true);
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(State(), "Hurt");
    Frames(30);
    // Hurt was entered at time 0 and has run for 30 frames, so this is about 0.5. A restart would
    // drop it back to 0.
    const float before = Normalized();
    animator->SetTrigger("Hit");  // not to itself: Hurt plays on and the trigger stays unused
    Frames(1);
    EXPECT_EQ(State(), "Hurt");
    EXPECT_GT(Normalized(), before);
    // Dazed may restart itself.
    animator->ResetTrigger("Hit");
    // Hit had to be reset above: it was still set, and once Dazed played, the any-state transition
    // to Hurt would have taken it.
    animator->SetTrigger("Stun");
    Frames(30);
    ASSERT_EQ(State(), "Dazed");
    // The first of the 30 frames enters Dazed at time 0, and the other 29 move it on.
    EXPECT_NEAR(Normalized(), 29 / 60.f, 1e-3);
    animator->SetTrigger("Stun");
    Frames(1);
    EXPECT_EQ(State(), "Dazed");
    // Without "canTransitionToSelf": false an any-state transition may lead to the state that is
    // playing, which then starts again from 0.
    EXPECT_FLOAT_EQ(Normalized(), 0);
}

TEST_F(AnimatorTransitionTest, ExitTimeOfAOneShotWaitsThenHoldsOpen) {
    // Empty states last 1 s. A leaves at its end on its own; B waits past half way for b.
    Play(R"({"parameters": [{"name": "b", "type": "bool"}],
        "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "transitions": [
          {"from": "A", "to": "B", "exitTime": 1},
          {"from": "B", "to": "C", "exitTime": 0.5, "conditions": [{"parameter": "b", "mode": "true"}]}]})");
    Frames(1);
    // After 1 + 59 frames A stands at 59/60, one frame short of its exit time.
    Frames(59);
    EXPECT_EQ(State(), "A");
    // The next frame reaches 1.0; the second one leaves room for rounding in the summed frame
    // times.
    Frames(2);
    ASSERT_EQ(State(), "B");
    animator->SetBool("b", true);  // too early: B is only at its start
    // B is now at about 20/60 to 21/60, still below its exit time of 0.5, so b alone does not move
    // it.
    Frames(20);
    EXPECT_EQ(State(), "B");
    // Twelve more frames bring B to at least 32/60, past 0.5, and b is still set.
    Frames(12);
    EXPECT_EQ(State(), "C");
    // Past the exit time a one-shot leaves as soon as the condition holds.
    Play(R"({"parameters": [{"name": "b", "type": "bool"}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "exitTime": 0.5,
                         "conditions": [{"parameter": "b", "mode": "true"}]}]})");
    // A stands at its end, far past 0.5, with its exit time met but b still false.
    Frames(100);
    EXPECT_EQ(State(), "A");
    animator->SetBool("b", true);
    Frames(1);
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorTransitionTest, ExitTimeOfALoopComesOncePerPass) {
    Clip(R"({"name": "Idle", "length": 1, "loop": true})");
    Play(R"({"parameters": [{"name": "b", "type": "bool"}],
        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "B"}],
        "transitions": [{"from": "Idle", "to": "B", "exitTime": 0.5,
                         "conditions": [{"parameter": "b", "mode": "true"}]}]})");
    // One frame to enter and 36 to advance: 36/60 = 0.6.
    Frames(37);  // 0.6 of the first pass: its exit point has gone by
    animator->SetBool("b", true);
    // 36 + 50 = 86 frames of time. The condition holds throughout, but the exit point of the
    // second pass lies at 90 frames, so Idle goes on.
    Frames(50);
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(Normalized(), 86 / 60.f, 1e-3);
    // Reaches 91/60, just beyond 1.5, where exit time and condition are met together. A one-shot
    // would have left as soon as b was set.
    Frames(5);  // through 1.5
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorTransitionTest, DefaultStateAndPlay) {
    // Names B as the default so that the test can tell it from the first state, which is used when
    // none is named.
    const std::string controller = R"({"defaultState": "B",
        "states": [{"name": "A"}, {"name": "B"}, {"name": "C", "loop": true}]})";
    Play(controller);
    EXPECT_EQ(State(), "");  // nothing plays before the first step
    Frames(1);
    EXPECT_EQ(State(), "B");
    animator->Play("C");
    EXPECT_EQ(State(), "B");  // takes effect in the animator step
    Frames(1);
    EXPECT_EQ(State(), "C");
    EXPECT_FLOAT_EQ(Normalized(), 0);
    // C loops and goes from 0 to 30/60 here; the frame after the repeated Play then makes it 31/60
    // and not 0.
    Frames(30);
    animator->Play("C");  // already playing: goes on
    Frames(1);
    EXPECT_NEAR(Normalized(), 31 / 60.f, 1e-3);
    animator->Play("C", 0.25f);  // with a time: starts there
    Frames(1);
    // The frame that applies the request puts the state exactly at the given time and does not
    // advance it as well.
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
    // An unknown name is logged and otherwise ignored, so C keeps playing.
    animator->Play("Nowhere");
    Frames(1);
    EXPECT_EQ(State(), "C");
    EXPECT_EQ(Lines("state 'Nowhere' does not exist"), 1);
    // Play before the first step starts there instead of the default state.
    Play(R"({"states": [{"name": "A"}, {"name": "B"}]})");
    // No frame has run since the controller was set; without this call the first step would enter
    // A.
    animator->Play("B");
    Frames(1);
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorTransitionTest, OneChangeOfStatePerFrame) {
    // Every transition holds at once: each frame moves one step along the chain.
    Play(R"({"parameters": [{"name": "b", "type": "bool", "default": true}],
        "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "transitions": [
          {"from": "A", "to": "B", "conditions": [{"parameter": "b", "mode": "true"}]},
          {"from": "B", "to": "C", "conditions": [{"parameter": "b", "mode": "true"}]},
          {"from": "C", "to": "A", "conditions": [{"parameter": "b", "mode": "true"}]}]})");
    std::vector<std::string> seen;
    // The first frame only enters A, which counts as its change of state; the moves begin with the
    // second frame, so the list starts with A and not B.
    for (int f = 0; f < 5; ++f) {
        Frames(1);
        seen.push_back(State());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "A", "B"}));
}

TEST_F(AnimatorTransitionTest, ACodeBuiltTransitionWithNothingToWaitForIsRefused) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("A", nullptr);
    c->AddState("B", nullptr);
    // Transitions name their states by index in the order they were added, here A to B. Nothing
    // gives this one a condition or an exit time.
    c->AddTransition(0, 1);
    animator->SetController(c);
    // The warning is already there when SetController returns, before any frame has run.
    EXPECT_EQ(Lines("transition from 'A' to 'B' has neither a condition nor an exit time"), 1);
    Frames(3);
    // The whole controller is turned down, not just the transition: no state is ever entered.
    EXPECT_EQ(State(), "");
}

TEST_F(AnimatorTransitionTest, UnknownOrMistypedParametersWarnByName) {
    Play(R"({"parameters": [{"name": "Next", "type": "bool", "default": true},
                            {"name": "Dir", "type": "int", "default": 4},
                            {"name": "Go", "type": "trigger"}],
        "states": [{"name": "A"}]})");
    // Parameters can be read as soon as the controller is set; their defaults need no frame.
    EXPECT_TRUE(animator->GetBool("Next"));
    EXPECT_EQ(animator->GetInteger("Dir"), 4);
    animator->SetBool("Nxt", true);
    // Reading an unknown parameter warns and gives false or 0. The two reads of 'Nope' account for
    // the count of 2 below, so warnings are not merged by name.
    EXPECT_FALSE(animator->GetBool("Nope"));
    EXPECT_EQ(animator->GetInteger("Nope"), 0);
    animator->SetTrigger("Gone");
    animator->SetInteger("Next", 3);  // a bool, not an int
    animator->SetBool("Dir", false);
    EXPECT_EQ(Lines("W Animator on 'Model': parameter 'Nxt' does not exist"), 1);
    EXPECT_EQ(Lines("parameter 'Nope' does not exist"), 2);
    EXPECT_EQ(Lines("parameter 'Gone' does not exist"), 1);
    EXPECT_EQ(Lines("parameter 'Next' is of type bool, not int"), 1);
    EXPECT_EQ(Lines("parameter 'Dir' is of type int, not bool"), 1);
    // The setters of the wrong type changed nothing: both parameters still have their defaults.
    EXPECT_TRUE(animator->GetBool("Next"));
    EXPECT_EQ(animator->GetInteger("Dir"), 4);
    EXPECT_TRUE(animator->HasParameter("Go"));
    EXPECT_FALSE(animator->HasParameter("Nxt"));
    // A new controller starts from its defaults; none at all warns too.
    animator->SetBool("Next", false);
    Play(R"({"parameters": [{"name": "Next", "type": "bool", "default": true}], "states": [{"name": "A"}]})");
    // The false set on the old controller does not carry over, even though the new one has a
    // parameter of the same name.
    EXPECT_TRUE(animator->GetBool("Next"));
    animator->SetController(nullptr);
    animator->SetBool("Next", true);
    // With no controller there are no parameters to search, so the message names the call instead
    // of a missing parameter.
    EXPECT_EQ(Lines("Animator on 'Model' has no controller to play; SetBool('Next') does nothing"), 1);
}

TEST_F(AnimatorTransitionTest, AnimatorsOfInactiveObjectsOrDisabledOnesStandStill) {
    const std::string controller = R"({"states": [{"name": "A", "loop": true}]})";
    GameObject* other = AddObject("Other");
    Animator* second = other->AddComponent<Animator>();
    Play(controller);
    second->SetController(Controller(controller));
    // One frame to enter and ten to advance, so both animators stand at 10/60.
    Frames(11);
    // One animator is stopped through its object, the other through its own enabled flag. Time
    // stands still for both, and the 30 frames are not made up for later.
    model->SetActive(false);
    second->set_enabled(false);
    Frames(30);
    EXPECT_NEAR(Normalized(), 10 / 60.f, 1e-4);
    EXPECT_NEAR(second->GetCurrentAnimatorStateInfo().normalizedTime, 10 / 60.f, 1e-4);
    model->SetActive(true);
    // Only the model is back, and it goes on from 10/60 to 16/60 without a restart; the other
    // animator is still disabled.
    Frames(6);
    EXPECT_NEAR(Normalized(), 16 / 60.f, 1e-4);
    EXPECT_NEAR(second->GetCurrentAnimatorStateInfo().normalizedTime, 10 / 60.f, 1e-4);
    // Speeds multiply: the animator's and the state's.
    second->set_enabled(true);
    second->speed = 2;
    // Six frames at double speed count as twelve: 10/60 + 12/60 = 22/60.
    Frames(6);
    EXPECT_NEAR(second->GetCurrentAnimatorStateInfo().normalizedTime, 22 / 60.f, 1e-4);
    EXPECT_EQ(Engine::Instance().animators().Count(), 2u);
    Destroy(other);
    // The engine's count follows the destruction of the object, with no call to take the animator
    // off its list.
    Frames(2);
    EXPECT_EQ(Engine::Instance().animators().Count(), 1u);
}

}  // namespace
}  // namespace wl::test
