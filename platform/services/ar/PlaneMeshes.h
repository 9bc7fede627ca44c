#pragma once
#include <vector>

#include "platform/engine/core/MathTypes.h"

namespace wl {

class Mesh;

// The meshes a plane is drawn with, from its convex outline (points in order, all in the plane
// whose normal is `up`). Fewer than three points give empty meshes.
class PlaneMeshes {
public:
    // The area inside the outline: a fan around its centroid.
    static void Fill(const std::vector<Vector3>& outline, Vector3 up, Mesh& out);
    // A band `width` wide along the inside of the outline (never past the centroid), lifted a
    // millimetre along up so that it draws over the fill.
    static void Outline(const std::vector<Vector3>& outline, Vector3 up, float width, Mesh& out);
};

}  // namespace wl
