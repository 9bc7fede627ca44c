#pragma once
#include <optional>
#include <string>

namespace wl {

// What the simulated device's camera sees: nothing, a picture file (PNG or JPEG), a video file
// (MP4, played in a loop) or a V4L2 capture device (/dev/videoN).
struct CameraSource {
    enum class Kind { None, Picture, Video, Device };
    Kind kind = Kind::None;
    std::string path;

    // The kind by the path's form: /dev/videoN is a device, .png/.jpg/.jpeg a picture,
    // .mp4/.m4v/.mov a video. Anything else is refused with the reason.
    static std::optional<CameraSource> FromPath(const std::string& path, std::string& error);
    // The same, holding the path to one kind ("picture", "video", "device").
    static std::optional<CameraSource> OfKind(const std::string& kind, const std::string& path,
                                              std::string& error);
    static bool IsDevicePath(const std::string& path);
    const char* KindName() const;
};

}  // namespace wl
