#pragma once
#include <glm/mat4x4.hpp>

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/world/Ray.h"

namespace wl {

// Looks at the world from its object's pose with a perspective projection and draws what it
// sees into the screen or a named render target. Screen points are pixels of its target with
// the origin at the bottom-left; a screen point's z is the distance in front of the camera
// along its forward axis.
class Camera : public Component {
    WL_COMPONENT(Camera, Component)
public:
    enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // cameras draw in rising depth
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
    // A named texture drawn behind everything (the AR camera picture); empty: none.
    std::string backgroundTexture;
    // A render target by name, which raw images show; empty: the screen.
    std::string targetTexture;
    int targetWidth = 256;
    int targetHeight = 256;

    // The main camera: the first enabled camera on an active object, in hierarchy order, that
    // draws to the screen; null when there is none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to GL eye space (z flipped: the camera looks down −z) and GL's perspective.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
    glm::mat4 projectionMatrix(float aspect) const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vector2 screen) const;

    static void Register(class Registry& r);
};

}  // namespace wl
