/*
 * Builds an AnimatorController from JSON in one pass, turning the names in the text into indices
 * as it goes. Parameters are read first, then states, the default state and the transitions, since
 * the later sections look up names the earlier ones have stored. One error string in the Reader is
 * shared by the JsonFields made along the way; the first failure fills it, the loops stop on it,
 * and the half-built controller is dropped. The controller's own Validate runs last, over the
 * finished indices.
 */
#include "platform/engine/anim/AnimatorControllerJson.h"

#include "platform/engine/anim/AnimationClipJson.h"
#include "platform/engine/anim/JsonFields.h"

namespace wl {

namespace {
using Type = AnimatorParameter::Type;
using Mode = AnimatorCondition::Mode;

struct ModeName {
    const char* name;
    Mode mode;
    Type type;
};
// "true" and "trigger" both give Mode::True, so the type column is what tells them apart:
// "trigger" on a bool parameter is refused, and so is "true" on a trigger.
constexpr ModeName kModes[] = {
    {"true", Mode::True, Type::Bool},         {"false", Mode::False, Type::Bool},
    {"trigger", Mode::True, Type::Trigger},   {"greater", Mode::Greater, Type::Int},
    {"less", Mode::Less, Type::Int},          {"equals", Mode::Equals, Type::Int},
    {"notEqual", Mode::NotEqual, Type::Int},
};

// Appends what it reads straight to the caller's controller. It holds the controller and the clip
// lookup by reference, so both must outlive it.
class Reader {
public:
    Reader(AnimatorController& c, const AnimatorControllerJson::ClipLookup& clips,
           std::string place)
        : where(std::move(place)), c_(c), clips_(clips) {}
    const std::string where;  // "controller 'Story'"
    // Empty as long as nothing has failed. JsonFields objects write to it through a reference,
    // which is how a fault deep in a condition ends the outer loops.
    std::string error;

    void Parameter(const nlohmann::json& j, size_t i) {
        JsonFields f(j, where + ", parameter " + std::to_string(i), error);
        f.Only({"name", "type", "default"});
        AnimatorParameter p;
        p.name = f.Text("name");
        const std::string type = f.Text("type");
        if (!f.ok()) return;
        if (type == "bool") p.type = Type::Bool;
        else if (type == "int") p.type = Type::Int;
        else if (type == "trigger") p.type = Type::Trigger;
        else return f.Fail("\"type\" '" + type + "' is not bool, int or trigger");
        // An int keeps its number, while bools and triggers must be written as JSON true or false
        // and are stored as 1 or 0. So "default": 1 on a bool parameter fails the read.
        if (p.type == Type::Int) p.defaultValue = f.Int("default", 0);
        else p.defaultValue = f.Bool("default", false) ? 1 : 0;
        c_.parameters.push_back(std::move(p));
    }

    void State(const nlohmann::json& j, size_t i) {
        JsonFields f(j, where + ", state " + std::to_string(i), error);
        f.Only({"name", "clip", "speed", "loop"});
        AnimatorState s;
        s.name = f.Text("name");
        if (!f.ok()) return;
        // A second view of the same object, now that the name is known: later messages say "state
        // 'Intro'" instead of "state 0".
        JsonFields named(j, where + ", state '" + s.name + "'", error);
        s.speed = named.Float("speed", 1, -100, 100);
        // Set only when the key is there, so that an absent "loop" stays distinct from false and
        // leaves the choice to the clip.
        if (named.Find("loop")) s.loop = named.Bool("loop", false);
        // An explicit null counts as no clip, the same as leaving the key out.
        if (const nlohmann::json* clip = named.Find("clip"); clip && !clip->is_null()) {
            if (clip->is_string()) {
                const std::string clipName = clip->get<std::string>();
                // Calling an empty std::function throws, so without a lookup the name simply
                // counts as not found and the read fails with a message.
                s.clip = clips_ ? clips_(clipName) : nullptr;
                if (!s.clip) return named.Fail("no clip named '" + clipName.substr(0, 256) + "'");
            } else if (clip->is_object()) {
                auto read = AnimationClipJson::Read(*clip, s.name);
                if (!read) return named.Fail(read.error());
                s.clip = std::make_shared<const AnimationClip>(std::move(read).value());
            } else {
                return named.Fail("\"clip\" is neither a clip's name nor a clip");
            }
        }
        c_.states.push_back(std::move(s));
    }

    // Gives the index of the state that the key names, or -1 with an error recorded. As -1 is also
    // kAnyState, the result means something only while there is no error; Read checks that before
    // it returns the controller.
    int StateNamed(JsonFields& f, const char* key) {
        const std::string n = f.Text(key);
        if (!f.ok()) return -1;
        const int i = c_.StateIndex(n);
        if (i < 0) f.Fail("\"" + std::string(key) + "\": no state named '" + n + "'");
        return i;
    }

