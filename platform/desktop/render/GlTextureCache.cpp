/*
 * Turns texture references into GL textures, uploading on demand. Decoded pictures are keyed by
 * name and owner, glyph pages by index and run-time pictures by name; render targets are only
 * registered here, not owned. Resolve returns id 0 when there is nothing to draw. Prune drops
 * decoded pictures by their owner's lifetime, while pages and run-time pictures are refreshed by
 * revision.
 */
#include "platform/desktop/render/GlTextureCache.h"

#include "platform/desktop/render/RenderTextures.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/TextShaping.h"
#include "platform/services/ImageDecoder.h"

namespace wl {

void GlTextureCache::SetTarget(const std::string& name, unsigned texture, int width, int height) {
    // Marked opaque, not coverage, and bottom-up. Only the id is stored, so whoever made the
    // texture must delete it and call RemoveTarget or SetTarget when it changes.
    targets_[name] = {texture, false, true, width, height, true};
}

void GlTextureCache::RemoveTarget(const std::string& name) { targets_.erase(name); }

GlTextureCache::Resolved GlTextureCache::FromPicture(const TextureRef& ref) {
    // The owner's address is part of the key, so two owners using the same name get separate
    // textures.
    auto key = std::make_pair(ref.name, ref.owner.get());
    auto it = files_.find(key);
    if (it != files_.end()) {
        if (it->second.ownerless || !it->second.owner.expired()) return Of(it->second.texture);
        files_.erase(it);  // the owner went and its address came back
    }
    FileTexture entry;
    entry.owner = ref.owner;
    // An empty weak pointer also reports expired; this flag tells a picture that never had an
    // owner from one whose owner has gone.
    entry.ownerless = !ref.owner;
    RgbaImage pixels;
    std::string error;
    bool decoded = false;
    if (ref.kind == TextureRef::Kind::File)
        decoded = decoder_.DecodeFile(ref.name, pixels, error);
    else if (ref.bytes)
        decoded = decoder_.Decode(*ref.bytes, pixels, error);
    else
        error = "no bytes";
    if (!decoded && ref.kind == TextureRef::Kind::Encoded) error = ref.name + ": " + error;
    if (decoded)
        entry.texture.Upload(pixels.pixels.data(), pixels.width, pixels.height,
                             GlTexture::Format::Rgba);
    else
        Log::Warning("Picture not shown: {0}", error);
    // A failed decode is stored too, with an empty texture, so the next request finds the entry
    // and neither decodes nor logs again.
    auto& slot = files_[key] = std::move(entry);
    return Of(slot.texture);
}

GlTextureCache::Resolved GlTextureCache::Resolve(const TextureRef& ref) {
    switch (ref.kind) {
        case TextureRef::Kind::None:
            return {};
        case TextureRef::Kind::File:
        case TextureRef::Kind::Encoded:
            return FromPicture(ref);
        case TextureRef::Kind::GlyphPage: {
            if (!text_ || ref.page < 0 || ref.page >= text_->pageCount()) return {};
            const auto index = static_cast<size_t>(ref.page);
            // Resizing can move the slots, so the reference below is taken only afterwards. Moving
            // a slot hands over its GL name without uploading again.
            if (pages_.size() <= index) pages_.resize(index + 1);
            Uploaded& slot = pages_[index];
            TextShaping::Page page = text_->PageAt(ref.page);
            // The texture test matters because a new slot's revision is 0, which could equal the
            // page's own.
            if (!slot.texture || slot.revision != page.revision) {
                // Glyphs are rasterised at their size on screen: texel for pixel, never blurred
                // by a fractional pen position.
                slot.texture.Upload(page.coverage, page.size, page.size,
                                    GlTexture::Format::Coverage, false);
                slot.revision = page.revision;
            }
            Resolved r = Of(slot.texture);
            // Of describes an ordinary picture, so the coverage flag has to be set here.
            r.coverage = true;
            r.opaque = false;
            return r;
        }
        case TextureRef::Kind::Named: {
            if (auto t = targets_.find(ref.name); t != targets_.end()) return t->second;
            const RenderTextures::Entry* e = pictures_ ? pictures_->Get(ref.name) : nullptr;
            // Nothing is uploaded for a missing or empty picture, and an earlier texture under
            // that name isn't returned either.
            if (!e || e->image.empty()) return {};
            Uploaded& slot = named_[ref.name];
            if (!slot.texture || slot.revision != e->revision) {
                slot.texture.Upload(e->image.pixels.data(), e->image.width, e->image.height,
                                    GlTexture::Format::Rgba);
                slot.revision = e->revision;
            }
            return Of(slot.texture);
        }
    }
    return {};
}

// Looks in the same order as Resolve, so the size belongs to the picture that would be drawn. It
// reads the stored image and uploads nothing, so it works before the first draw.
bool GlTextureCache::SizeOf(const std::string& name, int& width, int& height) const {
    if (auto t = targets_.find(name); t != targets_.end()) {
        width = t->second.width;
        height = t->second.height;
        return true;
    }
    const RenderTextures::Entry* e = pictures_ ? pictures_->Get(name) : nullptr;
    if (!e || e->image.empty()) return false;
    width = e->image.width;
    height = e->image.height;
    return true;
}

unsigned GlTextureCache::white() {
    // Made on first use, when a GL context must be current, then kept as long as the cache.
    if (!white_) {
        const uint8_t texel[4] = {255, 255, 255, 255};
        white_.Upload(texel, 1, 1, GlTexture::Format::Rgba, false);
    }
    return white_.id();
}

void GlTextureCache::Prune() {
    for (auto it = files_.begin(); it != files_.end();) {
        // Ownerless pictures stay for the cache's lifetime, as no owner's end can release them.
        if (!it->second.ownerless && it->second.owner.expired())
            it = files_.erase(it);
        else
            ++it;
    }
}

}  // namespace wl
