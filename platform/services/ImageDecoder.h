#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/core/Result.h"
#include "platform/services/RgbaImage.h"

namespace wl {

// Turns encoded picture bytes (downloaded content included, so untrusted) into RGBA pixels.
// Failure is false plus a message; no input may crash or exhaust memory.
class ImageDecoder {
public:
    // Refused before any pixel memory is taken, so a tiny file cannot claim gigabytes.
    struct Limits {
        int maxSide = 8192;
        uint64_t maxPixels = 4096ull * 4096ull;
        uint64_t maxFileBytes = 64ull << 20;
    };

    virtual ~ImageDecoder() = default;
    virtual bool Decode(std::span<const uint8_t> bytes, RgbaImage& out,
                        std::string& error) const = 0;
    // Reads the file (up to maxFileBytes) and decodes it.
    bool DecodeFile(const std::string& path, RgbaImage& out, std::string& error) const;

    const Limits& limits() const { return limits_; }
    void set_limits(const Limits& l) { limits_ = l; }

protected:
    // Shared check of declared dimensions against the limits.
    Result<void> Admit(int width, int height) const;

private:
    Limits limits_;
};

}  // namespace wl
