/*
 * Ties one profile's world, outcomes and clock to the two simulated AR back ends, layer_ and
 * maker_, and to the camera feed. The camera picture is offered only while one of the back ends is
 * using it.
 */
#include "platform/desktop/ar/ArSimulation.h"

#include <stdexcept>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace wl {

SimClock ArSimulation::EngineClock() {
    return {[] { return Time::time(); }, [] { return Time::frameCount(); }};
}

ArSimulation::ArSimulation(const ArProfile& profile, Options options)
    : outcomes_(profile.outcomes),
      world_(profile),
      clock_(options.clock.time ? options.clock : EngineClock()),
      layer_(world_, outcomes_, clock_),
      maker_(world_, outcomes_, clock_, options.permissions),
      feed_(options.root) {
    // Works on a copy. With the folder "/profiles/a", a picture "room.png" becomes
    // "/profiles/a/room.png"; absolute paths, empty paths and devices stay as they are.
    CameraSource source = profile.camera.source;
    if (source.kind != CameraSource::Kind::Device && !options.profileFolder.empty() &&
        !source.path.empty() && source.path[0] != '/')
        source.path = options.profileFolder + "/" + source.path;
    std::string error;
    if (feed_.SetSource(source, error)) return;
    // A picture or video that cannot be used makes construction fail, while a device only gives a
    // warning and the simulation runs without an image.
    if (profile.camera.source.kind != CameraSource::Kind::Device)
        throw std::runtime_error("device profile: ar: " + error);
    Log::Warning("The camera shows nothing: {0}", error);
}

ArPose ArSimulation::Pose() const {
    return {world_.camera().position, world_.camera().rotation};
}

bool ArSimulation::showingCamera() const { return layer_.tracking() || maker_.streaming(); }

// Empty while no back end shows the camera or the feed has no picture yet.
std::string ArSimulation::PictureName() const {
    return showingCamera() && feed_.HasPicture() ? DesktopCameraFeed::kPictureName : "";
}

void ArSimulation::PublishCamera(RenderTextures& into, double time) {
    if (showingCamera()) feed_.Publish(into, time);
}

}  // namespace wl
