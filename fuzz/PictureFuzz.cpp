// PNG and JPEG decoding of arbitrary bytes (camera pictures, textures, UI images).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/desktop/render/PngJpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const wl::PngJpegDecoder decoder;
    wl::RgbaImage image;
    std::string error;
    if (!decoder.Decode(std::span<const uint8_t>(data, size), image, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // Whatever is accepted is a whole picture of the size it claims.
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        __builtin_trap();
    return 0;
}
