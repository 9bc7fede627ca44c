#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/render/FillGeometry.h"
#include "platform/desktop/render/FontFace.h"
#include "platform/desktop/render/GlyphAtlas.h"
#include "platform/desktop/render/SdlTextureCache.h"
#include "platform/desktop/render/TextShaper.h"
#include "platform/engine/core/MathTypes.h"

struct SDL_Texture;

namespace wl {

class SdlWindow;
class Scene;
class GameObject;
class Image;
class RawImage;
class Text;
class RenderTextures;
class ImageDecoder;

// Draws a scene's canvases into the window's picture: the background colour, then canvases
// by sorting order, each element in hierarchy order — images (sprite, colour, fill), raw
// images (render textures such as video frames) and text.
class UiRenderer {
public:
    UiRenderer(SdlWindow& window, const ImageDecoder& decoder, const RenderTextures* textures);
    ~UiRenderer();

    // The CJK-capable system font; false (with a message) when none is installed.
    bool LoadFont(std::string& error);
    void set_background(Color c) { background_ = c; }

    void Render(const Scene* scene);
    // The last drawn picture as a PNG of the screen's full resolution.
    bool Screenshot(const std::string& path, std::string& error) const;

    // What the last Render drew (tests, benchmarks).
    int drawnElements() const { return drawn_; }

private:
    struct TextCache {
        std::string text;
        bool richText = false;
        int fontSize = 0;
        float width = 0, height = 0;
        int alignment = 0;
        float lineSpacing = 0;
        std::vector<Color> tagColors;  // per character; alpha 0 = none
        std::vector<bool> hasTag;
        TextShaper::Layout layout;
    };
    void DrawObject(const GameObject* go);
    void DrawImage(const Image& image, float alpha);
    void DrawRawImage(const RawImage& raw, float alpha);
    void DrawText(const Text& text, float alpha);
    const TextCache& LayoutOf(const Text& text, const Rect& box, int fontSize);
    // Triangles in screen space (y up) with texture coordinates v up.
    void Emit(SDL_Texture* texture, const std::vector<FillGeometry::Vertex>& tris, Color color);
    // An upright rectangle (y up) showing the uv part (v up) of a texture, or plain colour.
    void EmitQuad(SDL_Texture* texture, const Rect& rect, const Rect& uv, Color color);

    SdlWindow& window_;
    const RenderTextures* textures_;
    SdlTextureCache cache_;
    std::unique_ptr<FontFace> font_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<TextShaper> shaper_;
    std::map<const Text*, TextCache> texts_;
    Color background_{0, 0, 0, 1};
    int drawn_ = 0;
};

}  // namespace wl
