#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/device/SpeechDecoder.h"
#include "platform/desktop/media/StreamResampler.h"

struct ps_decoder_s;
struct cmd_ln_s;

namespace wl {

// American English recognition with PocketSphinx and its general language model. A turn is
// one utterance: hypotheses are reported as they grow longer, and the final one when it
// differs from the last report; it completes once the voice detector
// hears the speech end, and fails when nothing is said for kNoSpeechSeconds or nothing was
// recognised. The model loads once and serves every turn after.
class SphinxDecoder : public SpeechDecoder {
public:
    static constexpr int kRate = 16000;             // the model's samples per second
    static constexpr double kNoSpeechSeconds = 10;  // of sound heard without speech
    static constexpr double kMaxSeconds = 30;       // of one utterance

    // micRate: samples per second of what Hear gets.
    explicit SphinxDecoder(int micRate);
    ~SphinxDecoder() override;
    SphinxDecoder(const SphinxDecoder&) = delete;
    SphinxDecoder& operator=(const SphinxDecoder&) = delete;

    // Loads the model (a second or so); false with the reason in error.
    bool Load(std::string& error);
    // A fresh utterance.
    void Begin();
    void Hear(const std::vector<float>& samples, double elapsed,
              std::vector<SpeechEvent>& out) override;

    // Where the installed American English model lives.
    static std::string ModelDir();

private:
    void Decode(const std::vector<float>& samples, std::vector<SpeechEvent>& out);
    void Finish(std::vector<SpeechEvent>& out, bool timedOut);
    void Report(const char* hyp, bool final, std::vector<SpeechEvent>& out);

    const int micRate_;
    cmd_ln_s* config_ = nullptr;
    ps_decoder_s* decoder_ = nullptr;
    std::unique_ptr<StreamResampler> resampler_;
    std::vector<float> resampled_;
    std::vector<short> pcm_;
    std::string last_;
    double heard_ = 0;  // seconds of sound in this utterance
    bool inUtterance_ = false;
    bool spoke_ = false;
    bool done_ = true;
};

}  // namespace wl
