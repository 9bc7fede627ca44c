/*
 * Runs a video clip as a small state machine driven by Update. Play and Prepare only ask for
 * preparation; the next Update creates the decoder, raises prepareCompleted, and from then on
 * moves the time and asks the decoder for a picture. Since clip can be assigned directly, Adopt
 * compares it with current_ and resets the state when they differ. Event handlers can call back
 * into the player, so state is settled before an event is raised.
 */
#include "platform/engine/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Time.h"

namespace wl {

std::function<std::unique_ptr<VideoDecoder>(VideoPlayer&)> VideoPlayer::decoderFactory;

namespace {
// A clip shorter than a frame must not raise hundreds of loop events in one update.
constexpr int kMaxLoopsPerUpdate = 16;
}  // namespace

// A new clip, assigned directly or through a field, starts from its beginning.
void VideoPlayer::Adopt() {
    if (clip == current_) return;
    current_ = clip;
    time_ = 0;
    ended_ = false;
    prepared_ = false;
    decoder_.reset();
    if (!clip) {
        playing_ = paused_ = preparing_ = false;
    } else if (playing_ || preparing_) {
        preparing_ = true;
    }
}

void VideoPlayer::Play() {
    if (!clip) return;
    // Comes before the ended_ check, so the state left by an earlier clip is cleared first.
    Adopt();
    if (ended_) {
        time_ = 0;
        ended_ = false;
    }
    playing_ = true;
    paused_ = false;
    if (!prepared_) preparing_ = true;
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    // The position and the decoder are kept, so Play goes on from here.
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = paused_ = preparing_ = prepared_ = ended_ = false;
    time_ = 0;
    decoder_.reset();
}

void VideoPlayer::Prepare() {
    if (!clip) return;
    Adopt();
    if (!prepared_) preparing_ = true;
}

void VideoPlayer::set_time(double t) {
    time_ = std::clamp(t, 0.0, length());
    // Without this, Play after a seek on a finished clip would jump back to 0.
    ended_ = false;
}

void VideoPlayer::FinishPrepare() {
    // Flags and decoder are set before the event, so a handler sees a prepared player. With no
    // factory, the time still runs but no picture is made.
    preparing_ = false;
    prepared_ = true;
    if (decoderFactory) decoder_ = decoderFactory(*this);
    prepareCompleted.Raise(this);
}

void VideoPlayer::Advance(double dt) {
    time_ += dt;
    const double d = clip->duration;
    if (time_ < d) return;
    if (isLooping && d > 0) {
        // One long update may pass several ends: at time 5 with a duration of 2, two events are
        // raised and the time becomes 1. The cap limits the events, not the time.
        int loops = std::min(static_cast<int>(time_ / d), kMaxLoopsPerUpdate);
        time_ = std::fmod(time_, d);
        for (int i = 0; i < loops; ++i) loopPointReached.Raise(this);
        return;
    }
    // The last picture stays; Play starts over from the beginning.
    time_ = d;
    playing_ = false;
    ended_ = true;
    loopPointReached.Raise(this);
}

void VideoPlayer::Update() {
    Adopt();
    if (preparing_ && clip) FinishPrepare();
    // Tested again because a prepareCompleted handler may have stopped the player or taken its
    // clip away.
    if (playing_ && prepared_ && clip) {
        Advance(static_cast<double>(Time::deltaTime()) * std::max(0.f, playbackSpeed));
        // Advance can raise an event whose handler calls Stop, which drops the decoder.
        if (decoder_) decoder_->Frame(time_);
    }
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    if (track < 0 || track >= kMaxAudioTracks) {
        Log::Warning("VideoPlayer: no audio track {0}", track);
        return;
    }
    // Grows on demand: setting track 3 first makes four entries, the others at full volume and not
    // muted. The getters report the same defaults for tracks not yet stored.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    tracks_[track].volume = std::clamp(volume, 0.f, 1.f);
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return 1;
    return tracks_[track].volume;
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track < 0 || track >= kMaxAudioTracks) {
        Log::Warning("VideoPlayer: no audio track {0}", track);
        return;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    tracks_[track].mute = mute;
}

bool VideoPlayer::GetDirectAudioMute(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return false;
    return tracks_[track].mute;
}

void VideoPlayer::Register(Registry& r) {
    r.Class<VideoPlayer>()
        .Field("clip", &VideoPlayer::clip)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Field("targetTexture", &VideoPlayer::targetTexture)
        .Field("targetWidth", &VideoPlayer::targetWidth)
        .Field("targetHeight", &VideoPlayer::targetHeight)
        .Field("aspectRatio", &VideoPlayer::aspectRatio)
        .Field("renderTarget", &VideoPlayer::renderTarget)
        .Op("Play", &VideoPlayer::Play)
        .Op("Pause", &VideoPlayer::Pause)
        .Op("Stop", &VideoPlayer::Stop)
        .Op("Prepare", &VideoPlayer::Prepare);
}

}  // namespace wl
