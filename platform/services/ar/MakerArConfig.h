#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/FieldCodec.h"

namespace wl {

// The session configuration handed to the device maker's AR engine. In a scene file:
//   "Config": {"planeFinding": "horizontal", "lightEstimation": true, "autoFocus": true}
// planeFinding is "disabled", "horizontal", "vertical" or "both".
struct MakerArConfig {
    enum class PlaneFinding { Disabled, Horizontal, Vertical, Both };
    PlaneFinding planeFinding = PlaneFinding::Horizontal;
    bool lightEstimation = true;
    bool autoFocus = true;

    bool FindsHorizontalPlanes() const {
        return planeFinding == PlaneFinding::Horizontal || planeFinding == PlaneFinding::Both;
    }
    static std::optional<PlaneFinding> ParsePlaneFinding(std::string_view text);
};

template <>
struct FieldCodec<MakerArConfig> {
    static void Read(MakerArConfig& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f);
};

}  // namespace wl
