#include "platform/desktop/render/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/render/FontLocator.h"
#include "platform/desktop/render/PngWriter.h"
#include "platform/desktop/render/RenderTextures.h"
#include "platform/desktop/render/SdlWindow.h"
#include "platform/engine/core/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/ui/Text.h"

namespace wl {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

void CollectCanvases(const GameObject* go, std::vector<Canvas*>& out) {
    if (!go->activeInHierarchy()) return;
    if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && Canvas::RootOf(go) == c)
        out.push_back(c);
    for (auto& child : go->children()) CollectCanvases(child.get(), out);
}

}  // namespace

UiRenderer::UiRenderer(SdlWindow& window, const ImageDecoder& decoder,
                       const RenderTextures* textures)
    : window_(window), textures_(textures), cache_(window.renderer(), decoder) {}

UiRenderer::~UiRenderer() = default;

bool UiRenderer::LoadFont(std::string& error) {
    auto file = FontLocator::FindCjk();
    if (!file) {
        error = "no font with Chinese characters is installed (fonts-noto-cjk)";
        return false;
    }
    auto face = std::make_unique<FontFace>();
    if (!face->Load(file->path, file->index, error)) return false;
    font_ = std::move(face);
    atlas_ = std::make_unique<GlyphAtlas>(*font_);
    shaper_ = std::make_unique<TextShaper>(*font_, *atlas_);
    texts_.clear();
    return true;
}

void UiRenderer::Render(const Scene* scene) {
    SDL_Renderer* r = window_.renderer();
    SDL_Color bg = ToSdl(background_);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(r);
    drawn_ = 0;
    if (!scene) return;
    std::vector<Canvas*> canvases;
    for (auto& root : scene->roots()) CollectCanvases(root.get(), canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) DrawObject(c->gameObject());
    cache_.Prune();
}

void UiRenderer::DrawObject(const GameObject* go) {
    if (!go->activeInHierarchy()) return;
    float alpha = -1;  // looked up only when something is drawn
    for (auto& comp : go->components()) {
        if (!comp->enabled()) continue;
        Component* c = comp.get();
        if (alpha < 0 && (dynamic_cast<Image*>(c) || dynamic_cast<RawImage*>(c) ||
                          dynamic_cast<Text*>(c)))
            alpha = CanvasGroup::AlphaAt(go);
        if (auto* image = dynamic_cast<Image*>(c)) DrawImage(*image, alpha);
        else if (auto* raw = dynamic_cast<RawImage*>(c)) DrawRawImage(*raw, alpha);
        else if (auto* text = dynamic_cast<Text*>(c)) DrawText(*text, alpha);
    }
    for (auto& child : go->children()) DrawObject(child.get());
}

