#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/media/FfmpegClipDecoder.h"
#include "platform/engine/media/VideoDecoder.h"

namespace wl {

class VideoPlayer;
class RenderTextures;
class AudioMixer;

// One video player's decoding: each asked time's frame goes into the player's render
// texture, and its sound track into the mixer while the player plays.
class DesktopVideoDecoder : public VideoDecoder {
public:
    DesktopVideoDecoder(VideoPlayer& player, RenderTextures& textures, AudioMixer* mixer,
                        bool blocking);
    ~DesktopVideoDecoder() override;

    void Frame(double time) override;
    // Once a frame: follows the player's pause and volume with the sound.
    void Sync();

    // The texture name a player draws into: its target texture, else its render target's (an
    // image's texture, or a mesh's material, which then shows it).
    static std::string TargetName(const VideoPlayer& player);
    bool opened() const { return opened_; }

    // Told when this decoder goes (its player dropped it).
    std::function<void(DesktopVideoDecoder*)> onGone;

private:
    bool Open();
    VideoPlayer& player_;
    RenderTextures& textures_;
    AudioMixer* mixer_;
    FfmpegClipDecoder clip_;
    bool tried_ = false;
    bool opened_ = false;
    bool soundOn_ = false;
    bool soundPaused_ = false;
    double shownTime_ = -1;  // start of the frame now in the texture
    int shownWidth_ = 0, shownHeight_ = 0;  // the target size it was fitted to
    double lastTime_ = -1;
};

}  // namespace wl
