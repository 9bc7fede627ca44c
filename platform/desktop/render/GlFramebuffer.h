#pragma once
#include <cstdint>
#include <vector>

#include "platform/services/RgbaImage.h"

namespace wl {

// A picture to draw into: a colour texture (RGBA, 8 bits a channel) with a depth buffer. The
// screen itself is one (windows show it scaled), and so is every render target.
class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // (Re)makes the buffers at this size; false when the driver refuses them.
    bool Create(int width, int height);
    void Bind() const;

    unsigned fbo() const { return fbo_; }
    unsigned texture() const { return colour_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The picture with rows top to bottom (PNG order).
    bool ReadRgba(RgbaImage& out) const;
    // Three bytes a pixel, rows from the bottom up, as glReadPixels gives them.
    bool ReadRgbBottomUp(std::vector<uint8_t>& out) const;

private:
    void Release();
    unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace wl
