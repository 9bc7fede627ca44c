/*
 * Loads a whole picture file into memory within the size limit and hands it to the subclass's
 * Decode, adding the path to any error; Admit lets a decoder check declared dimensions before it
 * allocates pixels.
 */
#include "platform/services/ImageDecoder.h"

#include <fstream>
#include <vector>

namespace wl {

bool ImageDecoder::DecodeFile(const std::string& path, RgbaImage& out, std::string& error) const {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // The stream was opened at its end, so the position is the file size.
    auto size = static_cast<uint64_t>(in.tellg());
    if (size > limits_.maxFileBytes) {
        error = path + " is larger than " + std::to_string(limits_.maxFileBytes) + " bytes";
        return false;
    }
    std::vector<uint8_t> bytes(size);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "cannot read " + path;
        return false;
    }
    if (!Decode(bytes, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

Result<void> ImageDecoder::Admit(int width, int height) const {
    if (width <= 0 || height <= 0) return Failure("picture has no pixels");
    // The product is taken in 64 bits so it cannot overflow int. By default 8192x2048 just passes,
    // while 8192x2049 has too many pixels.
    if (width > limits_.maxSide || height > limits_.maxSide ||
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > limits_.maxPixels)
        return Failure("picture of " + std::to_string(width) + "x" + std::to_string(height) +
                       " exceeds the size limit");
    return {};
}

}  // namespace wl
