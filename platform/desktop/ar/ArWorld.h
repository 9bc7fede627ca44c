#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/ar/SimulatedCamera.h"
#include "platform/desktop/ar/SimulatedPlane.h"

namespace wl {

class ArProfile;

// The simulated surroundings both AR back ends track: the camera, the planes (from the profile
// and from scripts) and the feature points. Planes are found and grow on the session clock,
// which runs from the moment a session starts tracking.
class ArWorld {
public:
    explicit ArWorld(const ArProfile& profile);

    SimulatedCamera& camera() { return camera_; }
    const SimulatedCamera& camera() const { return camera_; }

    const std::vector<SimulatedPlane>& planes() const { return planes_; }
    const SimulatedPlane* FindPlane(const std::string& id) const;
    const std::vector<Vector3>& points() const { return points_; }

    // A new plane, found afterSeconds from now on the session clock (from the next session's
    // start while none runs). False for an id in use or not of the allowed form.
    bool AddPlane(SimulatedPlane plane, double afterSeconds, double now, std::string& error);
    // The plane has this size from now on and grows no further.
    bool GrowPlane(const std::string& id, Vector2 size, std::string& error);
    bool RemovePlane(const std::string& id, std::string& error);

    void StartSession(double now);
    void StopSession() { sessionStart_.reset(); }
    bool sessionRunning() const { return sessionStart_.has_value(); }
    // Seconds since the session started tracking; 0 while none runs.
    double SessionTime(double now) const;

    // A plane a session sees now, with its size of the moment.
    struct Seen {
        const SimulatedPlane* plane;
        Vector2 size;
    };
    // The planes found by now (none while no session runs), estimated ones or the others.
    std::vector<Seen> Visible(double now, bool estimated = false) const;

    // Where the ray meets the plane's surface: the distance along the ray, none when it runs
    // parallel to it or away from it.
    static std::optional<float> HitDistance(const Ray& ray, const SimulatedPlane& plane);

private:
    SimulatedCamera camera_;
    std::vector<SimulatedPlane> planes_;
    std::vector<Vector3> points_;
    std::optional<double> sessionStart_;
};

}  // namespace wl
