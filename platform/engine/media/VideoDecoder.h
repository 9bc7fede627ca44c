#pragma once

namespace wl {

// Turns a clip's time into a picture in the player's render target (desktop decoding).
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    virtual void Frame(double time) = 0;
};

}  // namespace wl
