#pragma once
#include <memory>
#include <string>

#include "platform/desktop/render/DesktopTextShaping.h"
#include "platform/desktop/render/SdlTextureCache.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/ui/UiDrawListBuilder.h"

struct SDL_Texture;

namespace wl {

class SdlWindow;
class Scene;
class RenderTextures;
class ImageDecoder;

// The software renderer: executes the interface draw list into the window's picture, over the
// background colour. Rectangles go through SDL's blitters (far faster than triangles on the
// software renderer), fills through its triangles.
class UiRenderer {
public:
    UiRenderer(SdlWindow& window, const ImageDecoder& decoder, const RenderTextures* textures);
    ~UiRenderer();

    // The CJK-capable system font; false (with a message) when none is installed.
    bool LoadFont(std::string& error);
    void set_background(Color c) { background_ = c; }

    // Builds the scene's draw list and executes it.
    void Render(const Scene* scene);
    void Execute(const UiDrawList& list);
    // The last drawn picture as a PNG of the screen's full resolution.
    bool Screenshot(const std::string& path, std::string& error) const;

    // What the last Render built and drew (tests, benchmarks).
    const UiDrawList& drawList() const { return list_; }
    int drawnElements() const { return drawn_; }
    const TextShaping& shaping() const { return shaping_; }

private:
    SDL_Texture* Resolve(const TextureRef& texture);
    void SetClip(const UiDrawList::Clip& clip);
    void DrawQuad(SDL_Texture* texture, const UiDrawList::Vertex* v);
    void DrawTriangles(SDL_Texture* texture, const UiDrawList& list, uint32_t firstIndex,
                       uint32_t count);

    SdlWindow& window_;
    const RenderTextures* textures_;
    SdlTextureCache cache_;
    DesktopTextShaping shaping_;
    UiDrawListBuilder builder_;
    UiDrawList list_;
    Color background_{0, 0, 0, 1};
    int drawn_ = 0;
    bool clipped_ = false;
    UiDrawList::Clip clip_;
};

}  // namespace wl
