#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/render/DesktopTextShaping.h"
#include "platform/desktop/render/EglSurfacelessContext.h"
#include "platform/desktop/render/GlRenderer.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/ui/UiDrawListBuilder.h"
#include "platform/engine/world/WorldDrawList.h"

namespace wl {

class Scene;
class SdlWindow;

// The app's screen on OpenGL: the context (the window's, or headless EGL), the draw lists the
// engine builds from the scene, the text shaping they ask, and the renderer that executes them.
class GlScreen {
public:
    GlScreen(const ImageDecoder& decoder, const RenderTextures* pictures);
    ~GlScreen();
    GlScreen(const GlScreen&) = delete;
    GlScreen& operator=(const GlScreen&) = delete;

    // window: an open OpenGL window, or null for headless EGL. The shaders come from
    // shaderDir; a missing font is only a warning (texts are left out).
    bool Open(SdlWindow* window, int width, int height, const std::string& shaderDir,
              std::string& error);
    void set_background(Color c) { renderer_->set_background(c); }

    // Builds the scene's draw lists and draws them.
    void Draw(const Scene* scene);
    void Present() { renderer_->Present(); }
    bool Screenshot(const std::string& path, std::string& error) const {
        return renderer_->Screenshot(path, error);
    }
    bool ReadRgbBottomUp(std::vector<uint8_t>& out) const {
        return renderer_->ReadRgbBottomUp(out);
    }

    GlRenderer& renderer() { return *renderer_; }
    const UiDrawList& uiList() const { return ui_; }
    const WorldDrawList& worldList() const { return world_; }

private:
    const ImageDecoder& decoder_;
    const RenderTextures* pictures_;
    std::unique_ptr<EglSurfacelessContext> egl_;
    DesktopTextShaping shaping_;
    std::unique_ptr<GlRenderer> renderer_;
    UiDrawListBuilder builder_;
    UiDrawList ui_;
    WorldDrawList world_;
    int width_ = 0, height_ = 0;
};

}  // namespace wl
