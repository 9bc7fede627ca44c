/*
 * Turns a setting's text into a microphone choice and a choice back into text. Parse tries the two
 * fixed words first and takes other text as a path, which must end in exactly ".wav" and name an
 * existing regular file; out changes only on success, error only on failure.
 */
#include "platform/desktop/media/MicrophoneSource.h"

#include <filesystem>

namespace wl {

namespace fs = std::filesystem;

bool MicrophoneSource::Parse(const std::string& text, const std::string& baseDir,
                             MicrophoneSource& out, std::string& error) {
    if (text == "none") return out = None(), true;
    if (text == "device") return out = Device(), true;
    fs::path path(text);
    if (path.extension() != ".wav") {
        error = "microphone \"" + text + "\": not none, device or a .wav file";
        return false;
    }
    if (path.is_relative() && !baseDir.empty()) path = fs::path(baseDir) / path;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "microphone \"" + text + "\": no such file " + path.string();
        return false;
    }
    // The path is tidied by text alone: "a/../b.wav" under "/data" becomes "/data/b.wav".
    out = Wav(path.lexically_normal().string());
    return true;
}

std::string MicrophoneSource::TranscriptPathOf(const std::string& wav) {
    return fs::path(wav).replace_extension(".txt").string();
}

std::string MicrophoneSource::Describe() const {
    switch (kind) {
        case Kind::None: return "none";
        case Kind::Device: return "device";
        case Kind::Wav: return wav;
    }
    return "none";
}

}  // namespace wl
