#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/desktop/ar/ArOutcomes.h"
#include "platform/desktop/ar/CameraSource.h"
#include "platform/desktop/ar/SimulatedPlane.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

// The "ar" block of a device profile: the AR world and what the back ends answer.
//   "ar": {
//     "camera": {"position": [x, y, z], "rotation": [pitch, yaw, roll], "fieldOfView": 60,
//                "picture": FILE | "video": FILE | "device": "/dev/video0"},
//     "planes": [{"id": "table", "center": [x, y, z], "size": [sx, sz], "appear": 1.5,
//                 "grow": {"size": [sx, sz], "seconds": 3}, "estimated": false}],
//     "points": [[x, y, z], ...],
//     "availability": "supported", ... every key of ArOutcomes, an answer or a list of them
//   }
// Metres and degrees in the engine's world frame (x right, y up, z forward); the camera's
// rotation is Euler angles as transforms take them. Relative file names start at the profile's
// folder.
class ArProfile {
public:
    struct Camera {
        Vector3 position;
        Vector3 rotation{35, 0, 0};
        float fieldOfView = 60;  // vertical
        CameraSource source;
    };

    Camera camera;
    std::vector<SimulatedPlane> planes;
    std::vector<Vector3> points;
    ArOutcomes outcomes;

    // A missing block (null) gives the defaults. Throws std::runtime_error naming origin and
    // the entry that does not fit.
    static ArProfile FromJson(const nlohmann::json& block, const std::string& origin);

    // Distances, sizes and times a profile or script may give; beyond them the simulation
    // would only lose precision.
    static constexpr float kMaxMetres = 1000;
    static constexpr double kMaxSeconds = 3600;
    // Plane ids: 1 to 64 of A-Z a-z 0-9 _ - .
    static bool IsPlaneId(const std::string& id);
};

}  // namespace wl
