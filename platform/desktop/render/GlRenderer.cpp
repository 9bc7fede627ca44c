/*
 * Runs a frame in two steps over one offscreen screen picture: the world pass, then the interface
 * pass on top. Both draw with the same shader library and texture cache. Open must succeed before
 * anything is drawn, because it loads the shaders, sizes the screen and creates the interface
 * pass.
 */
#include "platform/desktop/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include "platform/desktop/render/GlContext.h"
#include "platform/desktop/render/PngWriter.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/world/WorldDrawList.h"

namespace wl {

// The world pass is handed the shaders, textures and meshes, which are declared before it and so
// are constructed earlier and destroyed later.
GlRenderer::GlRenderer(GlContext& context, const ImageDecoder& decoder,
                       const RenderTextures* pictures, TextShaping* text)
    : context_(context), textures_(decoder, pictures, text), world_(shaders_, textures_, meshes_) {}

bool GlRenderer::Open(const std::string& shaderDir, int width, int height, std::string& error) {
    if (!shaders_.Load(shaderDir, context_.es(), error)) return false;
    if (!shaders_.Find("Hidden/UI")) {
        error = shaderDir + ": the interface shader Hidden/UI is missing";
        return false;
    }
    if (!screen_.Create(width, height)) {
        error = "no framebuffer of " + std::to_string(width) + "x" + std::to_string(height) + " (" +
                GlContext::Describe() + ")";
        return false;
    }
    ui_ = std::make_unique<GlUiPass>();
    return true;
}

void GlRenderer::DrawWorld(const WorldDrawList& world) {
    screen_.Bind();
    glDisable(GL_SCISSOR_TEST);
    // Clears obey the scissor and the colour and depth masks, so state left by earlier drawing
    // would leave parts of the screen uncleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(background_.r, background_.g, background_.b, background_.a);
    glClearDepthf(1);
    // Two clears of the whole screen cost as much as drawing a picture over it.
    if (!world_.PaintsScreen(world)) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    world_.Draw(world, screen_);
}

void GlRenderer::DrawUi(const UiDrawList& ui) {
    screen_.Bind();
    // Open has already refused a library without this shader, so the lookup is dereferenced
    // directly.
    ui_->Draw(ui, textures_, shaders_.Find("Hidden/UI")->program);
    // Pruning waits until both passes are done, so no buffer or texture is deleted between its
    // lookup and its draw.
    meshes_.Prune();
    textures_.Prune();
}

void GlRenderer::Present() { context_.Present(screen_.fbo(), screen_.width(), screen_.height()); }

bool GlRenderer::Screenshot(const std::string& path, std::string& error) const {
    RgbaImage shot;
    if (!ReadRgba(shot)) {
        error = "the screen cannot be read back";
        return false;
    }
    return PngWriter::WriteFile(shot, path, error);
}

}  // namespace wl
