/*
 * Reads a session configuration from a scene file's JSON object. Entries are laid over the values
 * the field already holds, so omitted keys keep theirs, and the first bad entry reports an error
 * and ends the read.
 */
#include "platform/services/ar/MakerArConfig.h"

namespace wl {

// The match is exact and case-sensitive: "Both" gives nullopt.
std::optional<MakerArConfig::PlaneFinding> MakerArConfig::ParsePlaneFinding(std::string_view t) {
    if (t == "disabled") return PlaneFinding::Disabled;
    if (t == "horizontal") return PlaneFinding::Horizontal;
    if (t == "vertical") return PlaneFinding::Vertical;
    if (t == "both") return PlaneFinding::Both;
    return std::nullopt;
}

void FieldCodec<MakerArConfig>::Read(MakerArConfig& out, const nlohmann::json& j,
                                     SceneContext& ctx, const std::string& f) {
    if (!j.is_object()) return codec::BadValue(ctx, f, "an AR configuration object", j);
    // Read into a copy, so that a bad entry leaves the field as it was.
    MakerArConfig c = out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "planeFinding") {
            // A value that is no string becomes nullopt too, so one error covers both wrong types
            // and unknown words.
            auto mode = v.is_string() ? MakerArConfig::ParsePlaneFinding(v.get<std::string>()) : std::nullopt;
            if (!mode)
                return codec::BadValue(ctx, f + ".planeFinding",
                                       "\"disabled\", \"horizontal\", \"vertical\" or \"both\"", v);
            c.planeFinding = *mode;
        } else if (key == "lightEstimation" || key == "autoFocus") {
            if (!v.is_boolean()) return codec::BadValue(ctx, f + "." + key, "a boolean", v);
            (key == "autoFocus" ? c.autoFocus : c.lightEstimation) = v.get<bool>();
        } else {
            ctx.Error("field '" + f + "': unknown AR configuration entry '" + key + "'");
            return;
        }
    }
    // Reached only when every entry was good.
    out = c;
}

}  // namespace wl
