/*
 * Finds a screen point where the main camera's ray meets a named collider before anything else.
 * The collider comes from a depth-first search of the active objects; the centre of its bounds is
 * tried first, then a grid of samples over the bounds' rectangle on screen. Physics ray casts
 * decide whether a point works, the projected rectangle only limits where to look. When no point
 * works, one more cast at the aim finds the name for the message.
 */
#include "platform/desktop/script/ColliderTapPoint.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/core/Scene.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/Collider.h"
#include "platform/engine/world/Physics.h"

namespace wl {

namespace {

Collider* Search(const GameObject& go, const std::string& name, bool byPath) {
    // An inactive object rules out its whole branch. A matching object without an enabled collider
    // does not end the search: its children are still tried.
    if (!go.activeInHierarchy()) return nullptr;
    if (byPath ? go.Path() == name : go.name == name)
        for (const auto& c : go.components())
            if (auto* collider = dynamic_cast<Collider*>(c.get());
                collider && collider->isActiveAndEnabled())
                return collider;
    for (const auto& child : go.children())
        if (Collider* found = Search(*child, name, byPath)) return found;
    return nullptr;
}

// The screen rectangle of the bounds' corners in front of the camera, clipped to the screen;
// none when no corner is in front or the rectangle misses the screen.
std::optional<Rect> PictureOf(const Camera& camera, const Bounds& b) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    bool behind = false, inFront = false;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the sides: 5, binary 101, takes max x, min y and max z.
        const Vector3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                             i & 4 ? b.max.z : b.min.z};
        const Vector3 s = camera.WorldToScreenPoint(corner);
        // A corner at or before the near plane has no usable screen position, so it only marks the
        // box as crossing that plane.
        if (s.z <= camera.nearClipPlane) {
            behind = true;
            continue;
        }
        inFront = true;
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    if (!inFront) return std::nullopt;
    const float w = static_cast<float>(camera.pixelWidth());
    const float h = static_cast<float>(camera.pixelHeight());
    // Corners behind the camera spread the picture without bound: take the whole screen.
    if (behind) x0 = 0, y0 = 0, x1 = w, y1 = h;
    // A picture from x -50 to 200 is cut to 0 to 200; one wholly past an edge ends with x0 >= x1
    // and gives none.
    x0 = std::max(x0, 0.f), y0 = std::max(y0, 0.f);
    x1 = std::min(x1, w), y1 = std::min(y1, h);
    if (x0 >= x1 || y0 >= y1) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool OnScreen(const Camera& camera, Vector3 s) {
    return s.z > camera.nearClipPlane && s.x >= 0 && s.y >= 0 &&
           s.x < static_cast<float>(camera.pixelWidth()) &&
           s.y < static_cast<float>(camera.pixelHeight());
}

}  // namespace

Collider* ColliderTapPoint::FindCollider(const Scene& scene, const std::string& name) {
    // A slash switches to comparing whole paths, so an object whose own name contains one is not
    // found by that name alone.
    const bool byPath = name.find('/') != std::string::npos;
    for (const auto& root : scene.roots())
        if (Collider* c = Search(*root, name, byPath)) return c;
    return nullptr;
}

Result<Vector2> ColliderTapPoint::Find(const Scene& scene, const std::string& name) {
    Collider* collider = FindCollider(scene, name);
    const std::string quoted = "\"" + name + "\"";
    if (!collider) return Failure("no active collider " + quoted);
    const Camera* camera = Camera::main();
    if (!camera) return Failure("no main camera to see " + quoted);
    const auto bounds = collider->bounds();
    if (!bounds) return Failure(quoted + " has no shape");
    auto seesIt = [&](Vector2 p, RaycastHit& hit) {
        // The hit must be this very collider; another one on the same object does not count.
        return Physics::RaycastScreenPoint(p, hit) && hit.collider.Get() == collider;
    };
    RaycastHit hit;
    const Vector3 centre = camera->WorldToScreenPoint(bounds->center());
    Vector2 aim{centre.x, centre.y};
    if (OnScreen(*camera, centre) && seesIt(aim, hit)) return aim;
    const auto picture = PictureOf(*camera, *bounds);
    if (!picture) return Failure(quoted + " is behind the main camera or off the screen");
    // The projection of a centre behind the near plane means nothing, so the middle of the picture
    // is the aim. A centre merely off the screen stays the aim and draws the choice to the nearest
    // edge.
    if (centre.z <= camera->nearClipPlane)
        aim = picture->Centre();
    std::optional<Vector2> best;
    float bestDistance = INFINITY;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            // Samples sit at the middle of the cells: a picture 90 wide starting at 0 is tried at
            // 5, 15 and so on up to 85.
            const Vector2 p{picture->x + picture->width * (float(i) + 0.5f) / kGrid,
                            picture->y + picture->height * (float(j) + 0.5f) / kGrid};
            const float d = (p - aim).Magnitude();
            // The distance is compared first, so rays are cast only for points that would improve
            // the result; on a tie the earlier one stays.
            if (d < bestDistance && seesIt(p, hit)) best = p, bestDistance = d;
        }
    if (best) return *best;
    // The grid has overwritten hit, so the ray is cast again at the aim to name what is there.
    if (Physics::RaycastScreenPoint(aim, hit) && hit.gameObject())
        return Failure(quoted + " is hidden behind \"" + hit.gameObject()->name + "\"");
    return Failure(quoted + " is not seen by the main camera");
}

}  // namespace wl
