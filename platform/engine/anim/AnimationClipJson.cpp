/*
 * Turns JSON into an AnimationClip, checking it on the way. Parse limits the size and builds the
 * JSON tree, Read takes the clip's own fields, and ReadCurve and ReadEvent fill one entry each.
 * They share one error string, which ends the loops as soon as it is set, so a failed read returns
 * a message and no partial clip. Messages carry the clip's name and the index of the curve or
 * event.
 */
#include "platform/engine/anim/AnimationClipJson.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/anim/JsonFields.h"
#include "platform/engine/core/Transform.h"

namespace wl {

namespace {
using P = AnimationCurve::Property;

// Two names may lead to the same property: "eulerAngles" and "rotation" both give Rotation, and
// only the arity, 3 or 4, tells ReadValue which form it is reading.
struct PropertyName {
    const char* name;
    P property;
    size_t arity;  // numbers per value
};
constexpr PropertyName kProperties[] = {
    {"position", P::Position, 3},     {"scale", P::Scale, 3},
    {"eulerAngles", P::Rotation, 3},  {"rotation", P::Rotation, 4},
    {"active", P::Active, 1},         {"materialFloat", P::MaterialFloat, 1},
    {"materialColor", P::MaterialColor, 4},
};

// One key's value; false when it has not the shape the property takes.
bool ReadValue(const nlohmann::json& j, const PropertyName& p, glm::vec4& out) {
    // Components the property does not use stay 0, such as w of a position.
    out = {};
    if (p.arity == 1) {
        // Only "active" takes true or false; a number for it goes through the same read as a
        // material float.
        if (p.property == P::Active && j.is_boolean()) {
            out.x = j.get<bool>() ? 1.f : 0.f;
            return true;
        }
        return JsonFields::ToFloat(j, out.x);
    }
    // The count must match exactly, so a colour without alpha is refused rather than filled up.
    if (!j.is_array() || j.size() != p.arity) return false;
    for (size_t i = 0; i < p.arity; ++i)
        if (!JsonFields::ToFloat(j[i], out[static_cast<glm::length_t>(i)])) return false;
    if (p.property != P::Rotation) return true;
    // Angles become a quaternion here, so a curve holds a single form of rotation whichever way it
    // was written.
    if (p.arity == 3) {
        const Quaternion q = Transform::Euler(out.x, out.y, out.z);
        out = {q.x, q.y, q.z, q.w};
        return true;
    }
    const float len = std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z + out.w * out.w);
    // A quaternion of almost no length has no direction to normalise. The negated test also
    // refuses a NaN length. For example, [0, 0, 0, 2] has length 2 and becomes [0, 0, 0, 1].
    if (!(len > 1e-6f) || !std::isfinite(len)) return false;
    out /= len;
    return true;
}

// Fills c from one JSON object. On failure the error is set and c may be half filled, which does
// no harm because Read then drops the whole clip.
void ReadCurve(const nlohmann::json& j, const std::string& where, std::string& error,
               AnimationCurve& c) {
    JsonFields f(j, where, error);
    f.Only({"path", "property", "materialProperty", "interpolation", "times", "values"});
    c.path = f.Text("path", "");
    const std::string prop = f.Text("property");
    const PropertyName* p = nullptr;
    for (const PropertyName& k : kProperties)
        if (prop == k.name) p = &k;
    if (!p) {
        // An error found earlier, such as a bad key, is kept instead of being covered by this one.
        if (f.ok()) f.Fail("\"property\" '" + prop + "' is not one of position, rotation, "
                           "eulerAngles, scale, active, materialFloat, materialColor");
        return;
    }
    c.property = p->property;
    const bool material = p->property == P::MaterialFloat || p->property == P::MaterialColor;
    c.materialProperty = material ? f.Text("materialProperty") : "";
    if (!material && f.Find("materialProperty"))
        f.Fail("\"materialProperty\" belongs to material curves only");
    const std::string interp = f.Text("interpolation", "linear");
    if (interp == "step") c.interpolation = AnimationCurve::Interpolation::Step;
    else if (interp != "linear") f.Fail("\"interpolation\" is not \"linear\" or \"step\"");
    const nlohmann::json& times = f.Array("times", AnimationClipJson::kMaxKeys);
    const nlohmann::json& values = f.Array("values", AnimationClipJson::kMaxKeys);
    // The arrays are used only after all the fields have been read without error.
    if (!f.ok()) return;
    if (times.empty()) return f.Fail("no keys in \"times\"");
    if (times.size() != values.size())
        return f.Fail(std::to_string(times.size()) + " times but " +
                      std::to_string(values.size()) + " values");
    c.times.resize(times.size());
    c.values.resize(values.size());
    for (size_t i = 0; i < times.size(); ++i) {
        float t = 0;
        if (!JsonFields::ToFloat(times[i], t) || t < 0 || t > AnimationClipJson::kMaxSeconds)
            return f.Fail("time " + std::to_string(i) + " is not a number of seconds from 0");
        // Equal neighbours pass, so times of [0, 1, 1, 2] are accepted while [0, 2, 1] fails at
        // index 2.
        if (i > 0 && t < c.times[i - 1])
            return f.Fail("time " + std::to_string(i) + " comes before the one ahead of it");
        c.times[i] = t;
        if (!ReadValue(values[i], *p, c.values[i]))
            return f.Fail("value " + std::to_string(i) + " is not what \"" + prop + "\" takes");
    }
}

void ReadEvent(const nlohmann::json& j, const std::string& where, std::string& error,
               AnimationEvent& e) {
    JsonFields f(j, where, error);
    f.Only({"time", "function", "text", "int", "float"});
    // The read below has 0 as its fallback, so a missing time has to be caught separately or the
    // event would land at the start.
    if (!f.Find("time")) f.Fail("no \"time\"");
    e.time = f.Float("time", 0, 0, AnimationClipJson::kMaxSeconds);
    e.function = f.Text("function");
    // Counts the keys present, not their values: "int": 0 still counts as an argument. With none
    // of the three, e.arg keeps its default.
    const int given = (f.Find("text") ? 1 : 0) + (f.Find("int") ? 1 : 0) + (f.Find("float") ? 1 : 0);
    if (given > 1) return f.Fail("more than one of \"text\", \"int\" and \"float\"");
    if (f.Find("text")) e.arg = Arg::Text(f.Text("text", ""));
    else if (f.Find("int")) e.arg = Arg::Int(f.Int("int", 0));
    else if (f.Find("float")) e.arg = Arg::Float(f.Float("float", 0, -3e38f, 3e38f));
}
}  // namespace

