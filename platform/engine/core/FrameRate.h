#pragma once
#include <chrono>

namespace wl {

// The app's frame rate. A headless run steps virtual time by exactly one frame, so a scripted
// run repeats itself; a window and a paced headless run wait one frame of real time.
struct FrameRate {
    static constexpr int kPerSecond = 60;
    static constexpr float kStep = 1.f / kPerSecond;
    // One frame of real time, to the nearest microsecond.
    static constexpr std::chrono::microseconds kPeriod{(1'000'000 + kPerSecond / 2) / kPerSecond};
};

static_assert(FrameRate::kPeriod.count() == 16667);

}  // namespace wl
