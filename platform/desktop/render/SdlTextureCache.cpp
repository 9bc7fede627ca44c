#include "platform/desktop/render/SdlTextureCache.h"

#include <SDL.h>

#include "platform/desktop/render/GlyphAtlas.h"
#include "platform/desktop/render/RenderTextures.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/services/ImageDecoder.h"

namespace wl {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, s] : sprites_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    for (auto& [name, u] : named_)
        if (u.texture) SDL_DestroyTexture(u.texture);
    for (auto& u : pages_)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

SDL_Texture* SdlTextureCache::Upload(Uploaded& slot, const uint8_t* rgba, int width, int height,
                                     uint64_t revision) {
    if (slot.texture && slot.revision == revision) return slot.texture;
    if (slot.texture && (slot.width != width || slot.height != height)) {
        SDL_DestroyTexture(slot.texture);
        slot.texture = nullptr;
    }
    if (!slot.texture) {
        slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!slot.texture) return nullptr;
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        slot.width = width;
        slot.height = height;
    }
    SDL_UpdateTexture(slot.texture, nullptr, rgba, width * 4);
    slot.revision = revision;
    return slot.texture;
}

SDL_Texture* SdlTextureCache::ForSprite(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return nullptr;
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end() && it->second.sprite.lock() == sprite) return it->second.texture;
    if (it != sprites_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
    SpriteTexture entry{sprite, nullptr};
    RgbaImage pixels;
    std::string error;
    if (decoder_.DecodeFile(sprite->file, pixels, error)) {
        Uploaded slot;
        entry.texture = Upload(slot, pixels.pixels.data(), pixels.width, pixels.height, 1);
    } else {
        Log::Warning("Picture not shown: {0}", error);
    }
    sprites_[sprite.get()] = entry;
    return entry.texture;
}

SDL_Texture* SdlTextureCache::ForNamed(const RenderTextures& textures, const std::string& name) {
    const RenderTextures::Entry* e = textures.Get(name);
    if (!e || e->image.empty()) return nullptr;
    return Upload(named_[name], e->image.pixels.data(), e->image.width, e->image.height,
                  e->revision);
}

SDL_Texture* SdlTextureCache::ForGlyphPage(const GlyphAtlas& atlas, int page) {
    if (page < 0 || page >= atlas.pageCount()) return nullptr;
    if (pages_.size() <= static_cast<size_t>(page)) pages_.resize(static_cast<size_t>(page) + 1);
    Uploaded& slot = pages_[static_cast<size_t>(page)];
    const GlyphAtlas::Page& p = atlas.page(page);
    if (slot.texture && slot.revision == p.revision) return slot.texture;
    // White ink whose alpha is the coverage: vertex colours tint it.
    scratch_.resize(p.coverage.size() * 4);
    for (size_t i = 0; i < p.coverage.size(); ++i) {
        scratch_[4 * i] = scratch_[4 * i + 1] = scratch_[4 * i + 2] = 255;
        scratch_[4 * i + 3] = p.coverage[i];
    }
    return Upload(slot, scratch_.data(), atlas.pageSize(), atlas.pageSize(), p.revision);
}

void SdlTextureCache::Prune() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.sprite.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace wl
