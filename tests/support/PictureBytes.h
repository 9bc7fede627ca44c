/*
 * Builds a test picture in memory and encodes pictures as PNG or JPEG bytes; both encoders throw
 * std::runtime_error on failure.
 */
#pragma once
#include <turbojpeg.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/desktop/render/PngWriter.h"
#include "platform/services/RgbaImage.h"

namespace wl::test {

// A picture with something in every channel: gradients across, alpha down.
inline RgbaImage Gradient(int width, int height) {
    RgbaImage img{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = img.at(x, y);
            // With width 5 the columns give 0, 63, 127, 191, 255; max(1, ...) avoids dividing by
            // zero when there is one column.
            p[0] = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
            // Wraps past 255: x + y = 64 gives 256, stored as 0.
            p[2] = static_cast<uint8_t>((x + y) * 4);
            // Runs from 255 in the first row to 127 in the last when there are several.
            p[3] = static_cast<uint8_t>(255 - y * 128 / std::max(1, height - 1));
        }
    return img;
}

inline std::vector<uint8_t> PngOf(const RgbaImage& img) {
    std::vector<uint8_t> out;
    std::string error;
    if (!PngWriter::Encode(img, out, error)) throw std::runtime_error(error);
    return out;
}

inline std::vector<uint8_t> JpegOf(const RgbaImage& img, int quality = 95) {
    tjhandle tj = tjInitCompress();
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // Pitch 0 means tightly packed rows; buf starts null so TurboJPEG allocates it, and out copies
    // it before tjFree.
    int rc = tjCompress2(tj, img.pixels.data(), img.width, 0, img.height, TJPF_RGBA, &buf, &size,
                         TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    std::vector<uint8_t> out(buf, buf + (rc == 0 ? size : 0));
    tjFree(buf);
    tjDestroy(tj);
    if (rc != 0) throw std::runtime_error("JPEG encoding failed");
    return out;
}

}  // namespace wl::test
