/*
 * Fills an RGB buffer from the screen and hands it to the JPEG encoder. ReadScreen fetches the
 * whole screen into a reused buffer, and ReadPixels clips and copies the wanted rectangle.
 * EncodeToJPG then passes on whatever has been copied so far.
 */
#include "platform/services/RgbTexture.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/runtime/Engine.h"
#include "platform/services/Services.h"

namespace wl {

RgbTexture::RgbTexture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(size_t(width_) * size_t(height_) * 3, 0) {}

void RgbTexture::ReadPixels(const uint8_t* screen, int screenWidth, int screenHeight, int x,
                            int y, int w, int h, int destX, int destY) {
    // Clip the source rectangle to the screen, then the destination to this picture.
    int x0 = std::max({x, 0, x + (0 - destX)}), y0 = std::max({y, 0, y + (0 - destY)});
    // With x = -10, w = 100, destX = 0 and both pictures 50 wide, x0 = 0 and x1 = min(90, 50, 40)
    // = 40: 40 columns land from column 10 on.
    int x1 = std::min({x + w, screenWidth, x + (width_ - destX)});
    int y1 = std::min({y + h, screenHeight, y + (height_ - destY)});
    if (!screen || x1 <= x0 || y1 <= y0) return;
    const size_t bytes = size_t(x1 - x0) * 3;
    for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* from = screen + (size_t(sy) * screenWidth + x0) * 3;
        uint8_t* to = pixels_.data() + (size_t(sy - y + destY) * width_ + (x0 - x + destX)) * 3;
        std::memcpy(to, from, bytes);
    }
}

bool RgbTexture::ReadScreen(int x, int y, int w, int h, int destX, int destY) {
    PlatformHooks* platform = Engine::Instance().platform();
    int sw = 0, sh = 0;
    if (!platform || !platform->ReadScreenPixels(screen_, sw, sh)) return false;
    ReadPixels(screen_.data(), sw, sh, x, y, w, h, destX, destY);
    // True means the screen was read, even if clipping left nothing to copy.
    return true;
}

std::vector<uint8_t> RgbTexture::EncodeToJPG(int quality) const {
    if (!Services::jpeg || pixels_.empty()) return {};
    return Services::jpeg->EncodeRgb(pixels_.data(), width_, height_, quality, true);
}

}  // namespace wl
