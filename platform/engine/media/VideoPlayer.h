#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/media/VideoClip.h"
#include "platform/engine/media/VideoDecoder.h"

namespace wl {

class Registry;

// Plays a video clip on the frame clock and draws into a render target. The end of the clip
// raises loopPointReached once; a looping player wraps and raises it at every loop.
class VideoPlayer : public Component {
    WL_COMPONENT(VideoPlayer, Component)
public:
    // Made when a clip is prepared, if set (desktop decoding); asked for a frame each update.
    static std::function<std::unique_ptr<VideoDecoder>(VideoPlayer&)> decoderFactory;

    std::shared_ptr<VideoClip> clip;
    bool isLooping = false;
    bool playOnAwake = true;
    float playbackSpeed = 1;
    std::string targetTexture;      // name of the texture it draws into
    Handle<GameObject> renderTarget;  // the object that shows the picture
    // The size of the texture it draws into, in pixels; 0 for the clip's own size. A clip of
    // another shape fills it as aspectRatio says.
    int targetWidth = 0;
    int targetHeight = 0;
    enum class AspectRatio { Stretch, FitInside };  // FitInside: whole, centred, bars black
    AspectRatio aspectRatio = AspectRatio::Stretch;

    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*> prepareCompleted;

    void Play();
    void Pause();
    void Stop();
    // Preparation completes in the next update, so a handler subscribed after this call
    // still hears it.
    void Prepare();

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isPrepared() const { return prepared_; }
    double time() const { return time_; }
    void set_time(double t);
    double length() const { return clip ? clip->duration : 0; }

    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;
    void SetDirectAudioMute(int track, bool mute);
    bool GetDirectAudioMute(int track) const;

    VideoDecoder* decoder() const { return decoder_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Register(Registry& r);

    static constexpr int kMaxAudioTracks = 64;

private:
    struct AudioTrack {
        float volume = 1;
        bool mute = false;
    };
    void Adopt();
    void FinishPrepare();
    void Advance(double dt);
    std::shared_ptr<VideoClip> current_;  // the clip time_ belongs to
    bool playing_ = false;
    bool paused_ = false;
    bool prepared_ = false;
    bool preparing_ = false;
    bool ended_ = false;
    double time_ = 0;
    std::vector<AudioTrack> tracks_;
    std::unique_ptr<VideoDecoder> decoder_;
};

}  // namespace wl
