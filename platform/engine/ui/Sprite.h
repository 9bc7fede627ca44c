#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/MathTypes.h"

namespace wl {

// A picture: its size read from the PNG or JPEG header. Pixels are decoded later by a
// service, which keeps its texture in the texture slot.
class Sprite {
public:
    static constexpr const char* kResourceKind = "Sprite";
    static constexpr std::string_view kExtensions[] = {".png", ".jpg", ".jpeg"};

    std::string path;  // resource path, or the file for downloaded pictures
    std::string file;
    int width = 0;
    int height = 0;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // The picture's file when it is held in memory (a bundle's); file is empty then.
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    std::shared_ptr<void> texture;  // decoded pixels, owned by whoever decodes
    void* userData = nullptr;

    // A built-in picture ("UI/Main/Menu"), cached.
    static std::shared_ptr<Sprite> LoadResource(const std::string& path);
    // A picture file anywhere (downloads); null when it is not a PNG or JPEG.
    static std::shared_ptr<Sprite> FromFile(const std::string& fullPath);
    // A PNG or JPEG file in memory, named by name (a bundle's entry); it keeps the bytes.
    static std::shared_ptr<Sprite> FromMemory(const std::string& name,
                                              std::shared_ptr<const std::vector<uint8_t>> bytes);
    // Width and height from the first bytes of a PNG or JPEG file.
    static bool ReadSize(std::string_view bytes, int& width, int& height);

private:
    static bool ReadPngSize(std::string_view bytes, int& width, int& height);
    static bool ReadJpegSize(std::string_view bytes, int& width, int& height);
};

}  // namespace wl
