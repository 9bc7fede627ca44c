/*
 * Offers two kinds of microphone behind one Read: a capture device, whose SDL callback fills
 * captured_ on another thread, and a WAV file, whose samples become available as Advance moves a
 * clock. mutex_ guards captured_ alone; the file's fields have no lock and belong to the caller's
 * thread. Opening either kind closes the previous one first, so a failed open leaves the
 * microphone closed.
 */
#include "platform/desktop/media/SdlMicrophone.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/desktop/media/WavSamples.h"

namespace wl {

namespace {
// A device read that nobody drains stops growing here (ten seconds at 48 kHz).
constexpr size_t kMaxCaptured = 480000;
}  // namespace

SdlMicrophone::~SdlMicrophone() { Close(); }

void SdlMicrophone::Close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    fromFile_ = false;
    file_.clear();
    fileClock_ = 0;
    fileRead_ = 0;
    // Locked only after the device is closed: closing waits for a running callback, and that
    // callback needs this mutex.
    std::lock_guard lock(mutex_);
    captured_.clear();
}

bool SdlMicrophone::OpenWav(const std::string& path, std::string& error) {
    Close();
    auto samples = WavSamples::Load(path, rate_, 1);
    if (!samples) {
        error = samples.error();
        return false;
    }
    file_ = std::move(samples).value();
    fromFile_ = true;
    return true;
}

std::vector<std::string> SdlMicrophone::Devices() {
    std::vector<std::string> names;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return names;
    // The argument 1 asks SDL for capture devices instead of playback ones.
    for (int i = 0, n = SDL_GetNumAudioDevices(1); i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

bool SdlMicrophone::OpenDevice(const std::string& name, std::string& error) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.userdata = this;
    want.callback = [](void* user, Uint8* stream, int len) {
        auto* self = static_cast<SdlMicrophone*>(user);
        auto* in = reinterpret_cast<const float*>(stream);
        size_t n = static_cast<size_t>(len) / sizeof(float);
        std::lock_guard lock(self->mutex_);
        // A block that would pass the limit is dropped whole, so the oldest samples are the ones
        // kept.
        if (self->captured_.size() + n <= kMaxCaptured)
            self->captured_.insert(self->captured_.end(), in, in + n);
    };
    device_ = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 1, &want, nullptr, 0);
    if (device_ == 0) {
        error = std::string("microphone: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlMicrophone::Advance(double seconds) {
    if (fromFile_ && seconds > 0) fileClock_ += seconds;
}

size_t SdlMicrophone::available() const {
    if (fromFile_) {
        // The small addition makes up for rounding in the summed clock: 1599.9999999 samples count
        // as 1600, not 1599.
        auto arrived = static_cast<size_t>(std::floor(fileClock_ * rate_ + 1e-6));
        // The min keeps the unsigned difference from wrapping below zero.
        return arrived - std::min(arrived, fileRead_);
    }
    std::lock_guard lock(mutex_);
    return captured_.size();
}

size_t SdlMicrophone::Read(float* out, size_t max) {
    if (fromFile_) {
        size_t n = std::min(max, available());
        // fileRead_ goes on counting past the end of the file: with 3 samples in it and 5 arrived,
        // a read gives the 3 and then two zeros.
        for (size_t i = 0; i < n; ++i, ++fileRead_)
            out[i] = fileRead_ < file_.size() ? file_[fileRead_] : 0.f;
        return n;
    }
    std::lock_guard lock(mutex_);
    size_t n = std::min(max, captured_.size());
    std::memcpy(out, captured_.data(), n * sizeof(float));
    captured_.erase(captured_.begin(), captured_.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

}  // namespace wl
