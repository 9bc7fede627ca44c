/*
 * Finds the nearest collider hit by walking the object trees from each scene root, carrying the
 * best hit and a shrinking distance limit through the recursion. The screen-point form makes a
 * ray, the form without a scene takes the current one, and both end in the overload that walks.
 */
#include "platform/engine/world/Physics.h"

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/Collider.h"

namespace wl {

namespace {
// Depth first through active objects; the first collider at the nearest distance wins.
void CastBelow(const GameObject& go, const Ray& ray, RaycastHit& best, float& far, bool& found) {
    if (!go.activeInHierarchy() || go.destroyed()) return;
    for (const auto& c : go.components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        RaycastHit hit;
        // Until something is found, a hit exactly at far still counts; afterwards only a strictly
        // nearer one does: with far at 5, a second hit at 5 loses.
        if (collider && collider->Raycast(ray, hit, far) && (!found || hit.distance < far)) {
            best = hit;
            far = hit.distance;
            found = true;
        }
    }
    for (const auto& child : go.children()) CastBelow(*child, ray, best, far, found);
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    const Scene* scene = EngineCore::Current().scene();
    return scene && Raycast(*scene, ray, hit, maxDistance);
}

bool Physics::Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance) {
    bool found = false;
    float far = maxDistance;
    RaycastHit best;
    for (const auto& root : scene.roots()) CastBelow(*root, ray, best, far, found);
    hit = found ? best : RaycastHit{};
    return found;
}

bool Physics::RaycastScreenPoint(Vector2 screenPoint, RaycastHit& hit, float maxDistance) {
    const Camera* camera = Camera::main();
    return camera && Raycast(camera->ScreenPointToRay(screenPoint), hit, maxDistance);
}

}  // namespace wl
