/*
 * Parses controllers and clips from JSON text and checks both outcomes: a whole object with its
 * names resolved and its values converted, or an error that says where the text is wrong.
 * Controllers take a lookup for clips referred to by name, while a clip written in place is read
 * along with its state. The two tests of broken input each walk a table of small texts and search
 * the error for a telling part, so the wording of the messages is part of what is fixed here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/anim/AnimationClipJson.h"
#include "platform/engine/anim/AnimatorControllerJson.h"
#include "platform/engine/core/Transform.h"

namespace wl {
namespace {

// Knows one clip, "Wave", 2 s long and looping, and gives null for another name. The clip is built
// once, on the first call, so each lookup of "Wave" returns the same object and tests can compare
// pointers.
const AnimatorControllerJson::ClipLookup kClips = [](const std::string& name) {
    static const auto wave = [] {
        auto c = std::make_shared<AnimationClip>();
        c->name = "Wave";
        c->length = 2;
        c->loop = true;
        return c;
    }();
    return name == "Wave" ? wave : nullptr;
};

// Parameters, states and transitions keep their written order, so the indexes in the checks follow
// the JSON from top to bottom.
TEST(AnimatorJsonTest, AControllerReadsWhole) {
    auto read = AnimatorControllerJson::Parse(R"({"name": "Story",
        "parameters": [{"name": "Next", "type": "bool", "default": true},
                       {"name": "Dir", "type": "int", "default": -2}, {"name": "Go", "type": "trigger"}],
        "states": [{"name": "Intro", "clip": "Wave", "speed": 0.5},
                   {"name": "Wait", "clip": {"length": 3, "events": [{"time": 1, "function": "Touch", "text": "Door"}]},
                    "loop": false},
                   {"name": "Idle"}],
        "defaultState": "Wait",
        "transitions": [
          {"from": "Intro", "to": "Wait", "exitTime": 0.75},
          {"from": "Wait", "to": "Idle", "conditions": [{"parameter": "Next", "mode": "true"},
                                                        {"parameter": "Dir", "mode": "notEqual", "value": 3}]},
          {"anyState": true, "to": "Intro", "conditions": [{"parameter": "Go", "mode": "trigger"}],
           "canTransitionToSelf": false}]})",
                                              kClips);
    ASSERT_TRUE(read.ok()) << read.error();
    const AnimatorController& c = *read.value();
    EXPECT_EQ(c.name, "Story");
    ASSERT_EQ(c.parameters.size(), 3u);
    // Bool and int defaults share one numeric field, so true is read as 1.
    EXPECT_EQ(c.parameters[0].defaultValue, 1);
    EXPECT_EQ(c.parameters[1].type, AnimatorParameter::Type::Int);
    EXPECT_EQ(c.parameters[1].defaultValue, -2);
    EXPECT_EQ(c.parameters[2].type, AnimatorParameter::Type::Trigger);
    ASSERT_EQ(c.states.size(), 3u);
    // Compares pointers: the state holds the very clip that the lookup gave, not a copy.
    EXPECT_EQ(c.states[0].clip, kClips("Wave"));
    EXPECT_FLOAT_EQ(c.states[0].speed, 0.5f);
    EXPECT_TRUE(c.StateLoops(0));  // the clip's own flag
    // The length is the clip's own 2 s. The state's speed of 0.5 does not enter into it, although
    // play would take 4 s.
    EXPECT_DOUBLE_EQ(c.StateLength(0), 2);
    ASSERT_TRUE(c.states[1].clip);
    EXPECT_EQ(c.states[1].clip->name, "Wait");  // a clip in place takes its state's name
    EXPECT_EQ(c.states[1].clip->events[0].arg.text, "Door");
    EXPECT_FALSE(c.StateLoops(1));
    EXPECT_DOUBLE_EQ(c.StateLength(2), 1);  // empty
    // The default state is written by name and kept as an index: "Wait" comes second, so 1.
    EXPECT_EQ(c.defaultState, 1);
    ASSERT_EQ(c.transitions.size(), 3u);
    EXPECT_EQ(c.transitions[0].exitTime, 0.75f);
    EXPECT_TRUE(c.transitions[0].conditions.empty());
    ASSERT_EQ(c.transitions[1].conditions.size(), 2u);
    EXPECT_EQ(c.transitions[1].conditions[1].mode, AnimatorCondition::Mode::NotEqual);
    EXPECT_EQ(c.transitions[1].conditions[1].threshold, 3);
    // This transition was written without an exit time, so its two conditions alone decide when it
    // is taken.
    EXPECT_FALSE(c.transitions[1].exitTime);
    // With "anyState" there is no state to start from, so from holds this constant instead of a
    // state's index.
    EXPECT_EQ(c.transitions[2].from, AnimatorTransition::kAnyState);
    EXPECT_FALSE(c.transitions[2].canTransitionToSelf);
}

// One text that must be refused, with the words that must turn up somewhere in its error. Both
// tests of broken input use it.
struct Bad {
    const char* json;
    const char* error;  // a part of the message
};

// The cases spell out the rules a controller has to meet. Names are present, not empty and not
// repeated; each reference to a clip, state or parameter resolves; unknown keys are refused. A
// transition has either "from" or "anyState", not both, and at least a condition or an exit time.
// A condition's mode must suit the parameter's type, so a bool cannot be tested with "greater" nor
// a trigger with "true". An int default of 1.5 is refused, and so is 99999999999, which is past
// the 32-bit limit of 2147483647.
TEST(AnimatorJsonTest, ABrokenControllerNamesWhatIsWrong) {
    const Bad cases[] = {
        {"[1]", "controller: is not an object"},
        {"{\"states\": []}", "controller: no \"states\""},
        {R"({"name": "S", "states": [{"name": "A"}], "layers": 2})", "controller 'S': unknown key \"layers\""},
        {R"({"states": [{"name": "A", "clip": "Nope"}]})", "controller, state 'A': no clip named 'Nope'"},
        {R"({"states": [{"name": "A", "clip": 3}]})", "\"clip\" is neither a clip's name nor a clip"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "wobble", "times": [0], "values": [1]}]}}]})",
         "state 'A': clip 'A', curve 0: \"property\" 'wobble' is not one of"},
        {R"({"states": [{"clip": "Wave"}]})", "controller, state 0: no \"name\""},
        {R"({"states": [{"name": ""}]})", "\"name\" is empty"},
        {R"({"states": [{"name": "A", "speed": "fast"}]})", "state 'A': \"speed\" is not a number"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 'A' twice"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "\"defaultState\": no state named 'B'"},
        {R"({"parameters": [{"name": "P", "type": "float"}], "states": [{"name": "A"}]})",
         "parameter 0: \"type\" 'float' is not bool, int or trigger"},
        {R"({"parameters": [{"name": "P", "type": "int", "default": 1.5}], "states": [{"name": "A"}]})",
         "\"default\" is not an integer"},
        {R"({"parameters": [{"name": "P", "type": "int", "default": 99999999999}], "states": [{"name": "A"}]})",
         "\"default\" is not an integer"},
        {R"({"parameters": [{"name": "P", "type": "bool"}, {"name": "P", "type": "int"}], "states": [{"name": "A"}]})",
         "parameter 'P' twice"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "exitTime": 1}]})",
         "transition 0: needs either \"from\" or \"anyState\": true"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "anyState": true, "to": "A", "exitTime": 1}]})",
         "needs either"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "B", "to": "A", "exitTime": 1}]})",
         "transition 0: \"from\": no state named 'B'"},
        {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
         "transition from 'A' to 'B' has neither a condition nor an exit time"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "exitTime": -1}]})",
         "\"exitTime\" is not a number from 0"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
             "conditions": [{"parameter": "Next", "mode": "true"}]}]})",
         "transition 0, condition 0: parameter 'Next' does not exist"},
        {R"({"parameters": [{"name": "b", "type": "bool"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "b", "mode": "greater", "value": 1}]}]})",
         "mode 'greater' does not test parameter 'b' of type bool"},
        {R"({"parameters": [{"name": "i", "type": "int"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "i", "mode": "equals"}]}]})",
         "no \"value\" to compare with"},
        {R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "t", "mode": "true"}]}]})",
         "mode 'true' does not test parameter 't' of type trigger"},
        {R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "t", "mode": "is"}]}]})",
         "\"mode\" 'is' is not a condition mode"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.json);
        auto read = AnimatorControllerJson::Parse(b.json, kClips);
        ASSERT_FALSE(read.ok());
        // A search, not a comparison, so a case may leave out the start of the message. That start
        // depends on the text: "controller 'S'" when there is a name and plain "controller" when
        // there is none, and a state without a name goes by its index, as in "state 0".
        EXPECT_NE(read.error().find(b.error), std::string::npos) << read.error();
    }
    // Text that is not JSON at all has one fixed message, compared whole.
    EXPECT_EQ(AnimatorControllerJson::Parse("{", kClips).error(), "controller text is not JSON");
    // Without a lookup a named clip is simply not found.
    auto read = AnimatorControllerJson::Parse(R"({"states": [{"name": "A", "clip": "Wave"}]})", nullptr);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("no clip named 'Wave'"), std::string::npos);
}

// One clip covers the conversions made on reading: angles to quaternions, quaternions to unit
// length, on and off to numbers, and events into time order.
TEST(AnimatorJsonTest, AClipReadsItsKeysAndEvents) {
    auto read = AnimationClipJson::Parse(R"({"name": "Door", "loop": true, "curves": [
        {"path": "Hinge", "property": "eulerAngles", "times": [0, 1], "values": [[0, 0, 0], [0, 90, 0]]},
        {"path": "Hinge", "property": "rotation", "interpolation": "step", "times": [0], "values": [[0, 0, 0, 2]]},
        {"property": "active", "times": [0, 1.5], "values": [false, 1]},
        {"path": "Lamp", "property": "materialColor", "materialProperty": "_Color", "times": [0], "values": [[1, 0, 0, 1]]}],
      "events": [{"time": 1, "function": "Pick", "int": 2}, {"time": 0.5, "function": "Weigh", "float": 0.25},
                 {"time": 0.5, "function": "Ping"}]})");
    ASSERT_TRUE(read.ok()) << read.error();
    const AnimationClip& c = read.value();
    EXPECT_EQ(c.name, "Door");
    EXPECT_TRUE(c.loop);
    ASSERT_EQ(c.curves.size(), 4u);
    // The expected quaternion comes from the same Euler conversion that scene code can call, so
    // the second key, 90 degrees about y, is checked against that and not against numbers written
    // by hand.
    const Quaternion q = Transform::Euler(0, 90, 0);
    // "eulerAngles" has no property of its own after reading: its keys become quaternions and the
    // curve a Rotation curve, just like one written as "rotation".
    EXPECT_EQ(c.curves[0].property, AnimationCurve::Property::Rotation);
    EXPECT_FLOAT_EQ(c.curves[0].values[1].y, q.y);
    EXPECT_FLOAT_EQ(c.curves[0].values[1].w, q.w);
    EXPECT_EQ(c.curves[1].interpolation, AnimationCurve::Interpolation::Step);
    // The key (0, 0, 0, 2) has length 2; divided by that, w becomes 1.
    EXPECT_FLOAT_EQ(c.curves[1].values[0].w, 1);  // normalised
    EXPECT_EQ(c.curves[2].path, "");
    // An "active" key is kept in x as 0 or 1. The JSON writes the first as false and the second as
    // the number 1, and both forms are taken.
    EXPECT_EQ(c.curves[2].values[0].x, 0);
    EXPECT_EQ(c.curves[2].values[1].x, 1);
    EXPECT_EQ(c.curves[3].materialProperty, "_Color");
    // Events come sorted by time, ties in their written order.
    ASSERT_EQ(c.events.size(), 3u);
    // Written as Pick at 1 s, Weigh at 0.5 s and Ping at 0.5 s, they come out as Weigh, Ping,
    // Pick. The sort has to be stable, or the two at 0.5 s could change places.
    EXPECT_EQ(c.events[0].function, "Weigh");
    // The argument's kind follows from the key used: "float" gives Float, and an event with none
    // of the three keys gives None.
    EXPECT_EQ(c.events[0].arg.kind, Arg::Kind::Float);
    EXPECT_EQ(c.events[1].function, "Ping");
    EXPECT_EQ(c.events[1].arg.kind, Arg::Kind::None);
    EXPECT_EQ(c.events[2].arg.i, 2);
}

// The number after "time" or "value" in a message is a position counted from 0, not the value
// found there. For "times" [1, 0] the complaint is about time 1, which holds 0 and so comes before
// the 1 ahead of it; for [-1] it is about time 0. A rotation of four zeros has no length to be
// normalised by. 1e39 is a valid JSON number, but past the largest float, about 3.4e38. An event
// may not lie beyond a written length, as 2 s does in a clip of 1 s.
TEST(AnimatorJsonTest, ABrokenClipNamesWhatIsWrong) {
    const Bad cases[] = {
        {R"({"curves": [{"property": "position", "times": [0, 1], "values": [[0, 0, 0]]}]})",
         "clip 'Named', curve 0: 2 times but 1 values"},
        {R"({"curves": [{"property": "position", "times": [1, 0], "values": [[0, 0, 0], [1, 1, 1]]}]})",
         "time 1 comes before the one ahead of it"},
        {R"({"curves": [{"property": "position", "times": [-1], "values": [[0, 0, 0]]}]})",
         "time 0 is not a number of seconds from 0"},
        {R"({"curves": [{"property": "position", "times": [0], "values": [[0, 0]]}]})",
         "value 0 is not what \"position\" takes"},
        {R"({"curves": [{"property": "rotation", "times": [0], "values": [[0, 0, 0, 0]]}]})",
         "value 0 is not what \"rotation\" takes"},
        {R"({"curves": [{"property": "position", "times": [0], "values": [[0, 1e39, 0]]}]})",
         "value 0 is not what"},
        {R"({"curves": [{"property": "position", "times": []}]})", "no keys in \"times\""},
        {R"({"curves": [{"property": "materialFloat", "times": [0], "values": [1]}]})",
         "no \"materialProperty\""},
        {R"({"curves": [{"property": "scale", "materialProperty": "_X", "times": [0], "values": [[1, 1, 1]]}]})",
         "\"materialProperty\" belongs to material curves only"},
        {R"({"curves": [{"property": "scale", "interpolation": "cubic", "times": [0], "values": [[1, 1, 1]]}]})",
         "\"interpolation\" is not \"linear\" or \"step\""},
        {R"({"events": [{"function": "Ping"}]})", "clip 'Named', event 0: no \"time\""},
        {R"({"events": [{"time": 0, "function": ""}]})", "\"function\" is empty"},
        {R"({"events": [{"time": 0, "function": "Pick", "int": 1, "text": "x"}]})",
         "more than one of \"text\", \"int\" and \"float\""},
        {R"({"events": [{"time": 0, "function": "Pick", "int": 1.5}]})", "\"int\" is not an integer"},
        {R"({"length": 1, "events": [{"time": 2, "function": "Late"}]})",
         "event 'Late' at 2.0 s lies past the clip's length"},
        {R"({"length": -1})", "\"length\" is not a number from 0"},
        {R"({"loop": 1})", "\"loop\" is not true or false"},
        {R"({"curves": {}})", "\"curves\" is not an array"},
        {R"({"keys": []})", "unknown key \"keys\""},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.json);
        // None of the texts has a "name", so the one passed here is used, and the messages begin
        // with "clip 'Named'".
        auto read = AnimationClipJson::Parse(b.json, "Named");
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.error().find(b.error), std::string::npos) << read.error();
    }
}

}  // namespace
}  // namespace wl
