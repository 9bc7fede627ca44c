/*
 * Scales a frame into a new opaque image of the wanted size by picking the nearest source pixel
 * for each target pixel. A size of zero or less gives an empty image, and an empty frame gives
 * plain black.
 */
#include "platform/desktop/media/VideoFrameFit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wl {

RgbaImage VideoFrameFit::Fit(const RgbaImage& frame, int width, int height,
                             VideoPlayer::AspectRatio mode) {
    RgbaImage out;
    if (width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    out.pixels.assign(out.stride() * static_cast<size_t>(height), 0);
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;  // opaque black
    if (frame.empty()) return out;
    int w = width, h = height;
    if (mode == VideoPlayer::AspectRatio::FitInside) {
        // The smaller ratio lets both sides fit: 1920x1080 into 1024x1024 gives 1024x576, with y0
        // at 224.
        const double k = std::min(static_cast<double>(width) / frame.width,
                                  static_cast<double>(height) / frame.height);
        w = std::clamp(static_cast<int>(std::lround(frame.width * k)), 1, width);
        h = std::clamp(static_cast<int>(std::lround(frame.height * k)), 1, height);
    }
    const int x0 = (width - w) / 2, y0 = (height - h) / 2;
    for (int y = 0; y < h; ++y) {
        // Samples at pixel centres: 4 rows shrunk to 2 take rows 1 and 3.
        const int sy = std::min(frame.height - 1, static_cast<int>((y + 0.5) * frame.height / h));
        uint8_t* row = out.at(x0, y0 + y);
        for (int x = 0; x < w; ++x) {
            const int sx = std::min(frame.width - 1, static_cast<int>((x + 0.5) * frame.width / w));
            std::memcpy(row + static_cast<size_t>(x) * 4, frame.at(sx, sy), 4);
        }
    }
    return out;
}

}  // namespace wl
