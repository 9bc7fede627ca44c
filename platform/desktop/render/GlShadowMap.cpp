/*
 * Renders depth from a directional light's point of view into a square texture. Begin creates the
 * texture on first use, fits an orthographic box around the given bounds and leaves the map bound
 * and cleared for casters to be drawn. The matrix it stores serves both that drawing and, through
 * textureMatrix, later lookups.
 */
#include "platform/desktop/render/GlShadowMap.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/desktop/render/GlTexture.h"

namespace wl {

GlShadowMap::~GlShadowMap() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
}

bool GlShadowMap::Begin(const glm::vec3& lightDirection, const glm::vec3& boundsMin,
                        const glm::vec3& boundsMax) {
    if (!fbo_) {
        glGenTextures(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, depth_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kSize, kSize);
        GlTexture::SetSampling(false);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
        const GLenum none = GL_NONE;
        // With no colour attachment, colour output and reads are switched off; only depth is
        // written.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    }
    const glm::vec3 centre = (boundsMin + boundsMax) * 0.5f;
    // Half the diagonal, so the bounds fit from any light direction. Bounds of size 6 x 4 x 12
    // have a diagonal of 14 and give radius 7. The minimum keeps the box from collapsing when the
    // bounds are a point.
    const float radius = std::max(glm::length(boundsMax - boundsMin) * 0.5f, 1e-3f);
    glm::vec3 dir = glm::normalize(lightDirection);
    // Any up that is not along the light.
    glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // For radius 7 the eye sits 14 back from the centre, and the depth range 7 to 21 encloses the
    // sphere exactly.
    glm::mat4 view = glm::lookAt(centre - dir * (radius * 2), centre, up);
    glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, radius, radius * 3);
    lightViewProjection_ = projection * view;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, kSize, kSize);
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    return true;
}

glm::mat4 GlShadowMap::textureMatrix() const {
    // Clip space -1..1 to 0..1 on every axis.
    glm::mat4 bias =
        glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
    // The projection is orthographic, so w stays 1 and the result needs no perspective divide.
    return bias * lightViewProjection_;
}

}  // namespace wl
