#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/MathTypes.h"

namespace wl {

// A horizontal surface of the simulated world (a table top, the floor). The AR session finds
// it `appear` seconds after it starts tracking, at `size`; it then grows evenly to `grownSize`
// over `growSeconds`. An estimated plane is only ever met by the cross-platform layer's
// estimated-plane ray casts; no plane list reports it.
struct SimulatedPlane {
    std::string id;
    Vector3 center;
    Vector2 size{0.5f, 0.5f};  // metres along x and z
    double appear = 0;
    Vector2 grownSize{0.5f, 0.5f};
    double growSeconds = 0;
    bool estimated = false;

    // The size `sessionTime` seconds after tracking started (the first size before it appears).
    Vector2 SizeAt(double sessionTime) const;
    // The outline a session reports for a plane of that size: the rectangle with its corners
    // cut off (so the outline lies strictly inside the bounds), in the plane's (x, z), in order.
    static std::vector<Vector2> Boundary(Vector2 size);
    // Whether a point of the plane's (x, z) lies inside the outline of that size.
    static bool InsideBoundary(Vector2 size, Vector2 p);
    // The share of the shorter side cut off at each corner.
    static constexpr float kCornerCut = 0.2f;
};

}  // namespace wl
