/*
 * Feeds half-amplitude sines through StreamResampler in uneven pieces and judges the joined output
 * by its length, level and timing. One resampler object carries a whole signal, so what it
 * remembers between Process calls must hide the piece boundaries.
 */
#include "platform/desktop/media/StreamResampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace wl {
namespace {

std::vector<float> Sine(double hz, int rate, size_t count) {
    std::vector<float> s(count);
    for (size_t i = 0; i < count; ++i)
        s[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / rate));
    return s;
}

// Output through pieces of uneven sizes, as frames deliver them.
std::vector<float> Resample(const std::vector<float>& in, int from, int to) {
    StreamResampler r(from, to);
    std::vector<float> out;
    // Piece sizes run 1, 4, 13, 40, 121, 364, 93 and so on, between 1 and 1000; min cuts the last
    // one to what is left. Process appends to `out`, which joins the pieces.
    for (size_t at = 0, piece = 1; at < in.size(); at += piece, piece = piece * 3 % 1000 + 1)
        r.Process(in.data() + at, std::min(piece, in.size() - at), out);
    return out;
}

double Peak(const std::vector<float>& s, size_t from) {
    double peak = 0;
    for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::fabs(double{s[i]}));
    return peak;
}

TEST(StreamResamplerTest, SpeechBandPassesAndWhatTheLowerRateCannotCarryIsRemoved) {
    struct Case {
        double hz;
        int from, to;
        double lowPeak, highPeak;
    };
    const Case cases[] = {
        {440, 44100, 16000, 0.49, 0.51},  // passes
        {3000, 44100, 16000, 0.48, 0.52},
        {12000, 44100, 16000, 0, 0.01},  // above 8 kHz: would alias to 4 kHz
        {440, 22050, 44100, 0.49, 0.51},
    };
    for (const Case& c : cases) {
        auto in = Sine(c.hz, c.from, static_cast<size_t>(c.from));
        auto out = Resample(in, c.from, c.to);
        EXPECT_NEAR(static_cast<double>(out.size()), c.to, c.to * 0.003) << c.hz;
        // The first quarter is left out so that the start of the stream does not count toward the
        // level.
        double peak = Peak(out, out.size() / 4);
        EXPECT_GE(peak, c.lowPeak) << c.hz << " Hz " << c.from << " to " << c.to;
        EXPECT_LE(peak, c.highPeak) << c.hz << " Hz " << c.from << " to " << c.to;
    }
}

TEST(StreamResamplerTest, OutputSamplesStandAtTheirOwnTimeOfTheInput) {
    for (auto [from, to] : {std::pair{44100, 16000}, std::pair{22050, 44100}}) {
        auto out = Resample(Sine(440, from, static_cast<size_t>(from)), from, to);
        for (size_t k = 100; k < 2000; ++k) {
            // Output k is compared with the sine at k / to seconds. At 16 kHz a lag of one sample
            // would be off by up to 0.5 * 2 * pi * 440 / 16000, about 0.086, well over the 0.01
            // allowed.
            double expected = 0.5 * std::sin(2 * std::numbers::pi * 440 * k / to);
            ASSERT_NEAR(out[k], expected, 0.01) << k << ": " << from << " to " << to;
        }
    }
}

TEST(StreamResamplerTest, EqualRatesPassThrough) {
    std::vector<float> in = {0.1f, -0.2f, 0.3f};
    EXPECT_EQ(Resample(in, 16000, 16000), in);
}

}  // namespace
}  // namespace wl
