#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace wl {

// Depth seen from the directional light, for shadow catchers: an orthographic box along the
// light fitted around what casts and catches, drawn into a depth texture.
class GlShadowMap {
public:
    static constexpr int kSize = 1024;

    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Fits the box to the world bounds, binds the map and clears it; false when the driver
    // has no depth texture for it.
    bool Begin(const glm::vec3& lightDirection, const glm::vec3& boundsMin,
               const glm::vec3& boundsMax);
    // World to the light's clip space (drawing into the map).
    const glm::mat4& lightViewProjection() const { return lightViewProjection_; }
    // World to the map: xy texture coordinates, z depth, all 0..1.
    glm::mat4 textureMatrix() const;
    unsigned texture() const { return depth_; }

private:
    unsigned fbo_ = 0, depth_ = 0;
    glm::mat4 lightViewProjection_{1};
};

}  // namespace wl
