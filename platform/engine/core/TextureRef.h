#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wl {

// What a draw command samples. Plain data: the backend resolves it to a GPU texture it keeps.
// In every kind texture coordinates are picture space: (0, 0) is the picture's top-left texel,
// v grows downwards (rows uploaded top row first need no flip; a backend flips its own render
// targets so they read the same way).
struct TextureRef {
    enum class Kind : uint8_t {
        None,       // no texture: the vertex colour alone (sample as opaque white)
        File,       // a PNG or JPEG file, `name` its full path (sprites, material textures)
        GlyphPage,  // page `page` of the text-shaping service's glyph atlas: one coverage byte
                    // per texel, drawn as the vertex colour with alpha × coverage
        Named,      // a picture made at run time by name (`name`): a camera's render target,
                    // a video player's target, the camera picture
        Encoded,    // PNG or JPEG bytes held in memory (`bytes`; `name` labels them in messages):
                    // textures that came inside a model file or a bundle, never on disk
    };

    Kind kind = Kind::None;
    std::string name;
    int page = 0;
    // File: what the pixels belong to (the Sprite or texture asset). A backend keeps a
    // weak_ptr to it and drops the GPU texture once it has expired (scene changes).
    std::shared_ptr<const void> owner;
    // Encoded: the picture's bytes; the reference keeps them alive, a backend only watches them
    // (the same pointer is the owner).
    std::shared_ptr<const std::vector<uint8_t>> bytes;

    static TextureRef File(std::string path, std::shared_ptr<const void> owner) {
        return {Kind::File, std::move(path), 0, std::move(owner), nullptr};
    }
    static TextureRef Glyphs(int page) { return {Kind::GlyphPage, {}, page, nullptr, nullptr}; }
    static TextureRef Named(std::string name) {
        return {Kind::Named, std::move(name), 0, nullptr, nullptr};
    }
    static TextureRef Encoded(std::shared_ptr<const std::vector<uint8_t>> bytes,
                              std::string label) {
        std::shared_ptr<const void> owner = bytes;
        return {Kind::Encoded, std::move(label), 0, std::move(owner), std::move(bytes)};
    }
    // A PNG or JPEG under the asset root by resource path without extension ("Tex/wood");
    // empty when there is none. Each call is a texture of its own.
    static TextureRef Picture(const std::string& resourcePath);

    bool empty() const { return kind == Kind::None; }
    // The same texture: commands with equal references may share one batch.
    bool operator==(const TextureRef& o) const {
        return kind == o.kind && page == o.page && name == o.name && owner == o.owner;
    }
};

}  // namespace wl
