#pragma once
#include "platform/services/ImageDecoder.h"

namespace wl {

// PNG through libpng and JPEG through libjpeg-turbo, told apart by their signatures.
// Truncated or damaged data is refused rather than padded out.
class PngJpegDecoder : public ImageDecoder {
public:
    bool Decode(std::span<const uint8_t> bytes, RgbaImage& out,
                std::string& error) const override;

private:
    Result<RgbaImage> DecodePng(std::span<const uint8_t> bytes) const;
    Result<RgbaImage> DecodeJpeg(std::span<const uint8_t> bytes) const;
};

}  // namespace wl
