#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/ui/UiDrawList.h"

namespace wl {

class GlTextureCache;
class ShaderProgram;

// Executes the interface draw list: its vertices and indices go up in one upload per frame,
// and neighbouring commands with the same texture, clip and blending are drawn as one call.
// Commands whose vertices are solid over an opaque picture (or none) are drawn without
// blending, which a software rasteriser does far faster. A command whose picture is missing
// draws nothing (no white box). Upright quads (images, glyphs) snap to whole pixels, origin and
// size rounded down as the software renderer placed them, so edges stay sharp and pictures
// look as they did.
class GlUiPass {
public:
    GlUiPass();
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // Into the bound framebuffer, which has the list's screen size.
    void Draw(const UiDrawList& list, GlTextureCache& textures, const ShaderProgram& program);
    int drawCalls() const { return drawCalls_; }

    // The list's vertices with every quad element snapped to whole pixels.
    static void Snapped(const UiDrawList& list, std::vector<UiDrawList::Vertex>& out);

private:
    std::vector<UiDrawList::Vertex> vertices_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t vertexCapacity_ = 0, indexCapacity_ = 0;
    int drawCalls_ = 0;
};

}  // namespace wl
