/*
 * Turns the pixels read through the engine's platform hooks into an opaque RGBA image and writes
 * that as a PNG.
 */
#include "platform/desktop/device/DesktopScreenRecorder.h"

#include <cstring>
#include <vector>

#include "platform/desktop/render/PngWriter.h"
#include "platform/engine/runtime/Engine.h"

namespace wl {

bool DesktopScreenRecorder::SaveScreenPng(const std::string& path, std::string& error) {
    PlatformHooks* platform = Engine::Instance().platform();
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    // The tests run left to right, so the sizes count after a successful read. A 4 by 2 picture
    // needs 24 bytes; with fewer the copy below would read past the buffer.
    if (!platform || !platform->ReadScreenPixels(rgb, w, h) || w <= 0 || h <= 0 ||
        rgb.size() < size_t(w) * h * 3) {
        error = "nothing is drawn";
        return false;
    }
    // The screen's rows come from the bottom up; a PNG's go top down.
    RgbaImage image;
    image.width = w;
    image.height = h;
    image.pixels.resize(image.stride() * h);
    for (int y = 0; y < h; ++y) {
        // With h = 3, y = 0 copies from row 2.
        const uint8_t* from = rgb.data() + size_t(h - 1 - y) * w * 3;
        uint8_t* to = image.at(0, y);
        for (int x = 0; x < w; ++x) {
            to[4 * x] = from[3 * x];
            to[4 * x + 1] = from[3 * x + 1];
            to[4 * x + 2] = from[3 * x + 2];
            to[4 * x + 3] = 255;
        }
    }
    return PngWriter::WriteFile(image, path, error);
}

}  // namespace wl