    void Transition(const nlohmann::json& j, size_t i) {
        JsonFields f(j, where + ", transition " + std::to_string(i), error);
        f.Only({"from", "anyState", "to", "conditions", "exitTime", "canTransitionToSelf"});
        AnimatorTransition t;
        const bool any = f.Bool("anyState", false);
        // Equal means both keys are in use or neither is. With "from" given, "anyState": false
        // passes: false against true differs.
        if (any == (f.Find("from") != nullptr))
            return f.Fail("needs either \"from\" or \"anyState\": true");
        t.from = any ? AnimatorTransition::kAnyState : StateNamed(f, "from");
        t.to = StateNamed(f, "to");
        // Left unset when absent, because an exit time of 0 is a real value and not the same as
        // having none.
        if (f.Find("exitTime")) t.exitTime = f.Float("exitTime", 1, 0, 1e6f);
        t.canTransitionToSelf = f.Bool("canTransitionToSelf", true);
        // A missing "conditions" comes back as an empty array, so a transition with only an exit
        // time skips the loop.
        const nlohmann::json& conds = f.Array("conditions", AnimatorControllerJson::kMaxConditions);
        for (size_t k = 0; k < conds.size() && f.ok(); ++k) Condition(conds[k], f.where(), k, t);
        c_.transitions.push_back(std::move(t));
    }

    // Adds one condition to t. Names are resolved against the parameters already in the
    // controller, so {"parameter": "Dir", "mode": "greater", "value": 0} becomes Dir's index,
    // Mode::Greater and threshold 0.
    void Condition(const nlohmann::json& j, const std::string& at, size_t k,
                   AnimatorTransition& t) {
        JsonFields f(j, at + ", condition " + std::to_string(k), error);
        f.Only({"parameter", "mode", "value"});
        const std::string name = f.Text("parameter");
        if (!f.ok()) return;
        const int p = c_.ParameterIndex(name);
        if (p < 0) return f.Fail("parameter '" + name + "' does not exist");
        const Type type = c_.parameters[static_cast<size_t>(p)].type;
        const std::string mode = f.Text("mode");
        if (!f.ok()) return;
        const ModeName* m = nullptr;
        for (const ModeName& k2 : kModes)
            if (mode == k2.name) m = &k2;
        if (!m) return f.Fail("\"mode\" '" + mode + "' is not a condition mode");
        // Has to compare types and not just modes, as Mode::True alone would not show whether a
        // bool or a trigger was meant.
        if (m->type != type)
            return f.Fail("mode '" + mode + "' does not test parameter '" + name + "' of type " +
                          ParameterTypeName(type));
        // Ints must bring a "value" and the other types must not, so the fallback of 0 in the last
        // line serves only bools and triggers, whose threshold is not used.
        if (type == Type::Int && !f.Find("value")) return f.Fail("no \"value\" to compare with");
        if (type != Type::Int && f.Find("value")) return f.Fail("\"value\" only goes with ints");
        t.When(p, m->mode, f.Int("value", 0));
    }

private:
    AnimatorController& c_;
    const AnimatorControllerJson::ClipLookup& clips_;
};
}  // namespace

Result<std::shared_ptr<AnimatorController>> AnimatorControllerJson::Read(
    const nlohmann::json& j, const ClipLookup& clips) {
    auto c = std::make_shared<AnimatorController>();
    // The name first: it places every error after.
    if (j.is_object())
        if (auto it = j.find("name"); it != j.end() && it->is_string())
            c->name = it->get<std::string>().substr(0, JsonFields::kMaxText);
    Reader r(*c, clips, c->name.empty() ? "controller" : "controller '" + c->name + "'");
    // If j is not an object this records the error at once; the arrays below then come back empty
    // and the loops do not run.
    JsonFields f(j, r.where, r.error);
    f.Only({"name", "parameters", "states", "defaultState", "transitions"});
    (void)f.Text("name", "");
    // The size limits are checked here, before an entry of any of the three arrays is read.
    const nlohmann::json& params = f.Array("parameters", kMaxParameters);
    const nlohmann::json& states = f.Array("states", kMaxStates);
    const nlohmann::json& transitions = f.Array("transitions", kMaxTransitions);
    for (size_t i = 0; i < params.size() && r.error.empty(); ++i) r.Parameter(params[i], i);
    for (size_t i = 0; i < states.size() && r.error.empty(); ++i) r.State(states[i], i);
    // Without this check defaultState would stay 0 and point at a state that does not exist.
    if (r.error.empty() && c->states.empty()) f.Fail("no \"states\"");
    if (r.error.empty() && f.Find("defaultState")) c->defaultState = r.StateNamed(f, "defaultState");
    for (size_t i = 0; i < transitions.size() && r.error.empty(); ++i)
        r.Transition(transitions[i], i);
    // Messages in r.error already begin with their place, as JsonFields::Fail puts it there;
    // Validate's message gets the controller's place added here.
    if (!r.error.empty()) return Failure(r.error);
    if (auto ok = c->Validate(); !ok) return Failure(r.where + ": " + ok.error());
    return c;
}

Result<std::shared_ptr<AnimatorController>> AnimatorControllerJson::Parse(
    std::string_view text, const ClipLookup& clips) {
    // The size is checked before parsing, so an oversized text costs no parse.
    if (text.size() > kMaxBytes) return Failure("controller text is larger than 16 MiB");
    // The false turns exceptions off: malformed text gives a discarded value, which the next line
    // turns into a Failure.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return Failure("controller text is not JSON");
    return Read(j, clips);
}

}  // namespace wl
