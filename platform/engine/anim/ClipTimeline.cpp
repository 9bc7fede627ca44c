#include "platform/engine/anim/ClipTimeline.h"

#include <algorithm>
#include <cmath>

namespace wl {

float ClipTimeline::Duration(const AnimationClip& clip) {
    if (clip.length > 0) return clip.length;
    float end = 0;
    for (const AnimationCurve& c : clip.curves)
        if (!c.times.empty()) end = std::max(end, c.times.back());
    for (const AnimationEvent& e : clip.events) end = std::max(end, e.time);
    return end;
}

double ClipTimeline::Position(double t, double length, bool loop) {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(t, 0.0, length);
    double r = std::fmod(t, length);
    return r < 0 ? r + length : r;
}

void ClipTimeline::Crossed(const AnimationClip& clip, double length, bool loop, double t0,
                           double t1, std::vector<const AnimationEvent*>& out) {
    if (clip.events.empty() || t0 == t1) return;
    const bool forward = t1 > t0;
    auto inStep = [&](double at) { return forward ? (at > t0 && at <= t1) : (at >= t1 && at < t0); };
    if (!loop || length <= 0) {
        const size_t first = out.size();
        for (const AnimationEvent& e : clip.events)
            if (inStep(e.time)) out.push_back(&e);
        if (!forward) std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
        return;
    }
    // Pass k holds each event at k × length + its time; an event at the very end of one pass
    // and one at the start of the next share a moment, and both fire.
    const double lo = std::min(t0, t1), hi = std::max(t0, t1);
    const double kLo = std::floor(lo / length) - 1, kHi = std::floor(hi / length);
    const double passes = std::min(kHi - kLo, static_cast<double>(kMaxPasses));
    for (double i = 0; i <= passes; ++i) {
        // The passes nearest the step's end come last, and are the ones kept.
        const double k = forward ? kHi - passes + i : kLo + passes - i;
        const double base = k * length;
        if (forward) {
            for (const AnimationEvent& e : clip.events)
                if (inStep(base + e.time)) out.push_back(&e);
        } else {
            for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it)
                if (inStep(base + it->time)) out.push_back(&*it);
        }
    }
}

void ClipTimeline::At(const AnimationClip& clip, double length, bool loop, double t,
                      std::vector<const AnimationEvent*>& out) {
    const double at = loop ? Position(t, length, true) : t;
    for (const AnimationEvent& e : clip.events)
        if (static_cast<double>(e.time) == at) out.push_back(&e);
}

}  // namespace wl
