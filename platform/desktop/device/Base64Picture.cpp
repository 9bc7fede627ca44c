/*
 * Turns Base64 text into pixels in two steps, text to bytes and bytes to image; a failure in the
 * first ends the call before the picture decoder runs.
 */
#include "platform/desktop/device/Base64Picture.h"

#include <cstdint>
#include <vector>

#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/engine/core/Base64.h"

namespace wl {

bool Base64Picture::Decode(const std::string& text, RgbaImage& out, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!Base64::Decode(text, bytes)) {
        error = "not Base64 text";
        return false;
    }
    PngJpegDecoder decoder;
    return decoder.Decode(bytes, out, error);
}

}  // namespace wl
