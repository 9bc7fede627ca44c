/*
 * Resamples by sliding a tabulated kernel along a buffer of recent input. Process appends the new
 * samples, makes each output whose taps are all present, then drops input no later output needs;
 * buffer_ and position_ carry the state between calls, so one object serves one stream.
 */
#include "platform/desktop/media/StreamResampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wl {

// From 48000 to 16000 Hz, step_ is 3, cutoff_ 0.15 and half_ 48. The buffer starts with half_
// zeros, so the first output, centred on the first real sample, has a left side to read.
StreamResampler::StreamResampler(int inRate, int outRate)
    : inRate_(inRate),
      outRate_(outRate),
      step_(static_cast<double>(inRate) / outRate),
      // A little below the lower Nyquist frequency, so the window's roll-off lies under it.
      cutoff_(0.45 * std::min(1.0, static_cast<double>(outRate) / inRate)),
      half_(static_cast<int>(std::ceil(kHalfWidth * std::max(1.0, step_)))),
      buffer_(static_cast<size_t>(half_), 0.f),
      position_(half_) {
    if (inRate == outRate) return;
    table_.resize(static_cast<size_t>((half_ + 1) * kTableSteps + 2));
    for (size_t i = 0; i < table_.size(); ++i)
        table_[i] = static_cast<float>(Kernel(static_cast<double>(i) / kTableSteps));
}

double StreamResampler::Lookup(double x) const {
    double at = std::fabs(x) * kTableSteps;
    auto i = static_cast<size_t>(at);
    if (i + 1 >= table_.size()) return 0;
    double frac = at - static_cast<double>(i);
    return table_[i] * (1 - frac) + table_[i + 1] * frac;
}

double StreamResampler::Kernel(double x) const {
    double w = x / (half_ + 1);
    if (w <= -1 || w >= 1) return 0;
    // Blackman window over the sinc.
    double window = 0.42 + 0.5 * std::cos(std::numbers::pi * w) +
                    0.08 * std::cos(2 * std::numbers::pi * w);
    double arg = 2 * cutoff_ * x;
    // At zero the quotient would be 0 / 0; its limit is 1.
    double sinc = arg == 0 ? 1 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
    return 2 * cutoff_ * sinc * window;
}

void StreamResampler::Process(const float* in, size_t count, std::vector<float>& out) {
    if (inRate_ == outRate_) {
        out.insert(out.end(), in, in + count);
        return;
    }
    buffer_.insert(buffer_.end(), in, in + count);
    const auto size = static_cast<double>(buffer_.size());
    // The last tap is floor(position_) + half_, so this bound keeps it inside the buffer. With
    // half_ 48, the first output needs 49 input samples.
    while (position_ + half_ < size) {
        auto centre = static_cast<long>(std::floor(position_));
        double sum = 0;
        for (long k = centre - half_ + 1; k <= centre + half_; ++k)
            sum += buffer_[static_cast<size_t>(k)] * Lookup(position_ - static_cast<double>(k));
        out.push_back(static_cast<float>(sum));
        position_ += step_;
    }
    // Keep what the next outputs still reach back to.
    auto keepFrom = static_cast<long>(std::floor(position_)) - half_ + 1;
    // With half_ 48 and position_ 51, 4 samples go and position_ becomes 47, whose first tap is
    // index 0.
    if (keepFrom > 0) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + keepFrom);
        position_ -= static_cast<double>(keepFrom);
    }
}

}  // namespace wl
