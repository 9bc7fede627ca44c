/*
 * Sorts a camera path into a device, a picture or a video by its spelling alone; no file or device
 * is opened here. FromPath tries the device form first and the extension last, and OfKind adds a
 * check against the kind the caller asked for. Both return nothing and fill `error` on refusal.
 */
#include "platform/desktop/ar/CameraSource.h"

#include <algorithm>
#include <cctype>

namespace wl {

namespace {

// A dot before the last slash belongs to a folder name, so "a.b/clip" has no extension, while
// "shots/Photo.JPG" gives ".jpg".
std::string LowerExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

// One to three digits must follow the prefix: "/dev/video0" and "/dev/video12" pass, "/dev/video"
// and "/dev/video1234" do not.
bool CameraSource::IsDevicePath(const std::string& path) {
    const std::string prefix = "/dev/video";
    if (path.size() <= prefix.size() || path.size() > prefix.size() + 3 ||
        path.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(path.begin() + static_cast<long>(prefix.size()), path.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::optional<CameraSource> CameraSource::FromPath(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "the camera needs a picture, a video or a /dev/videoN device";
        return std::nullopt;
    }
    if (IsDevicePath(path)) return CameraSource{Kind::Device, path};
    // This comes before the extension test, so "/dev/clip.mp4" is refused instead of being taken
    // for a video.
    if (path.compare(0, 5, "/dev/") == 0) {
        error = "camera device \"" + path + "\" is not a /dev/videoN device";
        return std::nullopt;
    }
    const std::string ext = LowerExtension(path);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return CameraSource{Kind::Picture, path};
    if (ext == ".mp4" || ext == ".m4v" || ext == ".mov") return CameraSource{Kind::Video, path};
    error = "camera source \"" + path +
            "\" is neither a picture (.png, .jpg), a video (.mp4, .mov) nor /dev/videoN";
    return std::nullopt;
}

std::optional<CameraSource> CameraSource::OfKind(const std::string& kind, const std::string& path,
                                                 std::string& error) {
    auto source = FromPath(path, error);
    // `kind` has to be spelled as KindName spells it; FromPath's own error stays in place when the
    // path was refused already.
    if (source && source->KindName() != kind) {
        error = "camera " + kind + " \"" + path + "\" is a " + source->KindName();
        return std::nullopt;
    }
    return source;
}

const char* CameraSource::KindName() const {
    switch (kind) {
        case Kind::None: return "none";
        case Kind::Picture: return "picture";
        case Kind::Video: return "video";
        case Kind::Device: return "device";
    }
    return "?";
}

}  // namespace wl
