#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/render/GlTexture.h"
#include "platform/engine/core/TextureRef.h"

namespace wl {

class ImageDecoder;
class RenderTextures;
class TextShaping;

// The GPU textures draw commands name: picture files and pictures held in memory decoded once
// (dropped when what owns the pixels is gone), glyph pages and run-time pictures uploaded again
// when their revision moved, and render targets the renderer drew itself. A picture that cannot be
// decoded is logged once and draws as nothing.
class GlTextureCache {
public:
    // What a texture reference resolves to: a texture id (0: none), whether it is coverage and
    // whether any texel is see-through.
    struct Resolved {
        unsigned id = 0;
        bool coverage = false;
        bool opaque = true;
        int width = 0, height = 0;
        // Rows run from the bottom (GL's own render targets): v must be turned over.
        bool bottomUp = false;
    };

    GlTextureCache(const ImageDecoder& decoder, const RenderTextures* pictures, TextShaping* text)
        : decoder_(decoder), pictures_(pictures), text_(text) {}

    void set_text(TextShaping* text) { text_ = text; }
    // A render target under a name (a camera's picture), found before run-time pictures.
    void SetTarget(const std::string& name, unsigned texture, int width, int height);
    void RemoveTarget(const std::string& name);

    Resolved Resolve(const TextureRef& ref);
    // The pixel size of a named picture (render target or run-time picture); false while
    // there is none.
    bool SizeOf(const std::string& name, int& width, int& height) const;
    // One opaque white texel: what an unset texture samples as.
    unsigned white();
    // Drops file and in-memory textures whose owners are gone (scene changes).
    void Prune();
    size_t fileCount() const { return files_.size(); }

private:
    struct FileTexture {
        std::weak_ptr<const void> owner;
        bool ownerless = false;
        GlTexture texture;
    };
    struct Uploaded {
        GlTexture texture;
        uint64_t revision = 0;
    };
    Resolved FromPicture(const TextureRef& ref);
    static Resolved Of(const GlTexture& t) {
        return {t.id(), false, t.opaque(), t.width(), t.height(), false};
    }
    const ImageDecoder& decoder_;
    const RenderTextures* pictures_;
    TextShaping* text_;
    std::map<std::pair<std::string, const void*>, FileTexture> files_;
    std::map<std::string, Uploaded> named_;
    std::vector<Uploaded> pages_;
    std::map<std::string, Resolved> targets_;
    GlTexture white_;
};

}  // namespace wl