Result<AnimationClip> AnimationClipJson::Read(const nlohmann::json& j, const std::string& name) {
    std::string error;
    JsonFields f(j, name.empty() ? std::string("clip") : "clip '" + name + "'", error);
    f.Only({"name", "length", "loop", "curves", "events"});
    AnimationClip clip;
    clip.name = f.Text("name", name);
    // From here on messages use the name from the JSON, which may differ from the one passed in.
    const std::string where = "clip '" + clip.name + "'";
    clip.length = f.Float("length", 0, 0, kMaxSeconds);
    clip.loop = f.Bool("loop", false);
    const nlohmann::json& curves = f.Array("curves", kMaxCurves);
    const nlohmann::json& events = f.Array("events", kMaxEvents);
    clip.curves.resize(curves.size());
    for (size_t i = 0; i < curves.size() && error.empty(); ++i)
        ReadCurve(curves[i], where + ", curve " + std::to_string(i), error, clip.curves[i]);
    clip.events.resize(events.size());
    for (size_t i = 0; i < events.size() && error.empty(); ++i)
        ReadEvent(events[i], where + ", event " + std::to_string(i), error, clip.events[i]);
    if (!error.empty()) return Failure(error);
    // A length of 0 means none was given, so there is nothing to compare with. With length 2 an
    // event at 2 is accepted and one at 2.5 is refused.
    for (const AnimationEvent& e : clip.events)
        if (clip.length > 0 && e.time > clip.length)
            return Failure(where + ": event '" + e.function + "' at " + nlohmann::json(e.time).dump() +
                           " s lies past the clip's length");
    // AnimationClip wants its events ascending, but the JSON may list them in any order. The
    // stable sort keeps events of equal time in the order they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

Result<AnimationClip> AnimationClipJson::Parse(std::string_view text, const std::string& name) {
    if (text.size() > kMaxBytes) return Failure("clip text is larger than 16 MiB");
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line tests.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return Failure("clip text is not JSON");
    return Read(j, name);
}

}  // namespace wl
