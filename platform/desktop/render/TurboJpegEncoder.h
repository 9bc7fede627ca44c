#pragma once
#include "platform/services/JpegEncoder.h"

namespace wl {

// JPEG through libjpeg-turbo, 4:2:0 as a phone's encoder writes it. Any thread may encode.
class TurboJpegEncoder : public JpegEncoder {
public:
    std::vector<uint8_t> EncodeRgb(const uint8_t* rgb, int width, int height, int quality,
                                   bool bottomUp) const override;
};

}  // namespace wl
