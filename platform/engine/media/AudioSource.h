#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/media/AudioClip.h"
#include "platform/engine/core/Component.h"

namespace wl {

class Registry;

// Plays a clip on virtual time: the time advances every frame and playback stops at the end
// unless it loops. The sound itself is made by an audio output told through outputHook.
class AudioSource : public Component {
    WL_COMPONENT(AudioSource, Component)
public:
    // What the audio output hears.
    struct Cue {
        enum class Kind { Play, Stop, Pause, UnPause, OneShot };
        Kind kind;
        AudioSource* source;
        std::shared_ptr<AudioClip> clip;
        float volume;  // 0 when muted
    };
    static std::function<void(const Cue&)> outputHook;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;
    float pitch = 1;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);

    bool isPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }
    float time() const { return time_; }
    void set_time(float t);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void Register(Registry& r);

private:
    struct Shot {
        std::shared_ptr<AudioClip> clip;
        float left;
    };
    void Tell(Cue::Kind kind, std::shared_ptr<AudioClip> c, float v);
    void Halt(bool tell);
    float Step() const;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::vector<Shot> oneShots_;
};

}  // namespace wl
