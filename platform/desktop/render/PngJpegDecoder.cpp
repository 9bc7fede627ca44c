/*
 * Decodes PNG or JPEG bytes to RGBA, choosing the decoder by the leading bytes. Both decoders read
 * the header first, put the size to Admit, and only then allocate and decode, so a refused picture
 * costs no pixel memory. Decode turns a failed Result into false and an error text, leaving `out`
 * unchanged.
 */
#include "platform/desktop/render/PngJpegDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace wl {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The length is checked first, so input shorter than the signature is never read past its end.
bool StartsWith(std::span<const uint8_t> bytes, const uint8_t* sig, size_t n) {
    return bytes.size() >= n && std::memcmp(bytes.data(), sig, n) == 0;
}

// Frees the decoder on every return. Creating it can fail, so `h` may be null and is checked
// before use.
struct TjHandle {
    tjhandle h = tjInitDecompress();
    ~TjHandle() {
        if (h) tjDestroy(h);
    }
};

}  // namespace

bool PngJpegDecoder::Decode(std::span<const uint8_t> bytes, RgbaImage& out,
                            std::string& error) const {
    static constexpr uint8_t kJpegSignature[3] = {0xFF, 0xD8, 0xFF};
    // This failure stands when neither signature matches.
    Result<RgbaImage> decoded = Failure("not a PNG or JPEG picture");
    if (StartsWith(bytes, kPngSignature, sizeof kPngSignature)) decoded = DecodePng(bytes);
    else if (StartsWith(bytes, kJpegSignature, sizeof kJpegSignature)) decoded = DecodeJpeg(bytes);
    if (!decoded) {
        error = decoded.error();
        return false;
    }
    out = std::move(decoded).value();
    return true;
}

Result<RgbaImage> PngJpegDecoder::DecodePng(std::span<const uint8_t> bytes) const {
    png_image image;
    // libpng expects a zeroed structure with its version set before reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Every way out frees what libpng holds.
    struct Release {
        png_image& image;
        ~Release() { png_image_free(&image); }
    } release{image};
    // Reads the message when called and copies it into a string before Release frees the image.
    auto damaged = [&image] { return Failure(std::string("PNG: ") + image.message); };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return damaged();
    // libpng itself refuses sides beyond a million, so the casts cannot overflow.
    if (auto admit = Admit(static_cast<int>(image.width), static_cast<int>(image.height)); !admit)
        return admit.failure();
    // Must be set before PNG_IMAGE_SIZE, which depends on it: at four bytes a pixel, 10 by 5 needs
    // 200 bytes.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top row first.
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) return damaged();
    // libpng reports some damage only as a warning; such a picture is not what was sent.
    if (image.warning_or_error != 0) return damaged();
    return result;
}

Result<RgbaImage> PngJpegDecoder::DecodeJpeg(std::span<const uint8_t> bytes) const {
    TjHandle tj;
    if (!tj.h) return Failure("JPEG: decoder unavailable");
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(tj.h, data, size, &width, &height, &subsampling, &colorspace) != 0)
        return Failure(std::string("JPEG: ") + tjGetErrorStr2(tj.h));
    if (auto admit = Admit(width, height); !admit) return admit.failure();
    RgbaImage result;
    result.width = width;
    result.height = height;
    result.pixels.resize(result.stride() * static_cast<size_t>(height));
    // Stop on warnings (a cut-off file) and bound progressive scans (a CPU bomb).
    int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS | TJFLAG_ACCURATEDCT;
    // The pitch of 0 likewise packs the rows, at width times four bytes each.
    if (tjDecompress2(tj.h, data, size, result.pixels.data(), width, 0, height, TJPF_RGBA,
                      flags) != 0)
        return Failure(std::string("JPEG: ") + tjGetErrorStr2(tj.h));
    return result;
}

}  // namespace wl
