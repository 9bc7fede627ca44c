#include "platform/desktop/render/PngJpegDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace wl {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool StartsWith(std::span<const uint8_t> bytes, const uint8_t* sig, size_t n) {
    return bytes.size() >= n && std::memcmp(bytes.data(), sig, n) == 0;
}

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
    if (StartsWith(bytes, kPngSignature, sizeof kPngSignature)) return DecodePng(bytes, out, error);
    if (StartsWith(bytes, kJpegSignature, sizeof kJpegSignature))
        return DecodeJpeg(bytes, out, error);
    error = "not a PNG or JPEG picture";
    return false;
}

bool PngJpegDecoder::DecodePng(std::span<const uint8_t> bytes, RgbaImage& out,
                               std::string& error) const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    // libpng itself refuses sides beyond a million, so the casts cannot overflow.
    if (!Admit(static_cast<int>(image.width), static_cast<int>(image.height), error)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    RgbaImage result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    // libpng reports some damage only as a warning; such a picture is not what was sent.
    if (image.warning_or_error != 0) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    out = std::move(result);
    return true;
}

bool PngJpegDecoder::DecodeJpeg(std::span<const uint8_t> bytes, RgbaImage& out,
                                std::string& error) const {
    TjHandle tj;
    if (!tj.h) {
        error = "JPEG: decoder unavailable";
        return false;
    }
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(tj.h, data, size, &width, &height, &subsampling, &colorspace) != 0) {
        error = std::string("JPEG: ") + tjGetErrorStr2(tj.h);
        return false;
    }
    if (!Admit(width, height, error)) return false;
    RgbaImage result;
    result.width = width;
    result.height = height;
    result.pixels.resize(result.stride() * static_cast<size_t>(height));
    // Stop on warnings (a cut-off file) and bound progressive scans (a CPU bomb).
    int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS | TJFLAG_ACCURATEDCT;
    if (tjDecompress2(tj.h, data, size, result.pixels.data(), width, 0, height, TJPF_RGBA,
                      flags) != 0) {
        error = std::string("JPEG: ") + tjGetErrorStr2(tj.h);
        return false;
    }
    out = std::move(result);
    return true;
}

}  // namespace wl
