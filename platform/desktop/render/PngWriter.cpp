/*
 * Turns an RgbaImage into PNG bytes through libpng's simplified API and puts them on disk by way
 * of a temporary file. WriteFile encodes before it opens anything, so a picture that cannot be
 * encoded leaves the disk untouched. Failure is a false return with a message in error.
 */
#include "platform/desktop/render/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace wl {

bool PngWriter::Encode(const RgbaImage& image, std::vector<uint8_t>& out, std::string& error) {
    // A buffer shorter than stride times height would have libpng read past its end; a longer one
    // passes.
    if (image.empty() || image.pixels.size() < image.stride() * static_cast<size_t>(image.height)) {
        error = "PNG: no pixels to write";
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Given no buffer, libpng only works out the size; the second call writes. The row stride of 0
    // means tightly packed rows.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        error = std::string("PNG: ") + png.message;
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        error = std::string("PNG: ") + png.message;
        return false;
    }
    out.resize(size);
    return true;
}

bool PngWriter::WriteFile(const RgbaImage& image, const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!Encode(image, bytes, error)) return false;
    std::string temp = path + ".part";
    {
        // The block closes the stream before the rename.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) {
            error = "cannot write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace wl
