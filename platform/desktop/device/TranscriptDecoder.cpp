/*
 * Plays back a written transcript as if it were being recognised, paced by the length of its WAV
 * file. ForWav loads and tidies the text, the constructor marks where each character ends, and
 * Hear reports longer prefixes as time passes, then one Completed. The sound's content is never
 * looked at.
 */
#include "platform/desktop/device/TranscriptDecoder.h"

#include <cmath>
#include <memory>

#include "platform/desktop/media/MicrophoneSource.h"
#include "platform/engine/core/Utf8.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/services/DataDirectory.h"

namespace wl {

namespace {
// A transcript is a line or a few; anything longer is not one.
constexpr size_t kMaxTranscriptBytes = 64 * 1024;
}  // namespace

std::unique_ptr<TranscriptDecoder> TranscriptDecoder::ForWav(const std::string& wav,
                                                             std::string& error) {
    const std::string path = MicrophoneSource::TranscriptPathOf(wav);
    std::string text;
    if (!DataDirectory::ReadFile(path, text)) {
        error = "no transcript " + path;
        return nullptr;
    }
    if (text.size() > kMaxTranscriptBytes) {
        error = path + " is too long for a transcript";
        return nullptr;
    }
    auto clip = AudioClip::FromFile(wav);
    if (!clip) {
        error = wav + ": not a readable WAV file";
        return nullptr;
    }
    return std::make_unique<TranscriptDecoder>(Clean(text), clip->length);
}

// Trims the ends and folds each run of white space into one space, held back until another
// character follows: " a \n b " becomes "a b".
std::string TranscriptDecoder::Clean(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        bool white = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (white) {
            space = !out.empty();
            continue;
        }
        if (space) out.push_back(' ');
        space = false;
        out.push_back(c);
    }
    return out;
}

TranscriptDecoder::TranscriptDecoder(std::string transcript, double seconds)
    : text_(std::move(transcript)), seconds_(seconds) {
    // Byte offsets just past each character, so a prefix never splits a multi-byte one.
    for (size_t i = 0; i < text_.size();) {
        Utf8::Next(text_, i);
        ends_.push_back(i);
    }
}

void TranscriptDecoder::Hear(const std::vector<float>&, double elapsed,
                             std::vector<SpeechEvent>& out) {
    if (done_) return;
    const size_t n = ends_.size();
    size_t due = n;
    // With 10 characters over 2 seconds, 0.5 seconds gives floor(2.5) = 2 due. Once the time is up
    // all are due, and a zero length is never divided by.
    if (elapsed < seconds_)
        due = static_cast<size_t>(std::floor(static_cast<double>(n) * elapsed / seconds_));
    // Every prefix, even when a late piece of sound covers several: the reports do not depend
    // on how the sound was cut up.
    while (told_ < due) {
        ++told_;
        out.push_back({SpeechEvent::Kind::Partial, text_.substr(0, ends_[told_ - 1])});
    }
    if (elapsed >= seconds_) {
        done_ = true;
        out.push_back({SpeechEvent::Kind::Completed, {}});
    }
}

}  // namespace wl
