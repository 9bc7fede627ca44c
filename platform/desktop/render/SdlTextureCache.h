#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace wl {

class Sprite;
class ImageDecoder;
class RenderTextures;
class GlyphAtlas;

// The renderer's textures: sprites decoded once, render textures and glyph pages uploaded
// again when they changed. A picture that cannot be decoded is logged once and drawn as
// nothing.
class SdlTextureCache {
public:
    SdlTextureCache(SDL_Renderer* renderer, const ImageDecoder& decoder)
        : renderer_(renderer), decoder_(decoder) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    SDL_Texture* ForSprite(const std::shared_ptr<Sprite>& sprite);
    SDL_Texture* ForNamed(const RenderTextures& textures, const std::string& name);
    SDL_Texture* ForGlyphPage(const GlyphAtlas& atlas, int page);
    // Drops sprite textures whose sprites are gone (scene changes).
    void Prune();

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t revision = 0;
        int width = 0, height = 0;
    };
    struct SpriteTexture {
        std::weak_ptr<Sprite> sprite;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* Upload(Uploaded& slot, const uint8_t* rgba, int width, int height,
                        uint64_t revision);
    SDL_Renderer* renderer_;
    const ImageDecoder& decoder_;
    std::map<const Sprite*, SpriteTexture> sprites_;
    std::map<std::string, Uploaded> named_;
    std::vector<Uploaded> pages_;
    std::vector<uint8_t> scratch_;
};

}  // namespace wl
