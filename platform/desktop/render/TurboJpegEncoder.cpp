/*
 * Compresses a tightly packed RGB picture into JPEG bytes in memory, and returns an empty vector
 * for unusable input or a failed compression.
 */
#include "platform/desktop/render/TurboJpegEncoder.h"

#include <turbojpeg.h>

#include <algorithm>

namespace wl {

std::vector<uint8_t> TurboJpegEncoder::EncodeRgb(const uint8_t* rgb, int width, int height,
                                                 int quality, bool bottomUp) const {
    if (!rgb || width <= 0 || height <= 0) return {};
    tjhandle h = tjInitCompress();
    if (!h) return {};
    // Starting from null, the library allocates the output itself, so tjFree releases it after the
    // copy.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    int flags = bottomUp ? TJFLAG_BOTTOMUP : 0;
    int rc = tjCompress2(h, rgb, width, width * 3, height, TJPF_RGB, &out, &size, TJSAMP_420,
                         std::clamp(quality, 1, 100), flags);
    std::vector<uint8_t> bytes;
    if (rc == 0 && out) bytes.assign(out, out + size);
    tjFree(out);
    tjDestroy(h);
    return bytes;
}

}  // namespace wl
