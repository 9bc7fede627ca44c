#pragma once
#include <memory>
#include <string>

#include "platform/desktop/ar/ArProfile.h"
#include "platform/desktop/ar/ArWorld.h"
#include "platform/desktop/ar/DesktopArLayer.h"
#include "platform/desktop/ar/DesktopCameraFeed.h"
#include "platform/desktop/ar/DesktopMakerAr.h"
#include "platform/desktop/ar/SimClock.h"
#include "platform/services/ar/ArCamera.h"

namespace wl {

class Permissions;
class RenderTextures;

// The simulated device's AR: one world, its outcomes, both back ends and the camera, as a
// profile's "ar" block describes them. It is also the tracked camera (ArCamera) of whichever
// back end runs: the camera picture shows while the layer tracks or the maker engine streams.
class ArSimulation : public ArCamera {
public:
    struct Options {
        std::string root;                    // scripts' relative camera files start here
        Permissions* permissions = nullptr;  // the maker engine's camera permission
        SimClock clock;                      // empty: the engine's frame clock
        // The profile's relative camera file starts here (empty: at root).
        std::string profileFolder;
    };

    // Throws std::runtime_error when the profile's camera picture or video cannot be read; a
    // capture device that is not there only leaves the camera blank (with a warning).
    ArSimulation(const ArProfile& profile, Options options);

    ArWorld& world() { return world_; }
    ArOutcomes& outcomes() { return outcomes_; }
    DesktopArLayer& layer() { return layer_; }
    DesktopMakerAr& maker() { return maker_; }
    DesktopCameraFeed& camera() { return feed_; }
    // The simulation's clock now.
    double now() const { return clock_.time(); }

    ArPose Pose() const override;
    float VerticalFieldOfView() const override { return world_.camera().fieldOfView; }
    std::string PictureName() const override;
    // Whether an AR session shows the camera picture now.
    bool showingCamera() const;
    // The camera picture of frame time `time`, into the screen's run-time pictures, while it
    // shows.
    void PublishCamera(RenderTextures& into, double time);

private:
    static SimClock EngineClock();
    ArOutcomes outcomes_;
    ArWorld world_;
    SimClock clock_;
    DesktopArLayer layer_;
    DesktopMakerAr maker_;
    DesktopCameraFeed feed_;
};

}  // namespace wl
