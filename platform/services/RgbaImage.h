#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wl {

// A picture in memory: rows top to bottom, four bytes per pixel (red, green, blue, alpha).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    size_t stride() const { return static_cast<size_t>(width) * 4; }
    const uint8_t* at(int x, int y) const { return pixels.data() + y * stride() + x * 4; }
    uint8_t* at(int x, int y) { return pixels.data() + y * stride() + x * 4; }
};

}  // namespace wl
