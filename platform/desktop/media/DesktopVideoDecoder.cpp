/*
 * Shows a clip's picture at the time asked for and keeps its sound near that time. Frame opens the
 * clip on first use, copies a new picture into the named texture and attaches the decoder to the
 * mixer. From then on the audio thread pulls the sound by itself, and Frame corrects it only after
 * a jump in time. Sync passes on pause and volume, both at the end of Frame and when called
 * separately.
 */
#include "platform/desktop/media/DesktopVideoDecoder.h"

#include <cmath>

#include "platform/desktop/media/AudioMixer.h"
#include "platform/desktop/media/VideoFrameFit.h"
#include "platform/desktop/render/RenderTextures.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/world/MeshRenderer.h"

namespace wl {

namespace {
// A time step larger than this (or backwards) is a seek for the sound as well.
constexpr double kJump = 0.25;
}  // namespace

// The clip decodes to the mixer's own format, so its samples can be added without conversion. The
// mixer may be null, in which case no sound is played.
DesktopVideoDecoder::DesktopVideoDecoder(VideoPlayer& player, RenderTextures& textures,
                                         AudioMixer* mixer, bool blocking)
    : player_(player),
      textures_(textures),
      mixer_(mixer),
      clip_(mixer ? mixer->format() : ClipDecoder::AudioFormat{}) {
    clip_.set_blocking(blocking);
}

DesktopVideoDecoder::~DesktopVideoDecoder() {
    // The mixer holds a pointer to clip_, so it must let go before the members are destroyed.
    if (mixer_) mixer_->DetachVideo(this);
    if (onGone) onGone(this);
}

// Despite the const player, this can write to the target: an image without a texture gets a name,
// and a mesh's material is pointed at the video.
std::string DesktopVideoDecoder::TargetName(const VideoPlayer& player) {
    if (!player.targetTexture.empty()) return player.targetTexture;
    GameObject* target = player.renderTarget.Get();
    if (!target) return {};
    if (auto* raw = target->GetComponent<RawImage>()) {
        // A target that names no texture gets one of its own, so scenes need not name it.
        if (raw->texture.empty()) raw->texture = "video:" + target->Path();
        return raw->texture;
    }
    if (auto* mesh = target->GetComponent<MeshRenderer>()) {
        // A screen in a model: the video is its own material's main texture.
        std::string name = "video:" + target->Path();
        Material* material = mesh->material();
        const TextureRef shown = material->mainTexture();
        if (shown.kind != TextureRef::Kind::Named || shown.name != name)
            material->set_mainTexture(TextureRef::Named(name));
        return name;
    }
    return {};
}

bool DesktopVideoDecoder::Open() {
    // Set before anything can fail, so a clip that does not open is tried and warned about once,
    // not every frame.
    tried_ = true;
    if (!player_.clip) return false;
    std::string error;
    const bool opened = player_.clip->bytes
                            ? clip_.Open(player_.clip->name, player_.clip->bytes, error)
                            : clip_.Open(player_.clip->file, error);
    if (!opened) {
        Log::Warning("Video not decoded: {0}", error);
        return false;
    }
    return opened_ = true;
}

void DesktopVideoDecoder::Frame(double time) {
    if (!tried_) Open();
    if (!opened_) return;
    double frameTime = -1;
    const RgbaImage* frame = clip_.FrameAt(time, &frameTime);
    std::string name = TargetName(player_);
    const bool sized = player_.targetWidth > 0 && player_.targetHeight > 0;
    // A target that changed size (the screen turned) takes the same frame again.
    const bool resized = sized && (player_.targetWidth != shownWidth_ ||
                                   player_.targetHeight != shownHeight_);
    // A 30 fps clip on a 60 Hz screen gives the same picture about twice, and the repeat is not
    // copied again. While there is no target name shownTime_ stays as it was, so the picture is
    // still delivered once a target appears.
    if (frame && (frameTime != shownTime_ || resized) && !name.empty()) {
        if (sized)
            textures_.Set(name, VideoFrameFit::Fit(*frame, player_.targetWidth,
                                                   player_.targetHeight, player_.aspectRatio));
        else
            textures_.Set(name, *frame);
        shownTime_ = frameTime;
        // Zero marks an unfitted picture, so a target size set later counts as a change.
        shownWidth_ = sized ? player_.targetWidth : 0;
        shownHeight_ = sized ? player_.targetHeight : 0;
    }
    if (mixer_ && clip_.hasAudio()) {
        if (!soundOn_) {
            mixer_->AttachVideo(this, &clip_, time, 1);
            soundOn_ = true;
        } else if (time < lastTime_ || time - lastTime_ > kJump) {
            // Going from 10.0 to 10.1 s leaves the sound running on its own; going to 10.5, or
            // back to 9.9, moves it.
            mixer_->SeekVideo(this, time);
        }
    }
    lastTime_ = time;
    Sync();
}

void DesktopVideoDecoder::Sync() {
    if (!soundOn_) return;
    bool paused = !player_.isPlaying();
    if (paused != soundPaused_) {
        mixer_->SetPaused(this, paused);
        soundPaused_ = paused;
    }
    // Muting is volume 0 and not a pause, so the track keeps advancing and is in the right place
    // when unmuted.
    float volume = player_.GetDirectAudioMute(0) ? 0.f : player_.GetDirectAudioVolume(0);
    mixer_->SetVolume(this, volume);
}

}  // namespace wl
