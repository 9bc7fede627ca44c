#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/TextLayout.h"
#include "platform/engine/ui/UiDrawList.h"

namespace wl {

class Scene;
class GameObject;
class Image;
class RawImage;
class Text;
class TextShaping;

// Builds the interface pass from a scene: canvases by sorting order (equal orders in hierarchy
// order), each element in hierarchy order — images (sprite, colour, fill), raw images and
// text — faded by their canvas groups and clipped by the rectangle masks above them.
// Consecutive elements with the same texture and clip share one command. Text layouts are kept
// between frames until the text or its box changes.
class UiDrawListBuilder {
public:
    // The pixel size of a named texture; false while it has no picture (nothing is drawn).
    using TextureSize = std::function<bool(const std::string& name, int& width, int& height)>;

    // Without a text-shaping service texts are left out; without texture sizes raw images.
    explicit UiDrawListBuilder(TextShaping* shaping = nullptr, TextureSize sizes = nullptr);
    ~UiDrawListBuilder();
    UiDrawListBuilder(const UiDrawListBuilder&) = delete;
    UiDrawListBuilder& operator=(const UiDrawListBuilder&) = delete;

    void set_shaping(TextShaping* shaping);
    void set_textureSize(TextureSize sizes) { sizes_ = std::move(sizes); }

    void Build(const Scene* scene, int screenWidth, int screenHeight, UiDrawList& out);

private:
    struct TextCache {
        std::string text;
        bool richText = false;
        int fontSize = 0;
        float width = 0, height = 0;
        int alignment = 0;
        float lineSpacing = 0;
        std::string font;
        std::vector<Color> tagColors;  // per character
        std::vector<bool> hasTag;
        TextLayout::Layout layout;
        bool used = false;
    };
    void AddObject(const GameObject* go, UiDrawList::Clip clip);
    void AddImage(const Image& image, float alpha);
    void AddRawImage(const RawImage& raw, float alpha);
    void AddText(const Text& text, float alpha);
    const TextCache& LayoutOf(const Text& text, const Rect& box, int fontSize);

    // Elements are opened, filled with quads or triangles, and closed; an element that got
    // no geometry is dropped.
    void Begin(UiDrawList::Element::Kind kind, const GameObject* go, bool quads);
    void End();
    // An upright rectangle showing the picture-space part uv (x, y its top-left) of texture.
    void Quad(const TextureRef& texture, const Rect& rect, const Rect& uv, Color color);
    // With a colour per corner: bottom-left, bottom-right, top-right, top-left.
    void Quad(const TextureRef& texture, const Rect& rect, const Rect& uv,
              const Color32 (&corners)[4]);
    void Triangles(const TextureRef& texture, const std::vector<UiDrawList::Vertex>& v);
    void Reserve(const TextureRef& texture, uint32_t indexCount, bool solid);

    TextShaping* shaping_;
    TextureSize sizes_;
    std::unique_ptr<TextLayout> layout_;
    std::map<const Text*, TextCache> texts_;
    UiDrawList* out_ = nullptr;
    UiDrawList::Clip clip_;
    bool snap_ = false;  // the canvas being drawn is pixel perfect
    UiDrawList::Element element_;
};

}  // namespace wl
