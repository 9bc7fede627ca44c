/*
 * Connects the scene to the renderer: Open picks a context, creates the renderer on it and wires
 * up text shaping, and Draw builds and executes the two draw lists. Open comes first, since the
 * other calls use the renderer without checking for it. The draw lists are members that each
 * frame's build is given again.
 */
#include "platform/desktop/render/GlScreen.h"

#include "platform/desktop/render/RenderTextures.h"
#include "platform/desktop/render/SdlWindow.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/world/WorldDrawListBuilder.h"

namespace wl {

GlScreen::GlScreen(const ImageDecoder& decoder, const RenderTextures* pictures)
    : decoder_(decoder), pictures_(pictures) {}

GlScreen::~GlScreen() {
    // GL objects go while their context is still current.
    renderer_.reset();
}

bool GlScreen::Open(SdlWindow* window, int width, int height, const std::string& shaderDir,
                    std::string& error) {
    GlContext* context = window;
    if (!window) {
        egl_ = std::make_unique<EglSurfacelessContext>();
        if (!egl_->Open(error)) return false;
        context = egl_.get();
    } else {
        Log::Info("Window drawn with {0} ({1})", GlContext::Describe(),
                  window->es() ? "OpenGL ES" : "desktop OpenGL");
    }
    width_ = width;
    height_ = height;
    renderer_ = std::make_unique<GlRenderer>(*context, decoder_, pictures_, &shaping_);
    if (!renderer_->Open(shaderDir, width, height, error)) return false;
    std::string fontError;
    if (shaping_.LoadDefaultFont(fontError))
        builder_.set_shaping(&shaping_);
    else
        Log::Warning("No text will show: {0}", fontError);
    // Sizes are looked up when the builder asks, not now, so it sees the textures as they are at
    // that moment.
    builder_.set_textureSize([this](const std::string& name, int& w, int& h) {
        return renderer_->textures().SizeOf(name, w, h);
    });
    return true;
}

void GlScreen::Draw(const Scene* scene) {
    WorldDrawListBuilder::Build(scene, width_, height_, world_);
    renderer_->DrawWorld(world_);
    // Built only after the world is drawn: the size callback can then find render targets which
    // that pass has just registered in the texture cache.
    builder_.Build(scene, width_, height_, ui_);
    renderer_->DrawUi(ui_);
}

}  // namespace wl
