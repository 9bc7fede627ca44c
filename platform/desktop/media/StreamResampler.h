#pragma once
#include <cstddef>
#include <vector>

namespace wl {

// Changes the rate of a mono stream fed in pieces, through a windowed-sinc low-pass so that a
// lower rate keeps no alias of what it cannot carry. Output sample k stands at input time
// k / outRate; it is made once kHalfWidth samples (at the lower rate) past it have arrived.
// Equal rates pass samples through unchanged.
class StreamResampler {
public:
    StreamResampler(int inRate, int outRate);
    // Appends the output that the samples so far make available.
    void Process(const float* in, size_t count, std::vector<float>& out);

    static constexpr int kHalfWidth = 16;  // taps each side, at the lower of the two rates

private:
    double Kernel(double x) const;
    double Lookup(double x) const;
    const int inRate_, outRate_;
    const double step_;    // input samples per output sample
    const double cutoff_;  // in cycles per input sample
    const int half_;       // taps each side, in input samples
    std::vector<float> table_;  // the kernel at kTableSteps points per input sample
    static constexpr int kTableSteps = 256;
    std::vector<float> buffer_;
    double position_;  // of the next output, in buffer_ samples
};

}  // namespace wl
