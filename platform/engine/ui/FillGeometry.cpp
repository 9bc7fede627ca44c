/*
 * Builds the triangle list for a partly filled image. Filled clamps the amount and picks the
 * shape: a bar is a shortened rectangle whose texture area is cut by the same share, passed to
 * Quad, while a pie becomes a centre, a start angle and a sweep for Radial. Radial fans triangles
 * from that centre along the rectangle's border, with Exit finding where the wedge's two edges
 * meet it. At derives texture coordinates from position, so a growing fill uncovers the picture
 * instead of stretching it.
 */
#include "platform/engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wl {

namespace {
constexpr float kPi = 3.14159265358979f;

// Where a ray from c (inside or on the rectangle) leaves it.
Vector2 Exit(const Rect& r, Vector2 c, float degrees) {
    float dx = std::cos(degrees * kPi / 180), dy = std::sin(degrees * kPi / 180);
    constexpr float kNever = std::numeric_limits<float>::infinity();
    // Distance to the vertical side the ray faces. A near-zero component counts as never arriving:
    // in float the cosine of 90 degrees is not exactly 0, and from a corner that tiny rest could
    // give distance 0 and hold the ray at its start.
    float tx = dx > 1e-6f ? (r.x + r.width - c.x) / dx : dx < -1e-6f ? (r.x - c.x) / dx : kNever;
    float ty = dy > 1e-6f ? (r.y + r.height - c.y) / dy : dy < -1e-6f ? (r.y - c.y) / dy : kNever;
    // The nearer side is where the ray leaves; the clamp below removes rounding past the border.
    float t = std::min(tx, ty);
    return {std::clamp(c.x + dx * t, r.x, r.x + r.width),
            std::clamp(c.y + dy * t, r.y, r.y + r.height)};
}
}  // namespace

FillGeometry::Vertex FillGeometry::At(const Rect& rect, const Rect& uv, Vector2 p) {
    float fx = rect.width > 0 ? (p.x - rect.x) / rect.width : 0;
    float fy = rect.height > 0 ? (p.y - rect.y) / rect.height : 0;
    return {p.x, p.y, uv.x + fx * uv.width, uv.y + fy * uv.height};
}

std::vector<FillGeometry::Vertex> FillGeometry::Quad(const Rect& r, const Rect& uv) {
    Vertex a = At(r, uv, {r.x, r.y}), b = At(r, uv, {r.x + r.width, r.y});
    Vertex c = At(r, uv, {r.x + r.width, r.y + r.height}), d = At(r, uv, {r.x, r.y + r.height});
    return {a, b, c, a, c, d};
}

std::vector<FillGeometry::Vertex> FillGeometry::Filled(const Rect& r, const Rect& uv,
                                                       Image::FillMethod method, int origin,
                                                       float amount, bool clockwise) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return {};
    using M = Image::FillMethod;
    switch (method) {
        case M::Horizontal: {
            Rect part = r;
            part.width = r.width * amount;
            if (origin == Image::Right) part.x = r.x + r.width - part.width;
            // With width 200, amount 0.25 and origin Right, the bar is 50 wide at offset 150, and
            // its texture starts three quarters across and spans one quarter.
            Rect partUv{uv.x + (part.x - r.x) / r.width * uv.width, uv.y, uv.width * amount,
                        uv.height};
            return Quad(part, partUv);
        }
        case M::Vertical: {
            Rect part = r;
            part.height = r.height * amount;
            if (origin == Image::Top) part.y = r.y + r.height - part.height;
            Rect partUv{uv.x, uv.y + (part.y - r.y) / r.height * uv.height, uv.width,
                        uv.height * amount};
            return Quad(part, partUv);
        }
        case M::Radial90: {
            // Corners as scene files number them: 0 bottom-left, 1 top-left, 2 top-right,
            // 3 bottom-right.
            const Vector2 corners[] = {{r.x, r.y}, {r.x, r.y + r.height},
                                       {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
            const float inward[] = {45, -45, -135, 135};
            int o = std::clamp(origin, 0, 3);
            // Angles grow anticlockwise from the right, so a clockwise sweep starts at the higher
            // edge: bottom-left gives 45 + 45 = 90, straight up, and reaches 0 at amount 1.
            float start = clockwise ? inward[o] + 45 : inward[o] - 45;
            return Radial(r, uv, corners[o], start, 90 * amount, clockwise);
        }
        case M::Radial180: {
            // Edges: 0 bottom, 1 left, 2 top, 3 right.
            const Vector2 mids[] = {{r.x + r.width / 2, r.y}, {r.x, r.y + r.height / 2},
                                    {r.x + r.width / 2, r.y + r.height},
                                    {r.x + r.width, r.y + r.height / 2}};
            const float inward[] = {90, 0, -90, 180};
            int o = std::clamp(origin, 0, 3);
            // The half turn spans 90 degrees to either side of inward: from the bottom, clockwise
            // runs from 180 through 90 to 0.
            float start = clockwise ? inward[o] + 90 : inward[o] - 90;
            return Radial(r, uv, mids[o], start, 180 * amount, clockwise);
        }
        case M::Radial360: {
            // Start directions: 0 bottom, 1 right, 2 top, 3 left.
            const float starts[] = {-90, 0, 90, 180};
            Vector2 centre = r.Centre();
            return Radial(r, uv, centre, starts[std::clamp(origin, 0, 3)], 360 * amount, clockwise);
        }
    }
    return {};
}

std::vector<FillGeometry::Vertex> FillGeometry::Radial(const Rect& r, const Rect& uv,
                                                       Vector2 centre, float start, float sweep,
                                                       bool clockwise) {
    const float dir = clockwise ? -1.f : 1.f;
    // Boundary points: the wedge's two edges and every corner between them, in sweep order.
    std::vector<std::pair<float, Vector2>> edge;
    edge.push_back({0.f, Exit(r, centre, start)});
    const Vector2 corners[] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height},
                               {r.x, r.y + r.height}};
    for (Vector2 c : corners) {
        Vector2 d = c - centre;
        // The centre of a quarter wedge is itself a corner, and no direction leads from it to
        // itself.
        if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * 180 / kPi;
        // Degrees swept before reaching this corner, from 0 up to 360; adding 720 keeps the
        // argument of fmod positive. Clockwise from 90, a corner at -135 gives 225 + 720 = 945,
        // which leaves 225.
        float s = std::fmod(dir * (a - start) + 720.f, 360.f);
        // Corners on the wedge's own edges are skipped, since Exit already supplies those points
        // and a repeat would add an empty triangle.
        if (s > 1e-3f && s < sweep - 1e-3f) edge.push_back({s, c});
    }
    edge.push_back({sweep, Exit(r, centre, start + dir * sweep)});
    std::sort(edge.begin(), edge.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vertex> out;
    // Each neighbouring pair makes one triangle. A square filled a quarter clockwise from the top
    // has points at 0, 45 and 90 degrees, so two triangles.
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        out.push_back(At(r, uv, centre));
        out.push_back(At(r, uv, edge[i].second));
        out.push_back(At(r, uv, edge[i + 1].second));
    }
    return out;
}

}  // namespace wl
