#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/core/Result.h"

namespace wl {

// A clip written by hand, as JSON:
//   {"name": "Wave", "length": 2, "loop": true,
//    "curves": [{"path": "Body/Arm", "property": "eulerAngles", "interpolation": "linear",
//                "times": [0, 1, 2], "values": [[0, 0, 0], [0, 90, 0], [0, 0, 0]]},
//               {"path": "", "property": "materialColor", "materialProperty": "_Color",
//                "times": [0], "values": [[1, 0.5, 0, 1]]}],
//    "events": [{"time": 0, "function": "Touch", "text": "Door"},
//               {"time": 1.5, "function": "Pick", "int": 2}]}
// Properties: "position", "scale", "eulerAngles" (degrees, [x, y, z]; read as a rotation),
// "rotation" ([x, y, z, w], normalised), "active" (true/false or a number), "materialFloat" (a
// number) and "materialColor" ([r, g, b, a]); the material kinds name "materialProperty".
// Interpolation is "linear" (the default) or "step". Times are seconds, ascending, one value
// each. An event takes at most one of "text", "int" and "float". Everything but "curves" and
// "events" may be left out; "length" defaults to the last key or event.
class AnimationClipJson {
public:
    static constexpr uint64_t kMaxBytes = 16u << 20;
    static constexpr size_t kMaxCurves = 4096;
    static constexpr size_t kMaxKeys = 1u << 16;   // per curve
    static constexpr size_t kMaxEvents = 4096;
    static constexpr float kMaxSeconds = 86400;

    // name names the clip when the JSON has no "name" of its own (and places errors).
    static Result<AnimationClip> Read(const nlohmann::json& j, const std::string& name = "");
    static Result<AnimationClip> Parse(std::string_view text, const std::string& name = "");
};

}  // namespace wl
