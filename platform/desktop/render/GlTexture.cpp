/*
 * Owns one GL texture name and passes it on by move. Upload creates the texture when needed,
 * chooses between updating and reallocating its storage, and works out whether it is opaque. A
 * name of 0 means there is no texture yet, which the destructor, the bool conversion and Upload
 * test for.
 */
#include "platform/desktop/render/GlTexture.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace wl {

GlTexture::~GlTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

// Members start at their defaults, so the assignment finds no old texture to delete.
GlTexture::GlTexture(GlTexture&& other) noexcept { *this = std::move(other); }

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteTextures(1, &id_);
        // The source is left with name 0, so its destructor won't delete the texture that moved
        // here.
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
        format_ = other.format_;
        opaque_ = other.opaque_;
    }
    return *this;
}

void GlTexture::SetSampling(bool linear) {
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Upload(const uint8_t* pixels, int width, int height, Format format, bool linear) {
    const bool coverage = format == Format::Coverage;
    const GLenum layout = coverage ? GL_RED : GL_RGBA;
    // Taken before a name is generated and before the new size is stored, so a first upload always
    // allocates. An in-place update keeps the existing filter and ignores linear.
    const bool sameShape = id_ && width == width_ && height == height_ && format == format_;
    if (!id_) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Coverage rows are one byte a texel: a width of 5 is read as 5 bytes, not padded to 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (sameShape) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, layout, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, width, height, 0, layout,
                     GL_UNSIGNED_BYTE, pixels);
        SetSampling(linear);
    }
    width_ = width;
    height_ = height;
    format_ = format;
    opaque_ = !coverage;
    if (!coverage && pixels) {
        const std::size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
        // Stops at the first alpha below 255. Coverage textures skip the scan and count as
        // see-through.
        for (std::size_t i = 0; i < n && opaque_; ++i) opaque_ = pixels[4 * i + 3] == 255;
    }
}

}  // namespace wl
