/*
 * Holds the simulated camera, planes and feature points, and works out which planes a session has
 * found at a given moment. The profile fills the lists once, and AddPlane, GrowPlane and
 * RemovePlane then edit the planes by their unique ids. Callers pass in the clock's `now`, which
 * is measured from the start that StartSession stored. Without that start Visible returns nothing,
 * and a later session counts the same appear times again from zero.
 */
#include "platform/desktop/ar/ArWorld.h"

#include <cmath>

#include "platform/desktop/ar/ArProfile.h"
#include "platform/engine/core/Transform.h"

namespace wl {

ArWorld::ArWorld(const ArProfile& profile) : planes_(profile.planes), points_(profile.points) {
    camera_.position = profile.camera.position;
    const Vector3 r = profile.camera.rotation;
    camera_.rotation = Transform::Euler(r.x, r.y, r.z);
    camera_.fieldOfView = profile.camera.fieldOfView;
}

const SimulatedPlane* ArWorld::FindPlane(const std::string& id) const {
    for (const SimulatedPlane& p : planes_)
        if (p.id == id) return &p;
    return nullptr;
}

bool ArWorld::AddPlane(SimulatedPlane plane, double afterSeconds, double now, std::string& error) {
    if (!ArProfile::IsPlaneId(plane.id)) {
        error = "plane id \"" + plane.id + "\" must be 1 to 64 letters, digits, '_', '-' or '.'";
        return false;
    }
    if (FindPlane(plane.id)) {
        error = "plane \"" + plane.id + "\" exists already";
        return false;
    }
    // With a session started at 10, now 12 and afterSeconds 3, appear becomes 5, so the plane is
    // found at clock time 15.
    plane.appear = SessionTime(now) + afterSeconds;
    planes_.push_back(std::move(plane));
    return true;
}

bool ArWorld::GrowPlane(const std::string& id, Vector2 size, std::string& error) {
    for (SimulatedPlane& p : planes_) {
        if (p.id != id) continue;
        p.size = p.grownSize = size;
        p.growSeconds = 0;
        return true;
    }
    error = "no plane \"" + id + "\"";
    return false;
}

bool ArWorld::RemovePlane(const std::string& id, std::string& error) {
    for (auto it = planes_.begin(); it != planes_.end(); ++it) {
        if (it->id != id) continue;
        planes_.erase(it);
        return true;
    }
    error = "no plane \"" + id + "\"";
    return false;
}

void ArWorld::StartSession(double now) {
    // A second start keeps the first origin, so resuming a paused session does not hide planes
    // already found.
    if (!sessionStart_) sessionStart_ = now;
}

double ArWorld::SessionTime(double now) const { return sessionStart_ ? now - *sessionStart_ : 0; }

// The results point into planes_, so they must not be kept across AddPlane or RemovePlane.
std::vector<ArWorld::Seen> ArWorld::Visible(double now, bool estimated) const {
    std::vector<Seen> out;
    if (!sessionStart_) return out;
    const double t = SessionTime(now);
    for (const SimulatedPlane& p : planes_)
        if (p.estimated == estimated && t >= p.appear) out.push_back({&p, p.SizeAt(t)});
    return out;
}

std::optional<float> ArWorld::HitDistance(const Ray& ray, const SimulatedPlane& plane) {
    // Every simulated plane is horizontal: its surface is y = centre.y.
    if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
    // From height 1.5 down to a plane at 0 with direction.y -0.5, d is -1.5 / -0.5 = 3; a ray
    // pointing up gives a negative d.
    const float d = (plane.center.y - ray.origin.y) / ray.direction.y;
    if (d <= 0) return std::nullopt;
    return d;
}

}  // namespace wl
