/*
 * Builds sprites from the size in a picture's header, without decoding pixels. FromFile and
 * FromMemory both rely on ReadSize, which recognises the format by its leading bytes rather than
 * by the file name, and they return null when neither format matches. LoadResource leaves the
 * loading to Resources.
 */
#include "platform/engine/ui/Sprite.h"

#include "platform/engine/core/ByteReader.h"
#include "platform/engine/core/Resources.h"

namespace wl {

std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& path) {
    return Resources::Load<Sprite>(path);
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& fullPath) {
    auto bytes = Resources::ReadBytes(fullPath);
    int w = 0, h = 0;
    if (!bytes || !ReadSize(*bytes, w, h)) return nullptr;
    auto s = std::make_shared<Sprite>();
    // Both names take the full path; the bytes read for the header are not kept in the sprite.
    s->path = fullPath;
    s->file = fullPath;
    s->width = w;
    s->height = h;
    s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    return s;
}

std::shared_ptr<Sprite> Sprite::FromMemory(const std::string& name,
                                           std::shared_ptr<const std::vector<uint8_t>> bytes) {
    int w = 0, h = 0;
    if (!bytes ||
        !ReadSize({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, w, h))
        return nullptr;
    auto s = std::make_shared<Sprite>();
    s->path = name;
    s->bytes = std::move(bytes);
    s->width = w;
    s->height = h;
    s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    return s;
}

bool Sprite::ReadSize(std::string_view bytes, int& width, int& height) {
    // Each reader starts again at the first byte and writes the outputs only on success, so a
    // failed PNG attempt does not disturb the JPEG one.
    return ReadPngSize(bytes, width, height) || ReadJpegSize(bytes, width, height);
}

bool Sprite::ReadPngSize(std::string_view bytes, int& width, int& height) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    ByteReader r(bytes);
    if (r.Bytes(8) != kSignature) return false;
    r.U32BE();  // chunk length
    if (r.Bytes(4) != "IHDR") return false;
    // These are two declarators, so width is read before height, the order in which PNG stores
    // them.
    uint32_t w = r.U32BE(), h = r.U32BE();
    // The format caps both at 2^31 - 1.
    if (!r.ok() || w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Sprite::ReadJpegSize(std::string_view bytes, int& width, int& height) {
    ByteReader r(bytes);
    if (r.U8() != 0xFF || r.U8() != 0xD8) return false;
    while (r.ok()) {
        if (r.U8() != 0xFF) return false;
        uint8_t marker = r.U8();
        while (marker == 0xFF && r.ok()) marker = r.U8();  // fill bytes
        if (!r.ok()) return false;
        // These markers stand alone; reading a length here would swallow the next marker.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return false;  // image data before any frame
        uint16_t len = r.U16BE();
        if (len < 2) return false;
        // C4, C8 and CC fall inside the frame range but do not start a frame.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                     marker != 0xCC;
        if (frame) {
            r.U8();  // sample precision
            // JPEG stores height before width, the reverse of PNG.
            uint16_t h = r.U16BE(), w = r.U16BE();
            if (!r.ok() || w == 0 || h == 0) return false;
            width = w;
            height = h;
            return true;
        }
        // The length includes its own two bytes, already read: a length of 16 leaves 14 to skip.
        // The check for len below 2 keeps this from wrapping.
        r.Skip(len - 2u);
    }
    return false;
}

}  // namespace wl
