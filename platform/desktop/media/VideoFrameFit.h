#pragma once
#include "platform/engine/media/VideoPlayer.h"
#include "platform/services/RgbaImage.h"

namespace wl {

// A decoded frame put into a render target of another size: stretched over it, or whole and
// centred at its own aspect with black bars (nearest texel; frames change every few frames,
// so the copy stays cheap).
class VideoFrameFit {
public:
    static RgbaImage Fit(const RgbaImage& frame, int width, int height,
                         VideoPlayer::AspectRatio mode);
};

}  // namespace wl
