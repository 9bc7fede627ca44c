#include "platform/engine/anim/CurveSampler.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace wl {

namespace {
constexpr float kNlerpAbove = 0.95f;  // cos of half the turn between the keys
}  // namespace

glm::vec4 CurveSampler::Slerp(glm::vec4 a, glm::vec4 b, float t) {
    float d = glm::dot(a, b);
    if (d < 0) {
        b = -b;
        d = -d;
    }
    // Keys less than about 36 degrees apart (as sampled clips have them) blend linearly and
    // normalise: within 0.1 degree of the even turn, at a fraction of the cost.
    if (d > kNlerpAbove) {
        const glm::vec4 r = a + (b - a) * t;
        const float len = glm::length(r);
        return len > 0 ? r / len : a;
    }
    const float theta = std::acos(std::min(d, 1.f));
    const float s = std::sin(theta);
    return a * (std::sin((1 - t) * theta) / s) + b * (std::sin(t * theta) / s);
}

glm::vec4 CurveSampler::Sample(const AnimationCurve& c, float t) {
    const size_t n = std::min(c.times.size(), c.values.size());
    if (n == 0) return {};
    if (n == 1 || t <= c.times[0]) return c.values[0];
    if (t >= c.times[n - 1]) return c.values[n - 1];
    // The last key at or before t, and the one after it.
    const auto end = c.times.begin() + static_cast<std::ptrdiff_t>(n);
    const size_t hi = static_cast<size_t>(std::upper_bound(c.times.begin(), end, t) - c.times.begin());
    const size_t lo = hi - 1;
    if (c.interpolation == AnimationCurve::Interpolation::Step ||
        c.property == AnimationCurve::Property::Active)
        return c.values[lo];
    const float span = c.times[hi] - c.times[lo];
    const float u = span > 0 ? (t - c.times[lo]) / span : 1.f;
    if (c.property == AnimationCurve::Property::Rotation) return Slerp(c.values[lo], c.values[hi], u);
    return c.values[lo] + (c.values[hi] - c.values[lo]) * u;
}

}  // namespace wl
