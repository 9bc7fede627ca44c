#pragma once
#include <vector>

#include "platform/desktop/render/RenderTextures.h"

namespace wl {

class AudioMixer;
class DesktopVideoDecoder;

// Gives every video player a desktop decoder (VideoPlayer::decoderFactory) and keeps their
// sound in step once a frame. Blocking decoders wait for each exact frame (virtual time).
class DesktopVideoOutput {
public:
    DesktopVideoOutput(AudioMixer* mixer, bool blocking) : mixer_(mixer), blocking_(blocking) {}
    ~DesktopVideoOutput();
    DesktopVideoOutput(const DesktopVideoOutput&) = delete;
    DesktopVideoOutput& operator=(const DesktopVideoOutput&) = delete;

    void Install();
    void Uninstall();
    // Pause and volume of every live player's sound.
    void Sync();

    RenderTextures& textures() { return textures_; }
    size_t liveDecoders() const { return live_.size(); }

private:
    AudioMixer* mixer_;
    bool blocking_;
    bool installed_ = false;
    RenderTextures textures_;
    std::vector<DesktopVideoDecoder*> live_;
};

}  // namespace wl
