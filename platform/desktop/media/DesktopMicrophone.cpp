/*
 * Feeds sound from one input to a recording and to a number of taps, driven by the frame loop.
 * Advance moves the clock, reads what the input has, writes it into the recording's clip and then
 * pushes it to the taps. The input is shared: Start and Listen open it when needed, and
 * CloseIfUnheard shuts it once the recording has ended and no open tap is left. Taps are held
 * weakly, so a listener that drops its tap stops listening without telling anyone.
 */
#include "platform/desktop/media/DesktopMicrophone.h"

#include <algorithm>
#include <filesystem>

#include "platform/desktop/media/MicrophoneTap.h"
#include "platform/engine/core/Log.h"

namespace wl {

DesktopMicrophone::DesktopMicrophone(MicrophoneSource source) : source_(std::move(source)) {}

// Listeners may hold their taps longer than the microphone lives, so those still alive are told
// that no more sound will come.
DesktopMicrophone::~DesktopMicrophone() {
    for (auto& weak : taps_)
        if (auto tap = weak.lock()) tap->Close();
}

std::string DesktopMicrophone::DeviceName() const {
    return std::filesystem::path(source_.wav).filename().string();
}

std::vector<std::string> DesktopMicrophone::Devices() const {
    switch (source_.kind) {
        case MicrophoneSource::Kind::None: return {};
        case MicrophoneSource::Kind::Wav: return {DeviceName()};
        case MicrophoneSource::Kind::Device: return SdlMicrophone::Devices();
    }
    return {};
}

bool DesktopMicrophone::Listening() const {
    if (recording_) return true;
    return std::any_of(taps_.begin(), taps_.end(), [](const std::weak_ptr<MicrophoneTap>& w) {
        auto tap = w.lock();
        return tap && !tap->closed();
    });
}

// Does nothing when the input is already open, so a second listener joins the running sound and
// does not restart it.
bool DesktopMicrophone::OpenSource(std::string& error) {
    if (open_) return true;
    switch (source_.kind) {
        case MicrophoneSource::Kind::None: error = "no microphone"; return false;
        case MicrophoneSource::Kind::Wav: open_ = input_.OpenWav(source_.wav, error); break;
        case MicrophoneSource::Kind::Device: {
            auto names = SdlMicrophone::Devices();
            open_ = input_.OpenDevice(names.empty() ? "" : names.front(), error);
            break;
        }
    }
    return open_;
}

void DesktopMicrophone::CloseIfUnheard() {
    // Dropped and closed taps are removed before the check for listeners, which also keeps the
    // list from growing with each Listen.
    std::erase_if(taps_, [](const std::weak_ptr<MicrophoneTap>& w) {
        auto tap = w.lock();
        return !tap || tap->closed();
    });
    if (open_ && !Listening()) {
        input_.Close();
        open_ = false;
    }
}

std::shared_ptr<AudioClip> DesktopMicrophone::Start(const std::string& device, bool loop,
                                                    int lengthSeconds, int frequency) {
    // The earlier recording ends even if this call fails later. With no tap listening the input
    // closes as well, so a WAV file is heard from its start again.
    End(device);
    auto names = Devices();
    if (names.empty() || (!device.empty() && std::find(names.begin(), names.end(), device) ==
                                                 names.end())) {
        Log::Error("Microphone: no device \"{0}\"", device);
        return nullptr;
    }
    // The product is taken in 64 bits: 50000 s at 44100 Hz is 2205000000 samples, more than a
    // 32-bit int holds.
    auto clip = AudioClip::Create("Microphone", static_cast<int64_t>(lengthSeconds) * frequency,
                                  1, frequency);
    if (!clip) {
        Log::Error("Microphone: cannot record {0} s at {1} Hz", lengthSeconds, frequency);
        return nullptr;
    }
    std::string error;
    if (!OpenSource(error)) {
        Log::Error("Microphone: {0}", error);
        return nullptr;
    }
    Recording r;
    r.clip = clip;
    r.loop = loop;
    if (frequency != kRate) r.resampler = std::make_unique<StreamResampler>(kRate, frequency);
    recording_ = std::move(r);
    return clip;
}

void DesktopMicrophone::End(const std::string&) {
    recording_.reset();
    CloseIfUnheard();
}

bool DesktopMicrophone::IsRecording(const std::string&) const { return recording_.has_value(); }

int DesktopMicrophone::GetPosition(const std::string&) const {
    if (!recording_) return 0;
    // The position wraps with the clip: 100000 samples written into a clip of 44100 give 11800.
    return static_cast<int>(recording_->written % recording_->clip->samples);
}

bool DesktopMicrophone::SetSource(MicrophoneSource source) {
    bool heard = open_;
    if (open_) input_.Close();
    open_ = false;
    source_ = std::move(source);
    if (!heard || source_.kind == MicrophoneSource::Kind::None) return true;
    std::string error;
    if (OpenSource(error)) return true;
    Log::Error("Microphone: {0}", error);
    return false;
}

std::shared_ptr<MicrophoneTap> DesktopMicrophone::Listen() {
    // An input left open by a listener that has since gone is closed first, so the new listener
    // does not join it midway.
    CloseIfUnheard();
    auto tap = std::make_shared<MicrophoneTap>(kRate, clock_);
    taps_.push_back(tap);
    std::string error;
    // Nothing to hear still lets time pass for the listener.
    if (source_.kind != MicrophoneSource::Kind::None && !OpenSource(error))
        Log::Error("Microphone: {0}", error);
    return tap;
}

std::optional<std::string> DesktopMicrophone::HeardWav() const {
    if (source_.kind != MicrophoneSource::Kind::Wav) return std::nullopt;
    return source_.wav;
}

// Call this only while a recording exists. The samples are at kRate and are converted here if the
// clip has another rate.
void DesktopMicrophone::Write(const std::vector<float>& samples) {
    Recording& r = *recording_;
    const std::vector<float>* in = &samples;
    std::vector<float> converted;
    if (r.resampler) {
        r.resampler->Process(samples.data(), samples.size(), converted);
        in = &converted;
    }
    const int64_t length = r.clip->samples;
    size_t count = in->size();
    if (!r.loop) count = static_cast<size_t>(std::min<int64_t>(
                     static_cast<int64_t>(count), length - r.written));
    // Only the last clip's worth of a long piece survives the wrap anyway.
    size_t skip = count > static_cast<size_t>(length) ? count - static_cast<size_t>(length) : 0;
    // In a looping clip of 100 samples with 30 written, a piece of 250 skips 150 and stores the
    // last 100 from offset (30 + 150) % 100 = 80. The count then becomes 280, whose remainder is
    // also 80, so GetPosition agrees.
    std::vector<float> piece(in->begin() + static_cast<std::ptrdiff_t>(skip),
                             in->begin() + static_cast<std::ptrdiff_t>(count));
    r.clip->SetData(piece, (r.written + static_cast<int64_t>(skip)) % length);
    r.written += static_cast<int64_t>(count);
    if (!r.loop && r.written >= length) {
        // This destroys the object r refers to, so r must not be used from here on.
        recording_.reset();
        CloseIfUnheard();
    }
}

void DesktopMicrophone::Advance(double seconds) {
    CloseIfUnheard();
    clock_ += seconds;
    scratch_.clear();
    if (open_) {
        input_.Advance(seconds);
        // The buffer is sized for what is waiting, then cut to what was really read.
        scratch_.resize(input_.available());
        scratch_.resize(input_.Read(scratch_.data(), scratch_.size()));
    }
    // The recording goes first because filling its clip can call CloseIfUnheard, which erases from
    // taps_ and would upset the loop below. The samples stay in scratch_ even if the input closes.
    if (recording_) Write(scratch_);
    for (auto& weak : taps_)
        if (auto tap = weak.lock()) tap->Push(scratch_.data(), scratch_.size(), clock_);
}

}  // namespace wl
