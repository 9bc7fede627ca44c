#pragma once
#include <string>

namespace wl {

// What the desktop's microphone hears: nothing, the real capture device, or a WAV file spoken
// into it (from its start whenever listening starts).
struct MicrophoneSource {
    enum class Kind { None, Device, Wav };
    Kind kind = Kind::None;
    std::string wav;  // Wav: the file

    static MicrophoneSource None() { return {}; }
    static MicrophoneSource Device() { return {Kind::Device, {}}; }
    static MicrophoneSource Wav(std::string path) { return {Kind::Wav, std::move(path)}; }
    // "none", "device", or a WAV file's path (relative ones from baseDir). False, with the
    // reason in error, for anything else.
    static bool Parse(const std::string& text, const std::string& baseDir, MicrophoneSource& out,
                      std::string& error);
    // The transcript beside a WAV file: "x.wav" has "x.txt".
    static std::string TranscriptPathOf(const std::string& wav);
    std::string Describe() const;
};

}  // namespace wl
