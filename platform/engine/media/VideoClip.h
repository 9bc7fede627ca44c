#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace wl {

// A video: duration, picture size and frame rate read from its MP4 container. Frames are
// decoded later by a decoder the desktop provides.
class VideoClip {
public:
    static constexpr const char* kResourceKind = "VideoClip";
    static constexpr std::string_view kExtensions[] = {".mp4", ".m4v", ".mov"};

    std::string name;
    std::string path;
    std::string file;
    double duration = 0;  // seconds
    int width = 0;
    int height = 0;
    double frameRate = 0;
    int64_t frameCount = 0;
    int audioTrackCount = 0;

    static std::shared_ptr<VideoClip> LoadResource(const std::string& path);
    // Reads only the box headers and the 'moov' box, wherever it sits in the file.
    static std::shared_ptr<VideoClip> FromFile(const std::string& fullPath);
};

}  // namespace wl
