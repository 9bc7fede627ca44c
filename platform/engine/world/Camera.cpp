/*
 * Converts between world points and target pixels for a perspective camera, and finds the camera
 * that draws to the screen. WorldToScreenPoint goes through the view and projection matrices,
 * while ScreenToWorldPoint undoes them with trigonometry from the same field of view, aspect and
 * pose, so a change to one side must be matched in the other. Screen points start at the
 * bottom-left, and their z is the distance along the viewing axis, not along the ray.
 */
#include "platform/engine/world/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/GlmMath.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"

namespace wl {

namespace {
// Searches depth first, an object's own components before its children; an inactive object hides
// its whole subtree. The camera's depth field plays no part.
Camera* FirstScreenCamera(const GameObject* go) {
    if (!go->activeInHierarchy()) return nullptr;
    for (auto& c : go->components())
        if (auto* cam = dynamic_cast<Camera*>(c.get());
            cam && cam->enabled() && !cam->destroyed() && cam->targetTexture.empty())
            return cam;
    for (auto& child : go->children())
        if (Camera* cam = FirstScreenCamera(child.get())) return cam;
    return nullptr;
}
}  // namespace

// Searches the scene anew on each call and returns null without a scene or a matching camera.
Camera* Camera::main() {
    Scene* scene = EngineCore::Current().scene();
    if (!scene) return nullptr;
    for (auto& root : scene->roots())
        if (Camera* cam = FirstScreenCamera(root.get())) return cam;
    return nullptr;
}

int Camera::pixelWidth() const {
    return targetTexture.empty() ? engine().screenWidth() : targetWidth;
}

int Camera::pixelHeight() const {
    return targetTexture.empty() ? engine().screenHeight() : targetHeight;
}

float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1), GlmMath::ToGlm(t->position())) *
                     glm::mat4_cast(GlmMath::ToGlm(t->rotation()));
    // The pose leaves out the object's scale. Flipping z turns forward +z into the -z that
    // glm::perspective looks along, so a point 5 ahead has eye z -5.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    glm::vec4 eye = worldToCameraMatrix() * glm::vec4(GlmMath::ToGlm(world), 1);
    glm::vec4 clip = projectionMatrix() * eye;
    float w = clip.w != 0 ? clip.w : 1e-6f;
    return {(clip.x / w * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
            (clip.y / w * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), -eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // The point at the screen position on the plane screen.z in front of the camera.
    const float tanHalf = std::tan(glm::radians(fieldOfView) / 2);
    // Maps pixels to -1..1: x 600 of 800 gives 0.5. Half the view's height at depth z is tanHalf *
    // z, about 5.77 at depth 10 with a 60 degree field of view.
    const float nx = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
    const float ny = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
    Vector3 local{nx * tanHalf * aspect() * screen.z, ny * tanHalf * screen.z, screen.z};
    const Transform* t = transform();
    return t->position() + Transform::Rotate(t->rotation(), local);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    Vector3 d = nearPoint - transform()->position();
    float len = d.Magnitude();
    // With a near plane of 0 the point coincides with the camera and has no direction to
    // normalise, so the forward axis is used.
    return {nearPoint, len > 0 ? d * (1.f / len) : transform()->forward()};
}

void Camera::Register(Registry& r) {
    r.Class<Camera>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("backgroundTexture", &Camera::backgroundTexture)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("targetWidth", &Camera::targetWidth)
        .Field("targetHeight", &Camera::targetHeight);
}

}  // namespace wl
