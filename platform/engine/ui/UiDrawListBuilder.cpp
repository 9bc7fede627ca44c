/*
 * Turns a scene into a flat draw list by walking its hierarchy. Build gathers the root canvases,
 * sorts them and sends each through AddObject, which carries the clip down and hands images, raw
 * images and texts to their Add functions. Those open an element with Begin, append geometry
 * through Quad or Triangles and close it with End; Reserve, called before the indices are
 * appended, picks or opens the command they belong to. The output pointer, clip, snapping flag and
 * open element are members shared by these steps, so elements cannot nest.
 */
#include "platform/engine/ui/UiDrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/FillGeometry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/Text.h"

namespace wl {

namespace {

using Vertex = UiDrawList::Vertex;
using Kind = UiDrawList::Element::Kind;

// Clamping first keeps the cast from wrapping; rounding to nearest makes 0.5 (127.5) come out as
// 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

Vertex At(float x, float y, float u, float v, Color c) {
    return {x, y, u, v, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Leaves out a canvas for which RootOf names another one: AddObject walks all children without
// looking for canvases, so listing a nested canvas too would draw its objects twice. Parents come
// before children, the order that Build's stable sort keeps for equal sorting orders.
void CollectCanvases(const GameObject* go, std::vector<Canvas*>& out) {
    if (!go->activeInHierarchy()) return;
    if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && Canvas::RootOf(go) == c)
        out.push_back(c);
    for (auto& child : go->children()) CollectCanvases(child.get(), out);
}

UiDrawList::Clip ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width));
    int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {true, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

UiDrawListBuilder::UiDrawListBuilder(TextShaping* shaping, TextureSize sizes)
    : shaping_(nullptr), sizes_(std::move(sizes)) {
    set_shaping(shaping);
}

UiDrawListBuilder::~UiDrawListBuilder() = default;

// Cached layouts hold atlas pages and coordinates from the previous service, so they are dropped
// with it. TextLayout keeps a reference, so the service must outlive its use here.
void UiDrawListBuilder::set_shaping(TextShaping* shaping) {
    shaping_ = shaping;
    layout_ = shaping ? std::make_unique<TextLayout>(*shaping) : nullptr;
    texts_.clear();
}

void UiDrawListBuilder::Build(const Scene* scene, int width, int height, UiDrawList& out) {
    out.Clear();
    out.width = width;
    out.height = height;
    if (!scene) {
        texts_.clear();
        return;
    }
    out_ = &out;
    // Marks every layout unused; LayoutOf sets the flag again for each text it meets, and what is
    // still unmarked after the walk is erased.
    for (auto& [text, cache] : texts_) cache.used = false;
    std::vector<Canvas*> canvases;
    for (auto& root : scene->roots()) CollectCanvases(root.get(), canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) {
        snap_ = c->pixelPerfect;
        // Each root canvas starts with a default clip, which is disabled.
        AddObject(c->gameObject(), {});
    }
    snap_ = false;
    // Layouts of texts that were not drawn go: their objects may be gone.
    std::erase_if(texts_, [](const auto& entry) { return !entry.second.used; });
    out_ = nullptr;
}

// The clip is passed by value, so a mask narrows it for this object's own graphics and everything
// below, but not for its siblings.
void UiDrawListBuilder::AddObject(const GameObject* go, UiDrawList::Clip clip) {
    if (!go->activeInHierarchy()) return;
    if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
        if (auto* rt = dynamic_cast<const RectTransform*>(go->transform())) {
            Rect r = rt->ScreenRect();
            if (clip.enabled)
                r = RectMask2D::Overlap(r, {static_cast<float>(clip.x), static_cast<float>(clip.y),
                                            static_cast<float>(clip.width),
                                            static_cast<float>(clip.height)});
            clip = ToPixels(r);
            if (clip.width == 0 || clip.height == 0) return;  // everything below is hidden
        }
    }
    // Set before the components are drawn, because Reserve reads it. It need not be restored after
    // the children, since this object has nothing left to draw by then.
    clip_ = clip;
    float alpha = -1;  // looked up only when something is drawn
    for (auto& comp : go->components()) {
        if (!comp->enabled()) continue;
        Component* c = comp.get();
        auto* image = dynamic_cast<Image*>(c);
        auto* raw = image ? nullptr : dynamic_cast<RawImage*>(c);
        auto* text = image || raw ? nullptr : dynamic_cast<Text*>(c);
        if (!image && !raw && !text) continue;
        if (alpha < 0) alpha = CanvasGroup::AlphaAt(go);
        if (image) AddImage(*image, alpha);
        else if (raw) AddRawImage(*raw, alpha);
        else AddText(*text, alpha);
    }
    // Children come after the object's own graphics and so lie on top of them. They get the local
    // clip, not clip_, which a previous sibling's subtree may have overwritten.
    for (auto& child : go->children()) AddObject(child.get(), clip);
}

// Notes where the buffers end now; End subtracts these positions to get the counts. The command
// index is provisional until Reserve sees the first geometry.
void UiDrawListBuilder::Begin(Kind kind, const GameObject* go, bool quads) {
    element_ = {};
    element_.kind = kind;
    element_.object = go;
    element_.quads = quads;
    element_.command = static_cast<uint32_t>(out_->commands.size());
    element_.firstVertex = static_cast<uint32_t>(out_->vertices.size());
    element_.firstIndex = static_cast<uint32_t>(out_->indices.size());
    element_.firstCharacter = static_cast<uint32_t>(out_->characters.size());
}

void UiDrawListBuilder::End() {
    element_.vertexCount = static_cast<uint32_t>(out_->vertices.size()) - element_.firstVertex;
    element_.indexCount = static_cast<uint32_t>(out_->indices.size()) - element_.firstIndex;
    if (element_.indexCount > 0) out_->elements.push_back(element_);
}

// Must run before the indices are appended: both a new command's start and the test for the
// element's first geometry rely on the current index count.
void UiDrawListBuilder::Reserve(const TextureRef& texture, uint32_t indexCount, bool solid) {
    auto& commands = out_->commands;
    // The element's first command is the one its first triangles land in.
    const bool first = out_->indices.size() == element_.firstIndex;
    // Only the last command can be extended, which preserves drawing order: textures A, B, A make
    // three commands, while two quads with A and the same clip make one with 12 indices.
    if (commands.empty() || !(commands.back().texture == texture) ||
        !(commands.back().clip == clip_)) {
        UiDrawList::Command c;
        c.texture = texture;
        c.clip = clip_;
        c.firstIndex = static_cast<uint32_t>(out_->indices.size());
        commands.push_back(std::move(c));
    }
    if (first) element_.command = static_cast<uint32_t>(commands.size()) - 1;
    commands.back().indexCount += indexCount;
    commands.back().solidVertices = commands.back().solidVertices && solid;
}

void UiDrawListBuilder::Quad(const TextureRef& texture, const Rect& r, const Rect& uv, Color c) {
    const Color32 c32 = Color32::From(c);
    const Color32 corners[4] = {c32, c32, c32, c32};
    Quad(texture, r, uv, corners);
}

void UiDrawListBuilder::Quad(const TextureRef& texture, const Rect& rect, const Rect& uv,
                             const Color32 (&c)[4]) {
    Rect r = rect;
    // Rounds both edges and derives the size from them, so neighbours stay joined: x 10.4 with
    // width 5.3 runs from 10 to 16. Triangles does no such rounding.
    if (snap_) {
        const float x1 = std::round(r.x + r.width), y1 = std::round(r.y + r.height);
        r.x = std::round(r.x);
        r.y = std::round(r.y);
        r.width = x1 - r.x;
        r.height = y1 - r.y;
    }
    Reserve(texture, 6, c[0].a == 255 && c[1].a == 255 && c[2].a == 255 && c[3].a == 255);
    auto base = static_cast<uint32_t>(out_->vertices.size());
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    auto at = [](float x, float y, float u, float v, Color32 k) {
        return Vertex{x, y, u, v, k.r, k.g, k.b, k.a};
    };
    // Screen y runs up but v runs down, so the bottom corners take v1 and the top ones v0. The
    // corner order is the one Element::quads promises.
    out_->vertices.push_back(at(r.x, r.y, u0, v1, c[0]));
    out_->vertices.push_back(at(r.x + r.width, r.y, u1, v1, c[1]));
    out_->vertices.push_back(at(r.x + r.width, r.y + r.height, u1, v0, c[2]));
    out_->vertices.push_back(at(r.x, r.y + r.height, u0, v0, c[3]));
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out_->indices.push_back(base + i);
}

void UiDrawListBuilder::Triangles(const TextureRef& texture, const std::vector<Vertex>& v) {
    if (v.empty()) return;
    // The first vertex's alpha stands for all of them, so callers must pass a single alpha
    // throughout, as AddImage does. The vertex count must be a multiple of 3, since nothing is
    // shared between triangles.
    Reserve(texture, static_cast<uint32_t>(v.size()), v.front().a == 255);
    auto base = static_cast<uint32_t>(out_->vertices.size());
    out_->vertices.insert(out_->vertices.end(), v.begin(), v.end());
    for (uint32_t i = 0; i < v.size(); ++i) out_->indices.push_back(base + i);
}

void UiDrawListBuilder::AddImage(const Image& image, float alpha) {
    Color color = image.color;
    color.a *= alpha;
    // Tested after the group's fade, so a fully faded image adds neither an element nor a command.
    if (color.a <= 0) return;
    Rect rect = image.DrawRect(image.rectTransform()->ScreenRect());
    TextureRef texture;
    if (image.sprite)
        texture = image.sprite->bytes ? TextureRef::Encoded(image.sprite->bytes, image.sprite->path)
                                      : TextureRef::File(image.sprite->file, image.sprite);
    if (image.type == Image::Type::Filled) {
        auto tris = FillGeometry::Filled(rect, {0, 0, 1, 1}, image.fillMethod, image.fillOrigin,
                                         image.clampedFillAmount(), image.fillClockwise);
        std::vector<Vertex> v;
        v.reserve(tris.size());
        // Fill coordinates run v up; picture space runs down.
        for (const auto& t : tris) v.push_back(At(t.x, t.y, t.u, 1 - t.v, color));
        // If the fill yields no triangles, Triangles returns early and End drops the element.
        Begin(Kind::Fill, image.gameObject(), false);
        Triangles(texture, v);
        End();
        return;
    }
    if (rect.width <= 0 || rect.height <= 0) return;
    Begin(Kind::Image, image.gameObject(), true);
    Quad(texture, rect, {0, 0, 1, 1}, color);
    End();
}

void UiDrawListBuilder::AddRawImage(const RawImage& raw, float alpha) {
    int tw = 0, th = 0;
    // The function itself is tested first because calling an empty std::function throws.
    if (!sizes_ || !sizes_(raw.texture, tw, th)) return;  // nothing in it yet
    Color color = raw.color;
    color.a *= alpha;
    Rect rect = raw.rectTransform()->ScreenRect();
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    // uvRect counts v up from the bottom; picture space from the top.
    Rect uv = raw.ShownUv(rect.width, rect.height, tw, th);
    Begin(Kind::RawImage, raw.gameObject(), true);
    // The flip turns a bottom edge into a top one: the lowest quarter of the picture, y 0 and
    // height 0.25, starts at 0.75 in picture space.
    Quad(TextureRef::Named(raw.texture), rect, {uv.x, 1 - uv.y - uv.height, uv.width, uv.height},
         color);
    End();
}

// Reuses the stored layout while every input to shaping is unchanged. Box position and base colour
// are not compared: quads are relative to the box and AddText reads the colour each frame, so
// moving or recolouring a text does not reshape it. The reference stays valid while other texts
// are added, since map entries do not move.
const UiDrawListBuilder::TextCache& UiDrawListBuilder::LayoutOf(const Text& text, const Rect& box,
                                                                int fontSize) {
    TextCache& c = texts_[&text];
    c.used = true;
    // A new entry has font size 0, while AddText passes at least 1, so it never matches by
    // accident.
    if (c.text == text.text && c.richText == text.supportRichText && c.fontSize == fontSize &&
        c.width == box.width && c.height == box.height &&
        c.alignment == static_cast<int>(text.alignment) && c.lineSpacing == text.lineSpacing &&
        c.font == text.font)
        return c;
    c.text = text.text;
    c.richText = text.supportRichText;
    c.fontSize = fontSize;
    c.width = box.width;
    c.height = box.height;
    c.alignment = static_cast<int>(text.alignment);
    c.lineSpacing = text.lineSpacing;
    c.font = text.font;
    TextLayout::Request req;
    req.font = text.font;
    req.fontSize = fontSize;
    req.width = box.width;
    req.height = box.height;
    req.alignment = text.alignment;
    req.lineSpacing = text.lineSpacing;
    c.tagColors.clear();
    c.hasTag.clear();
    // Sizes set by markup grow with the text: a base size of 14 drawn at 28 turns a tagged 20 into
    // 40.
    const float scale = text.fontSize > 0 ? static_cast<float>(fontSize) / text.fontSize : 1;
    for (const auto& g : RichText::Parse(text.text, text.supportRichText)) {
        // The lower bound of 1 matters because 0 tells TextLayout to use the request's size; the
        // upper bound keeps the cast to int in range.
        const double scaled = std::clamp(std::round(double(g.size) * scale), 1.0,
                                         double(std::numeric_limits<int>::max()));
        int size = g.size > 0 ? static_cast<int>(scaled) : 0;
        // One entry goes into each of the three lists per character, so a quad's character index
        // fits them all.
        req.characters.push_back({g.character, g.color, size});
        c.tagColors.push_back(g.color);
        c.hasTag.push_back(g.hasColor);
    }
    c.layout = layout_->Shape(req);
    return c;
}

void UiDrawListBuilder::AddText(const Text& text, float alpha) {
    if (!layout_ || text.text.empty()) return;
    const RectTransform* rt = text.rectTransform();
    Rect box = rt->ScreenRect();
    // Font size follows the element's scale on screen (canvas scaler, tweened scale).
    Vector2 own = rt->size();
    // Only the width is compared: an element 100 wide that covers 200 pixels draws a size 14 font
    // at 28.
    float scale = own.x > 0 ? box.width / own.x : 1;
    int fontSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    const TextCache& c = LayoutOf(text, box, fontSize);
    const float boxTop = box.y + box.height;  // y up
    Begin(Kind::Text, text.gameObject(), true);
    const uint8_t fade = Byte(alpha);
    for (const auto& q : c.layout.quads) {
        if (q.rect.width <= 0 || q.rect.height <= 0) continue;
        auto i = static_cast<size_t>(q.character);
        // Layout y runs down from the box top, screen y up: with the top at 150, a quad at y 10
        // and 12 high gets its bottom edge at 128.
        Rect r{box.x + q.rect.x, boxTop - q.rect.y - q.rect.height, q.rect.width, q.rect.height};
        Rect uv{q.u0, q.v0, q.u1 - q.u0, q.v1 - q.v0};
        Color32 corners[4];
        // The vertex colours the text's mesh holds; a mesh not made yet (or made for another
        // text or base colour) takes the markup's colours, then the text's own.
        if (const Color32* v = text.VertexColors(q.character)) {
            for (int k = 0; k < 4; ++k) {
                corners[k] = v[k];
                // Adding 127 before dividing rounds to nearest in whole numbers: alpha 200 with
                // fade 128 gives 100, and 255 with fade 255 stays 255.
                corners[k].a = static_cast<uint8_t>((v[k].a * fade + 127) / 255);
            }
        } else {
            Color color = c.hasTag[i] ? c.tagColors[i] : text.color;
            color.a *= alpha;
            for (auto& corner : corners) corner = Color32::From(color);
        }
        if (corners[0].a == 0 && corners[1].a == 0 && corners[2].a == 0 && corners[3].a == 0)
            continue;
        Quad(TextureRef::Glyphs(q.page), r, uv, corners);
        // Pushed once per emitted quad, and glyphs skipped above push neither, so the element's
        // nth quad matches characters[firstCharacter + n].
        out_->characters.push_back(static_cast<uint32_t>(q.character));
    }
    End();
}

}  // namespace wl
