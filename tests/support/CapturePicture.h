#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/desktop/render/TurboJpegEncoder.h"
#include "platform/engine/core/Base64.h"
#include "platform/services/RgbTexture.h"
#include "platform/services/Services.h"

namespace wl::test {

// A camera picture from the fixtures as the AR scan sends it: the screen showing it, copied
// into a capture buffer of the given size at the given place, JPEG at quality 75, Base64.
inline std::string CaptureAsSent(const std::string& file, int bufferW, int bufferH, int destX,
                                 int destY) {
    PngJpegDecoder decoder;
    RgbaImage shown;
    std::string error;
    if (!decoder.DecodeFile(file, shown, error)) throw std::runtime_error(file + ": " + error);
    // The screen's rows from the bottom up.
    std::vector<uint8_t> screen(size_t(shown.width) * shown.height * 3);
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            for (int c = 0; c < 3; ++c)
                screen[(size_t(shown.height - 1 - y) * shown.width + x) * 3 + c] = shown.at(x, y)[c];
    RgbTexture capture(bufferW, bufferH);
    capture.ReadPixels(screen.data(), shown.width, shown.height, 0, 0, shown.width, shown.height,
                       destX, destY);
    TurboJpegEncoder jpeg;
    JpegEncoder* before = Services::jpeg;
    Services::jpeg = &jpeg;
    std::vector<uint8_t> bytes = capture.EncodeToJPG();
    Services::jpeg = before;
    return Base64::Encode(bytes);
}

}  // namespace wl::test
