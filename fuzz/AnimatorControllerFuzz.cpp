// Animator controllers and hand-written clips from arbitrary JSON text: the controller reader
// (with its clips written in place, and named ones found by a lookup), then the clip reader on
// the same text. A controller that reads must also pass its own validation and play a few steps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/anim/AnimationClipJson.h"
#include "platform/engine/anim/AnimatorControllerJson.h"
#include "platform/engine/anim/ClipTimeline.h"
#include "platform/engine/anim/CurveSampler.h"
#include "platform/engine/anim/TransitionRules.h"
#include "platform/engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        wl::Log::SetStdout(false);
        return true;
    }();
    (void)once;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const auto named = std::make_shared<const wl::AnimationClip>(wl::AnimationClip{
        "Named", 1, true, {}, {{0.5f, "Ping", {}}}});
    auto lookup = [](const std::string& n) {
        return n == "Named" ? named : std::shared_ptr<const wl::AnimationClip>();
    };
    auto c = wl::AnimatorControllerJson::Parse(text, lookup);
    if (c) {
        const wl::AnimatorController& ctl = *c.value();
        if (!ctl.Validate()) __builtin_trap();  // the reader let through what cannot play
        std::vector<int> values;
        for (const auto& p : ctl.parameters) values.push_back(p.defaultValue);
        int state = ctl.defaultState;
        for (int step = 0; step < 8; ++step) {
            const double n0 = step * 0.3, n1 = n0 + 0.3;
            const int t = wl::TransitionRules::Choose(ctl, state, values, n0, n1, ctl.StateLoops(state));
            if (t >= 0) state = ctl.transitions[static_cast<size_t>(t)].to;
        }
    } else {
        (void)c.error().size();
    }
    auto clip = wl::AnimationClipJson::Parse(text, "Fuzz");
    if (clip) {
        const float length = wl::ClipTimeline::Duration(clip.value());
        std::vector<const wl::AnimationEvent*> crossed;
        wl::ClipTimeline::Crossed(clip.value(), length, clip->loop, 0, 2.5 * length + 0.1, crossed);
        for (const auto& curve : clip->curves) (void)wl::CurveSampler::Sample(curve, length * 0.37f);
    }
    return 0;
}
