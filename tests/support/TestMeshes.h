#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/world/Mesh.h"

namespace wl::test {

// A lumpy ball of radius about 1 around the origin: rings × slices × 2 triangles, each
// vertex pushed in or out by up to `bump` (a model's surface is seldom a clean sphere).
inline std::shared_ptr<Mesh> LumpySphere(int rings, int slices, float bump, uint32_t seed = 1) {
    auto m = std::make_shared<Mesh>();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> noise(-bump, bump);
    // One bump per point of the surface: the seam's two columns and each pole's ring of
    // vertices share theirs, so the ball has no cracks.
    std::vector<float> bumps(static_cast<size_t>((rings + 1) * slices));
    for (float& b : bumps) b = noise(rng);
    auto bumpAt = [&](int r, int s) {
        if (r == 0 || r == rings) s = 0;
        return bumps[static_cast<size_t>(r * slices + s % slices)];
    };
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= slices; ++s) {
            const float theta = float(M_PI) * float(r) / float(rings);
            const float phi = 2 * float(M_PI) * float(s) / float(slices);
            glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                        std::sin(theta) * std::sin(phi));
            m->positions.push_back(n * (1 + bumpAt(r, s)));
        }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < slices; ++s) {
            const auto a = static_cast<uint32_t>(r * (slices + 1) + s);
            const auto b = a + static_cast<uint32_t>(slices) + 1;
            for (uint32_t i : {a, a + 1, b + 1, a, b + 1, b}) m->indices.push_back(i);
        }
    return m;
}

// n unrelated triangles of up to `size` across, inside a cube of side 2 around the origin.
inline std::shared_ptr<Mesh> TriangleSoup(int n, float size, uint32_t seed = 1) {
    auto m = std::make_shared<Mesh>();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> place(-1, 1), offset(-size, size);
    for (int i = 0; i < n; ++i) {
        const glm::vec3 c(place(rng), place(rng), place(rng));
        for (int k = 0; k < 3; ++k) {
            m->indices.push_back(static_cast<uint32_t>(m->positions.size()));
            m->positions.push_back(c + glm::vec3(offset(rng), offset(rng), offset(rng)));
        }
    }
    return m;
}

}  // namespace wl::test
