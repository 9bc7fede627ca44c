/*
 * Builds an offscreen picture from a colour texture and a depth-stencil renderbuffer, then draws
 * into it or copies it back to memory. Create must succeed before drawing or reading: until then
 * the framebuffer name is 0, which Bind would take as GL's default framebuffer and which both read
 * methods refuse. Release zeroes names and size together, so a nonzero name means a complete
 * framebuffer of the recorded size.
 */
#include "platform/desktop/render/GlFramebuffer.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "platform/desktop/render/GlTexture.h"

namespace wl {

GlFramebuffer::~GlFramebuffer() { Release(); }

void GlFramebuffer::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool GlFramebuffer::Create(int width, int height) {
    Release();
    if (width <= 0 || height <= 0) return false;
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // Acts on the texture bound just above, so it must run before another one is bound. There is a
    // single mip level, which suits the plain linear filter set here.
    GlTexture::SetSampling(true);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Size is recorded only after this check; a refused framebuffer is released whole, leaving the
    // object as if never created.
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void GlFramebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

bool GlFramebuffer::ReadRgba(RgbaImage& out) const {
    if (!fbo_) return false;
    // Reads into a local image so that out stays untouched when the read fails.
    RgbaImage image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(image.stride() * static_cast<size_t>(height_));
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL's rows run from the bottom: turn them over for top-down pictures.
    std::vector<uint8_t> row(image.stride());
    // Swaps rows from both ends inward. With a height of 5, rows 0 and 4 then 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = image.at(0, y);
        uint8_t* b = image.at(0, height_ - 1 - y);
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
    out = std::move(image);
    return true;
}

bool GlFramebuffer::ReadRgbBottomUp(std::vector<uint8_t>& out) const {
    if (!fbo_) return false;
    out.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // Rows are packed without padding. At a width of 3, an RGB row takes 9 bytes, while GL's
    // default alignment of 4 would step 12 and overrun out.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, out.data());
    if (glGetError() == GL_NO_ERROR) return true;
    // ES guarantees only RGBA reads: drop alpha by hand when RGB is refused.
    std::vector<uint8_t> rgba(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // Pixel 2, for example, copies bytes 8 to 10 of rgba into bytes 6 to 8 of out.
    for (size_t i = 0, n = rgba.size() / 4; i < n; ++i) std::memcpy(&out[3 * i], &rgba[4 * i], 3);
    return true;
}

}  // namespace wl
