#pragma once
#include <cstdint>
#include <vector>

#include "platform/services/JpegEncoder.h"

namespace wl {

// A 24-bit RGB picture with rows from the bottom up, as the screen is read: the AR scan's
// capture buffer. Made black; what is never written stays black.
class RgbTexture {
public:
    RgbTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Copies the rectangle (x, y, w, h) of a screen picture (screen pixels, origin at the
    // bottom left) to (destX, destY) here; what falls outside either picture is left out.
    void ReadPixels(const uint8_t* screen, int screenWidth, int screenHeight, int x, int y, int w,
                    int h, int destX, int destY);
    // The same from the screen as it is drawn now, through the engine's platform; false where
    // the platform draws nothing.
    bool ReadScreen(int x, int y, int w, int h, int destX, int destY);
    // JPEG through the installed encoder; empty when there is none or it fails.
    std::vector<uint8_t> EncodeToJPG(int quality = JpegEncoder::kDefaultQuality) const;

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::vector<uint8_t> screen_;  // the last screen read, kept for the next
};

}  // namespace wl
