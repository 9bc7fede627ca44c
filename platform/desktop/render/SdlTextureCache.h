#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace wl {

class ImageDecoder;
class RenderTextures;
class TextShaping;

// The renderer's textures: picture files decoded once while their owner lives, render textures
// and glyph pages uploaded again when they changed. A picture that cannot be decoded is logged
// once and drawn as nothing.
class SdlTextureCache {
public:
    SdlTextureCache(SDL_Renderer* renderer, const ImageDecoder& decoder)
        : renderer_(renderer), decoder_(decoder) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // A picture file (TextureRef::Kind::File): path and the object its pixels belong to.
    SDL_Texture* ForFile(const std::string& path, const std::shared_ptr<const void>& owner);
    SDL_Texture* ForNamed(const RenderTextures& textures, const std::string& name);
    SDL_Texture* ForGlyphPage(const TextShaping& shaping, int page);
    // Drops picture textures whose owners are gone (scene changes).
    void Prune();

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t revision = 0;
        int width = 0, height = 0;
    };
    struct FileTexture {
        std::weak_ptr<const void> owner;
        std::string path;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* Upload(Uploaded& slot, const uint8_t* rgba, int width, int height,
                        uint64_t revision);
    SDL_Renderer* renderer_;
    const ImageDecoder& decoder_;
    std::map<const void*, FileTexture> files_;
    std::map<std::string, Uploaded> named_;
    std::vector<Uploaded> pages_;
    std::vector<uint8_t> scratch_;
};

}  // namespace wl