void UiRenderer::Emit(SDL_Texture* texture, const std::vector<FillGeometry::Vertex>& tris,
                      Color color) {
    if (tris.empty() || color.a <= 0) return;
    const float h = static_cast<float>(window_.height());
    SDL_Color c = ToSdl(color);
    if (texture) {  // the vertex colours tint; the texture's own modulation must not
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    std::vector<SDL_Vertex> v(tris.size());
    for (size_t i = 0; i < tris.size(); ++i)
        v[i] = {{tris[i].x, h - tris[i].y}, c, {tris[i].u, 1 - tris[i].v}};
    SDL_SetRenderDrawBlendMode(window_.renderer(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(window_.renderer(), texture, v.data(), static_cast<int>(v.size()), nullptr,
                       0);
    ++drawn_;
}

void UiRenderer::EmitQuad(SDL_Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    SDL_Renderer* r = window_.renderer();
    SDL_Color c = ToSdl(color);
    // Rectangles go through the blitters: far faster than triangles on the software renderer.
    SDL_FRect dst{rect.x, static_cast<float>(window_.height()) - rect.y - rect.height, rect.width,
                  rect.height};
    if (!texture) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r, &dst);
        ++drawn_;
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    auto px = [](float f, int size) {
        return static_cast<int>(std::lround(f * static_cast<float>(size)));
    };
    int x0 = px(uv.x, tw), x1 = px(uv.x + uv.width, tw);
    int y0 = px(1 - uv.y - uv.height, th), y1 = px(1 - uv.y, th);
    SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(r, texture, &src, &dst);
    ++drawn_;
}

void UiRenderer::DrawImage(const Image& image, float alpha) {
    Rect rect = image.DrawRect(image.rectTransform()->ScreenRect());
    SDL_Texture* texture = cache_.ForSprite(image.sprite);
    if (image.sprite && !texture) return;  // a broken picture shows nothing, not a white box
    Color color = image.color;
    color.a *= alpha;
    const Rect uv{0, 0, 1, 1};
    if (image.type == Image::Type::Filled)
        Emit(texture, FillGeometry::Filled(rect, uv, image.fillMethod, image.fillOrigin,
                                           image.clampedFillAmount(), image.fillClockwise),
             color);
    else
        EmitQuad(texture, rect, uv, color);
}

void UiRenderer::DrawRawImage(const RawImage& raw, float alpha) {
    if (!textures_) return;
    SDL_Texture* texture = cache_.ForNamed(*textures_, raw.texture);
    if (!texture) return;  // nothing decoded into it yet
    Color color = raw.color;
    color.a *= alpha;
    Rect rect = raw.rectTransform()->ScreenRect();
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    EmitQuad(texture, rect, raw.ShownUv(rect.width, rect.height, tw, th), color);
}

const UiRenderer::TextCache& UiRenderer::LayoutOf(const Text& text, const Rect& box,
                                                  int fontSize) {
    TextCache& c = texts_[&text];
    if (c.text == text.text && c.richText == text.supportRichText && c.fontSize == fontSize &&
        c.width == box.width && c.height == box.height &&
        c.alignment == static_cast<int>(text.alignment) && c.lineSpacing == text.lineSpacing)
        return c;
    c.text = text.text;
    c.richText = text.supportRichText;
    c.fontSize = fontSize;
    c.width = box.width;
    c.height = box.height;
    c.alignment = static_cast<int>(text.alignment);
    c.lineSpacing = text.lineSpacing;
    TextShaper::Request req;
    req.fontSize = fontSize;
    req.width = box.width;
    req.height = box.height;
    req.alignment = text.alignment;
    req.lineSpacing = text.lineSpacing;
    c.tagColors.clear();
    c.hasTag.clear();
    const float scale = text.fontSize > 0 ? static_cast<float>(fontSize) / text.fontSize : 1;
    for (const auto& g : RichText::Parse(text.text, text.supportRichText)) {
        int size = g.size > 0 ? std::max(1, static_cast<int>(std::lround(g.size * scale))) : 0;
        req.characters.push_back({g.character, g.color, size});
        c.tagColors.push_back(g.color);
        c.hasTag.push_back(g.hasColor);
    }
    c.layout = shaper_->Shape(req);
    return c;
}

void UiRenderer::DrawText(const Text& text, float alpha) {
    if (!shaper_ || text.text.empty()) return;
    const RectTransform* rt = text.rectTransform();
    Rect box = rt->ScreenRect();
    // Font size follows the element's scale on screen (canvas scaler, tweened scale).
    Vector2 own = rt->size();
    float scale = own.x > 0 ? box.width / own.x : 1;
    int fontSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    const TextCache& c = LayoutOf(text, box, fontSize);
    const float boxTop = box.y + box.height;  // y up
    for (const auto& q : c.layout.quads) {
        SDL_Texture* texture = cache_.ForGlyphPage(*atlas_, q.page);
        if (!texture) continue;
        auto i = static_cast<size_t>(q.character);
        Color color = i < text.charColors.size() ? text.charColors[i]
                      : c.hasTag[i]              ? c.tagColors[i]
                                                 : text.color;
        color.a *= alpha;
        Rect r{box.x + q.rect.x, boxTop - q.rect.y - q.rect.height, q.rect.width, q.rect.height};
        // Texture v runs up here, atlas rows run down: flip the glyph's v range.
        Rect uv{q.u0, 1 - q.v1, q.u1 - q.u0, q.v1 - q.v0};
        EmitQuad(texture, r, uv, color);
    }
}

bool UiRenderer::Screenshot(const std::string& path, std::string& error) const {
    RgbaImage shot;
    if (!window_.ReadPixels(shot)) {
        error = "the screen cannot be read back";
        return false;
    }
    return PngWriter::WriteFile(shot, path, error);
}

}  // namespace wl
