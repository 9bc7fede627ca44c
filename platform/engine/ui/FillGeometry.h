#pragma once
#include <vector>

#include "platform/engine/ui/Image.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

// Triangles covering the filled part of an image: a bar from one side, or a pie wedge swept
// from an edge or corner. Positions are in the rectangle's space (y up), texture coordinates
// run 0..1 across uv with v up as well.
class FillGeometry {
public:
    struct Vertex {
        float x, y, u, v;
    };

    static std::vector<Vertex> Quad(const Rect& rect, const Rect& uv);
    static std::vector<Vertex> Filled(const Rect& rect, const Rect& uv, Image::FillMethod method,
                                      int origin, float amount, bool clockwise);

private:
    static std::vector<Vertex> Radial(const Rect& rect, const Rect& uv, Vector2 centre,
                                      float startDegrees, float sweepDegrees, bool clockwise);
    static Vertex At(const Rect& rect, const Rect& uv, Vector2 p);
};

}  // namespace wl
