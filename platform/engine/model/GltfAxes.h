#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace wl {

// From glTF's right-handed frame to the engine's left-handed one by mirroring x: y stays up
// and +z stays the model's front. Mirrored triangles keep their on-screen order, which in
// glTF is counter-clockwise for front faces and in the engine clockwise, so the loader also
// turns each triangle round.
class GltfAxes {
public:
    static glm::vec3 Point(glm::vec3 p) { return {-p.x, p.y, p.z}; }
    // Quaternions as xyzw: a turn about a mirrored axis, the other way round.
    static glm::vec4 Rotation(glm::vec4 q) { return {q.x, -q.y, -q.z, q.w}; }
    // M' = S M S with S the mirror.
    static glm::mat4 Matrix(const glm::mat4& m) {
        glm::mat4 out = m;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                if ((c == 0) != (r == 0)) out[c][r] = -out[c][r];
        return out;
    }
};

}  // namespace wl
