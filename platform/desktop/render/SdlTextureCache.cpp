/*
 * Hands out SDL textures for picture files, named run-time pictures and glyph pages, and owns them
 * all until its destructor. Named pictures and pages go through Upload, which compares revisions
 * and touches the pixels only when they differ. Files are decoded on first request and keyed by
 * their owner's address; Prune frees those whose owner has died.
 */
#include "platform/desktop/render/SdlTextureCache.h"

#include <SDL.h>

#include "platform/desktop/render/RenderTextures.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/TextShaping.h"
#include "platform/services/ImageDecoder.h"

namespace wl {

// Has to run before the SDL renderer is destroyed, because SDL frees a renderer's textures along
// with it.
SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, s] : files_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    for (auto& [name, u] : named_)
        if (u.texture) SDL_DestroyTexture(u.texture);
    for (auto& u : pages_)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

SDL_Texture* SdlTextureCache::Upload(Uploaded& slot, const uint8_t* rgba, int width, int height,
                                     uint64_t revision) {
    if (slot.texture && slot.revision == revision) return slot.texture;
    // An SDL texture cannot change its size, so a new size needs a new texture; at the same size
    // the old one is overwritten.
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

SDL_Texture* SdlTextureCache::ForFile(const std::string& path,
                                      const std::shared_ptr<const void>& owner) {
    if (!owner) return nullptr;
    auto it = files_.find(owner.get());
    // An address can be reused once its owner has died. The weak pointer tells the new owner from
    // the old one, so a stale picture is not returned for it.
    if (it != files_.end() && it->second.owner.lock() == owner && it->second.path == path)
        return it->second.texture;
    if (it != files_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
    FileTexture entry{owner, path, nullptr};
    RgbaImage pixels;
    std::string error;
    if (decoder_.DecodeFile(path, pixels, error)) {
        // The slot is thrown away and only its texture kept. File pictures are not compared by
        // revision afterwards, so the 1 has no further use.
        Uploaded slot;
        entry.texture = Upload(slot, pixels.pixels.data(), pixels.width, pixels.height, 1);
    } else {
        Log::Warning("Picture not shown: {0}", error);
    }
    // A failed decode is stored too, with a null texture, so later calls return null without
    // reading the file or logging again.
    files_[owner.get()] = entry;
    return entry.texture;
}

SDL_Texture* SdlTextureCache::ForNamed(const RenderTextures& textures, const std::string& name) {
    const RenderTextures::Entry* e = textures.Get(name);
    if (!e || e->image.empty()) return nullptr;
    return Upload(named_[name], e->image.pixels.data(), e->image.width, e->image.height,
                  e->revision);
}

SDL_Texture* SdlTextureCache::ForGlyphPage(const TextShaping& shaping, int page) {
    TextShaping::Page p = shaping.PageAt(page);
    if (!p.coverage || p.size <= 0) return nullptr;
    if (pages_.size() <= static_cast<size_t>(page)) pages_.resize(static_cast<size_t>(page) + 1);
    Uploaded& slot = pages_[static_cast<size_t>(page)];
    // Upload makes the same test, but asking here first saves expanding the whole page.
    if (slot.texture && slot.revision == p.revision) return slot.texture;
    // White ink whose alpha is the coverage: vertex colours tint it.
    const size_t texels = static_cast<size_t>(p.size) * static_cast<size_t>(p.size);
    // Four bytes for each coverage byte: a 256 by 256 page has 65536 texels and needs 262144
    // bytes. The buffer is a member so its memory is reused between pages.
    scratch_.resize(texels * 4);
    for (size_t i = 0; i < texels; ++i) {
        scratch_[4 * i] = scratch_[4 * i + 1] = scratch_[4 * i + 2] = 255;
        scratch_[4 * i + 3] = p.coverage[i];
    }
    return Upload(slot, scratch_.data(), p.size, p.size, p.revision);
}

void SdlTextureCache::Prune() {
    for (auto it = files_.begin(); it != files_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = files_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace wl
