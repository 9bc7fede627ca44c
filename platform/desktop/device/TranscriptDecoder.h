#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/device/SpeechDecoder.h"

namespace wl {

// Stands in for a recogniser that has no model: the transcript of the WAV file being spoken
// is read out over the file's length, one more character each time its share of the length has
// passed (each prefix reported once, however the sound is cut up), and the turn completes at
// the file's end.
class TranscriptDecoder : public SpeechDecoder {
public:
    // Null, with the reason in error, when the file has no readable transcript beside it.
    static std::unique_ptr<TranscriptDecoder> ForWav(const std::string& wav, std::string& error);
    TranscriptDecoder(std::string transcript, double seconds);

    void Hear(const std::vector<float>& samples, double elapsed,
              std::vector<SpeechEvent>& out) override;

    // Lines joined by one space, white space trimmed at both ends.
    static std::string Clean(const std::string& text);

private:
    std::vector<size_t> ends_;  // byte offset after each character
    std::string text_;
    double seconds_;
    size_t told_ = 0;  // characters reported
    bool done_ = false;
};

}  // namespace wl
