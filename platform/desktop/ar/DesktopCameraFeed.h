#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/desktop/ar/CameraSource.h"
#include "platform/services/RgbaImage.h"

namespace wl {

class RenderTextures;
class FfmpegClipDecoder;
class LiveCameraStream;

// What the simulated device's camera sees, as a run-time picture named kPictureName: a still
// picture, a video played in a loop on the frame clock, or the newest picture of a capture
// device. Relative file names are taken from `root`.
class DesktopCameraFeed {
public:
    static constexpr const char* kPictureName = "ARCamera";

    explicit DesktopCameraFeed(std::string root = {});
    ~DesktopCameraFeed();
    DesktopCameraFeed(const DesktopCameraFeed&) = delete;
    DesktopCameraFeed& operator=(const DesktopCameraFeed&) = delete;

    // Switches to a source; false with the reason when it cannot be read (the camera then keeps
    // what it had).
    bool SetSource(const CameraSource& source, std::string& error);
    const CameraSource& source() const { return source_; }
    bool HasPicture() const { return source_.kind != CameraSource::Kind::None; }
    // Videos: wait for the exact frame (headless runs, repeatable) or take the newest decoded.
    void set_blocking(bool blocking);

    // Puts the picture of frame time `time` under kPictureName (only when it changed).
    void Publish(RenderTextures& into, double time);

    std::string Resolve(const std::string& path) const;

private:
    std::string root_;
    CameraSource source_;
    bool blocking_ = true;
    RgbaImage picture_;
    std::unique_ptr<FfmpegClipDecoder> clip_;
    std::unique_ptr<LiveCameraStream> live_;
    uint64_t liveSerial_ = 0;
    RgbaImage liveFrame_;
    // What was last put where, so an unchanged picture is not uploaded again.
    uint64_t generation_ = 1;
    uint64_t publishedGeneration_ = 0;
    const RenderTextures* publishedInto_ = nullptr;
    double publishedFrame_ = -1;
};

}  // namespace wl
