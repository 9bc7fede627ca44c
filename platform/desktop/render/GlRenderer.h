#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/render/GlFramebuffer.h"
#include "platform/desktop/render/GlMeshCache.h"
#include "platform/desktop/render/GlTextureCache.h"
#include "platform/desktop/render/GlUiPass.h"
#include "platform/desktop/render/GlWorldPass.h"
#include "platform/desktop/render/ShaderLibrary.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

class GlContext;
struct UiDrawList;
struct WorldDrawList;

// The one renderer of everything on screen, on OpenGL ES 3.0: a frame is the world pass
// (cameras, meshes, render targets, grading) and then the interface pass over it, drawn into
// a framebuffer of the screen's full resolution. A window shows that picture scaled; headless
// it is read back for screenshots, recordings and screen captures.
class GlRenderer {
public:
    // The context must be current; textures come from files (decoder), run-time pictures
    // (video players) and the text service's glyph pages.
    GlRenderer(GlContext& context, const ImageDecoder& decoder, const RenderTextures* pictures,
               TextShaping* text);

    // Compiles every shader in shaderDir and makes the screen's framebuffer.
    bool Open(const std::string& shaderDir, int width, int height, std::string& error);
    void set_background(Color c) { background_ = c; }

    void Draw(const WorldDrawList& world, const UiDrawList& ui) {
        DrawWorld(world);
        DrawUi(ui);
    }
    // The two halves of a frame: the world pass first clears the screen and makes the render
    // targets (whose sizes the interface's raw images then know), the interface goes over it.
    void DrawWorld(const WorldDrawList& world);
    void DrawUi(const UiDrawList& ui);
    // Shows the last drawn picture in the window (nothing headless).
    void Present();

    // The last drawn picture: rows top down (PNG order), or RGB rows bottom up.
    bool ReadRgba(RgbaImage& out) const { return screen_.ReadRgba(out); }
    bool ReadRgbBottomUp(std::vector<uint8_t>& out) const { return screen_.ReadRgbBottomUp(out); }
    bool Screenshot(const std::string& path, std::string& error) const;

    GlTextureCache& textures() { return textures_; }
    const ShaderLibrary& shaders() const { return shaders_; }
    // Draw calls of the last frame, both passes.
    int drawCalls() const { return world_.drawCalls() + ui_->drawCalls(); }
    int width() const { return screen_.width(); }
    int height() const { return screen_.height(); }

private:
    GlContext& context_;
    ShaderLibrary shaders_;
    GlTextureCache textures_;
    GlMeshCache meshes_;
    GlWorldPass world_;
    std::unique_ptr<GlUiPass> ui_;
    GlFramebuffer screen_;
    Color background_{1, 1, 1, 1};
};

}  // namespace wl
