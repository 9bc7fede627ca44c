#pragma once
#include <cstdint>

namespace wl {

// One 2D texture: RGBA pictures (sprites, video frames, material textures) or one-byte coverage
// (glyph pages, read as alpha by the shaders). Knows whether any pixel is see-through, so a
// renderer can leave blending off for opaque pictures.
class GlTexture {
public:
    enum class Format { Rgba, Coverage };

    GlTexture() = default;
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Replaces the pixels (rows top to bottom, as pictures are stored: texture v = 0 is the
    // top row). Same size and format: updated in place.
    void Upload(const uint8_t* pixels, int width, int height, Format format, bool linear = true);

    // Filtering (linear or nearest) and edge clamping for the texture bound now.
    static void SetSampling(bool linear);

    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool opaque() const { return opaque_; }
    explicit operator bool() const { return id_ != 0; }

private:
    unsigned id_ = 0;
    int width_ = 0, height_ = 0;
    Format format_ = Format::Rgba;
    bool opaque_ = true;
};

}  // namespace wl
