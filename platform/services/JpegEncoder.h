#pragma once
#include <cstdint>
#include <vector>

namespace wl {

// Encodes 24-bit RGB pixels as JPEG (the AR capture).
class JpegEncoder {
public:
    static constexpr int kDefaultQuality = 75;

    virtual ~JpegEncoder() = default;
    // Rows top to bottom, or from the bottom up as the screen is read; empty on failure.
    virtual std::vector<uint8_t> EncodeRgb(const uint8_t* rgb, int width, int height,
                                           int quality, bool bottomUp) const = 0;
};

}  // namespace wl
