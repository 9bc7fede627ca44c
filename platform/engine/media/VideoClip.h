#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // The whole file when it is held in memory (a bundle's video); file is empty then.
    std::shared_ptr<const std::vector<uint8_t>> bytes;

    static std::shared_ptr<VideoClip> LoadResource(const std::string& path);
    // Reads only the box headers and the 'moov' box, wherever it sits in the file.
    static std::shared_ptr<VideoClip> FromFile(const std::string& fullPath);
    // An MP4 file in memory, named by name (a bundle's entry); it keeps the bytes.
    static std::shared_ptr<VideoClip> FromMemory(const std::string& name,
                                                 std::shared_ptr<const std::vector<uint8_t>> bytes);
};

}  // namespace wl
