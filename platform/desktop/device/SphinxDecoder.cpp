/*
 * Turns microphone sound into growing text reports and one ending report per utterance. Load must
 * succeed once, then Begin opens each turn; until Begin runs, done_ is true and Hear ignores its
 * sound. Hear passes samples to Decode, which resamples them, feeds the recogniser in blocks and
 * lets Report filter each hypothesis. Finish closes the utterance and sets done_, which stops both
 * the block loop and later calls.
 */
#include "platform/desktop/device/SphinxDecoder.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace wl {

namespace {
// Hypotheses are looked at this often (samples at the model's rate): a tenth of a second.
constexpr size_t kBlock = SphinxDecoder::kRate / 10;
}  // namespace

std::string SphinxDecoder::ModelDir() { return WORDLARK_SPHINX_MODELS; }

SphinxDecoder::SphinxDecoder(int micRate) : micRate_(micRate) {}

SphinxDecoder::~SphinxDecoder() {
    if (decoder_) ps_free(decoder_);
    if (config_) cmd_ln_free_r(config_);
}

bool SphinxDecoder::Load(std::string& error) {
    if (decoder_) return true;
    const std::string dir = ModelDir();
    const std::string hmm = dir + "/en-us", lm = dir + "/en-us.lm.bin",
                      dict = dir + "/cmudict-en-us.dict";
    for (const std::string& path : {hmm, lm, dict}) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            error = "PocketSphinx model missing: " + path;
            return false;
        }
    }
    config_ = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-lm", lm.c_str(),
                          "-dict", dict.c_str(), "-logfn", "/dev/null", nullptr);
    if (config_) decoder_ = ps_init(config_);
    if (!decoder_) {
        error = "PocketSphinx did not start";
        return false;
    }
    return true;
}

void SphinxDecoder::Begin() {
    resampler_ = std::make_unique<StreamResampler>(micRate_, kRate);
    resampled_.clear();
    last_.clear();
    heard_ = 0;
    spoke_ = false;
    done_ = false;
    // A failed start is only noted here; the first Hear then ends the turn with an Error.
    inUtterance_ = decoder_ && ps_start_utt(decoder_) == 0;
}

void SphinxDecoder::Report(const char* hyp, bool final, std::vector<SpeechEvent>& out) {
    // After "the cat", an interim "the dog" is dropped because it is no longer, but as the final
    // hypothesis it is reported.
    if (!hyp || !*hyp || last_ == hyp) return;
    // Hypotheses on the way waver; a report says more than the one before, and the last one
    // says what was recognised in the end.
    if (!final && std::char_traits<char>::length(hyp) <= last_.size()) return;
    last_ = hyp;
    out.push_back({SpeechEvent::Kind::Partial, last_});
}

void SphinxDecoder::Finish(std::vector<SpeechEvent>& out, bool timedOut) {
    done_ = true;
    if (inUtterance_) {
        ps_end_utt(decoder_);
        inUtterance_ = false;
        Report(ps_get_hyp(decoder_, nullptr), true, out);
    }
    // A timed-out turn is an Error whatever text was reported; otherwise any text in last_
    // completes it.
    bool recognised = !timedOut && !last_.empty();
    out.push_back({recognised ? SpeechEvent::Kind::Completed : SpeechEvent::Kind::Error, {}});
}

void SphinxDecoder::Decode(const std::vector<float>& samples, std::vector<SpeechEvent>& out) {
    resampler_->Process(samples.data(), samples.size(), resampled_);
    size_t at = 0;
    // Only whole blocks are decoded: of 2000 resampled samples, 1600 go now and 400 wait for the
    // next call.
    for (; !done_ && resampled_.size() - at >= kBlock; at += kBlock) {
        pcm_.resize(kBlock);
        // Clamping first keeps a sample such as 1.5 from overflowing a short; it becomes 32767.
        for (size_t i = 0; i < kBlock; ++i)
            pcm_[i] = static_cast<short>(
                std::lround(std::clamp(resampled_[at + i], -1.f, 1.f) * 32767.f));
        ps_process_raw(decoder_, pcm_.data(), kBlock, FALSE, FALSE);
        heard_ += static_cast<double>(kBlock) / kRate;
        Report(ps_get_hyp(decoder_, nullptr), false, out);
        bool speaking = ps_get_in_speech(decoder_) != 0;
        if (speaking) spoke_ = true;
        // A pause ends the turn only once speech was heard. Times count decoded sound, not the
        // elapsed argument.
        if (spoke_ && !speaking) Finish(out, false);
        else if (!spoke_ && heard_ >= kNoSpeechSeconds) Finish(out, true);
        else if (heard_ >= kMaxSeconds) Finish(out, false);
    }
    resampled_.erase(resampled_.begin(), resampled_.begin() + static_cast<std::ptrdiff_t>(at));
}

void SphinxDecoder::Hear(const std::vector<float>& samples, double, std::vector<SpeechEvent>& out) {
    if (done_) return;
    if (!inUtterance_) {
        Finish(out, true);
        return;
    }
    Decode(samples, out);
}

}  // namespace wl
