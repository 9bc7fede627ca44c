#pragma once
#include <string>
#include <vector>

#include "platform/services/RgbaImage.h"

namespace wl {

// Encodes RGBA pixels as PNG (screenshots, recorded frames, test pictures).
class PngWriter {
public:
    static bool Encode(const RgbaImage& image, std::vector<uint8_t>& out, std::string& error);
    // Written beside the path first and renamed, so a reader never sees half a file.
    static bool WriteFile(const RgbaImage& image, const std::string& path, std::string& error);
};

}  // namespace wl
