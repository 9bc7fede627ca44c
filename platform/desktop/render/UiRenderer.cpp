/*
 * Turns a scene into a draw list and paints it through the window's SDL renderer. Render builds
 * the list, Execute walks its elements, and the texture cache is pruned once drawing is over. For
 * an element, Execute finds the command covering its indices, resolves the texture, sets the clip
 * and ends in a quad blit or a triangle call. List coordinates grow upwards while SDL's grow
 * downwards, so clips, quads and triangles are all flipped against the window height.
 */
#include "platform/desktop/render/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/desktop/render/PngWriter.h"
#include "platform/desktop/render/RenderTextures.h"
#include "platform/desktop/render/SdlWindow.h"

namespace wl {

namespace {
// Clamps first, then rounds to the nearest step: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// The blitters cut rectangles to whole pixels by truncation, and a size a rounding error short
// of a whole number scales the picture: sizes and edges computed from corners snap back to
// the whole numbers they were meant to be.
float Snap(float f) {
    // 99.9995 lies within a thousandth of 100 and becomes 100; 99.5 is a real fraction and stays.
    float r = std::round(f);
    return std::fabs(f - r) < 1e-3f ? r : f;
}
}  // namespace

UiRenderer::UiRenderer(SdlWindow& window, const ImageDecoder& decoder,
                       const RenderTextures* textures)
    : window_(window), textures_(textures), cache_(window.renderer(), decoder) {
    if (textures_)
        builder_.set_textureSize([this](const std::string& name, int& w, int& h) {
            // Looked up during each build, so a picture replaced between frames is measured at its
            // current size. False tells the builder that the name has no size.
            const RenderTextures::Entry* e = textures_->Get(name);
            if (!e || e->image.empty()) return false;
            w = e->image.width;
            h = e->image.height;
            return true;
        });
}

UiRenderer::~UiRenderer() = default;

bool UiRenderer::LoadFont(std::string& error) {
    if (!shaping_.LoadDefaultFont(error)) return false;
    // The builder keeps a pointer to this object's own member, handed over only after the font has
    // loaded.
    builder_.set_shaping(&shaping_);
    return true;
}

void UiRenderer::Render(const Scene* scene) {
    builder_.Build(scene, window_.width(), window_.height(), list_);
    Execute(list_);
    cache_.Prune();
}

SDL_Texture* UiRenderer::Resolve(const TextureRef& t) {
    switch (t.kind) {
        case TextureRef::Kind::None: return nullptr;
        case TextureRef::Kind::File: return cache_.ForFile(t.name, t.owner);
        case TextureRef::Kind::GlyphPage:
            return shaping_.loaded() ? cache_.ForGlyphPage(shaping_, t.page) : nullptr;
        case TextureRef::Kind::Named:
            return textures_ ? cache_.ForNamed(*textures_, t.name) : nullptr;
    }
    return nullptr;
}

void UiRenderer::SetClip(const UiDrawList::Clip& clip) {
    // Skips the SDL call when nothing changes. This relies on Execute resetting clip_ and clipped_
    // together with SDL's own clip at the start of a pass.
    if (clip == clip_ && clipped_ == clip.enabled) return;
    clip_ = clip;
    clipped_ = clip.enabled;
    if (!clip.enabled) {
        SDL_RenderSetClipRect(window_.renderer(), nullptr);
        return;
    }
    // SDL wants the top edge from above: in a window 1000 high, a clip with y 100 and height 200
    // starts at 700.
    SDL_Rect r{clip.x, window_.height() - clip.y - clip.height, clip.width, clip.height};
    SDL_RenderSetClipRect(window_.renderer(), &r);
}

void UiRenderer::Execute(const UiDrawList& list) {
    SDL_Renderer* r = window_.renderer();
    SDL_RenderSetClipRect(r, nullptr);
    clip_ = {};
    clipped_ = false;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Byte(background_.r), Byte(background_.g), Byte(background_.b),
                           Byte(background_.a));
    SDL_RenderClear(r);
    drawn_ = 0;
    for (const auto& e : list.elements) {
        // An element may span commands (glyphs on several atlas pages): walk them along.
        uint32_t cmd = e.command;
        // Quads are drawn one by one, six indices each, so 18 indices make three DrawQuad calls;
        // other elements go out whole in one pass. An element without indices never enters the
        // loop, so a step of 0 does no harm.
        const uint32_t step = e.quads ? 6 : e.indexCount;
        for (uint32_t i = e.firstIndex; i < e.firstIndex + e.indexCount; i += step) {
            // Moves on to the command whose index range holds i, which needs the ranges in
            // ascending order. If command 0 covers indices 0 to 11, index 12 moves to command 1.
            while (cmd + 1 < list.commands.size() &&
                   i >= list.commands[cmd].firstIndex + list.commands[cmd].indexCount)
                ++cmd;
            const UiDrawList::Command& c = list.commands[cmd];
            SDL_Texture* texture = Resolve(c.texture);
            if (!c.texture.empty() && !texture) continue;  // a broken picture shows nothing
            SetClip(c.clip);
            // The quad's first index must point at its bottom-left corner, with the other three
            // corners stored right after it.
            if (e.quads) DrawQuad(texture, &list.vertices[list.indices[i]]);
            else DrawTriangles(texture, list, i, step);
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
}

void UiRenderer::DrawQuad(SDL_Texture* texture, const UiDrawList::Vertex* v) {
    // Corners bottom-left, bottom-right, top-right, top-left.
    const UiDrawList::Vertex& bl = v[0];
    const UiDrawList::Vertex& tr = v[2];
    SDL_Renderer* r = window_.renderer();
    SDL_FRect dst{bl.x, Snap(static_cast<float>(window_.height()) - tr.y), Snap(tr.x - bl.x),
                  Snap(tr.y - bl.y)};
    if (!texture) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, bl.r, bl.g, bl.b, bl.a);
        SDL_RenderFillRectF(r, &dst);
        ++drawn_;
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    auto px = [](float f, int size) {
        return static_cast<int>(std::lround(f * static_cast<float>(size)));
    };
    // uv of the top-left corner and of the bottom-right one, picture space.
    int x0 = px(v[3].u, tw), x1 = px(v[1].u, tw);
    int y0 = px(v[3].v, th), y1 = px(v[1].v, th);
    // A span that rounds to nothing, or runs backwards, still reads one pixel. On a texture 256
    // wide, u from 0.25 to 0.5 reads 64 pixels starting at 64.
    SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    // The bottom-left corner's colour tints the whole quad. The modulation stays set on the cached
    // texture, which is why DrawTriangles resets it.
    SDL_SetTextureColorMod(texture, bl.r, bl.g, bl.b);
    SDL_SetTextureAlphaMod(texture, bl.a);
    SDL_RenderCopyF(r, texture, &src, &dst);
    ++drawn_;
}

void UiRenderer::DrawTriangles(SDL_Texture* texture, const UiDrawList& list, uint32_t first,
                               uint32_t count) {
    const float h = static_cast<float>(window_.height());
    if (texture) {  // the vertex colours tint; the texture's own modulation must not
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // Indices are expanded into plain vertices, three to a triangle, so SDL gets no index list.
    std::vector<SDL_Vertex> v(count);
    for (uint32_t k = 0; k < count; ++k) {
        const UiDrawList::Vertex& s = list.vertices[list.indices[first + k]];
        v[k] = {{s.x, h - s.y}, {s.r, s.g, s.b, s.a}, {s.u, s.v}};
    }
    // This mode governs untextured triangles; textured ones blend by the texture's own mode.
    SDL_SetRenderDrawBlendMode(window_.renderer(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(window_.renderer(), texture, v.data(), static_cast<int>(v.size()), nullptr,
                       0);
    ++drawn_;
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
