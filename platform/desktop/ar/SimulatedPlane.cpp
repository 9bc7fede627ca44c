#include "platform/desktop/ar/SimulatedPlane.h"

#include <algorithm>
#include <cmath>

namespace wl {

Vector2 SimulatedPlane::SizeAt(double sessionTime) const {
    if (growSeconds <= 0) return sessionTime >= appear ? grownSize : size;
    const double t = std::clamp((sessionTime - appear) / growSeconds, 0.0, 1.0);
    return {static_cast<float>(size.x + (grownSize.x - size.x) * t),
            static_cast<float>(size.y + (grownSize.y - size.y) * t)};
}

std::vector<Vector2> SimulatedPlane::Boundary(Vector2 s) {
    const float hx = s.x / 2, hz = s.y / 2, c = kCornerCut * std::min(s.x, s.y);
    // Clockwise seen from above (+y), starting on the far edge.
    return {{-hx + c, hz}, {hx - c, hz}, {hx, hz - c}, {hx, -hz + c},
            {hx - c, -hz}, {-hx + c, -hz}, {-hx, -hz + c}, {-hx, hz - c}};
}

bool SimulatedPlane::InsideBoundary(Vector2 s, Vector2 p) {
    const float ax = std::fabs(p.x), az = std::fabs(p.y);
    const float hx = s.x / 2, hz = s.y / 2, c = kCornerCut * std::min(s.x, s.y);
    // Inside the rectangle and on the inner side of the corner's cut (|x| + |z| below the
    // line through the cut's two ends).
    return ax <= hx && az <= hz && ax + az <= hx + hz - c;
}

}  // namespace wl
