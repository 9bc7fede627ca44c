#pragma once
#include <cstdint>

namespace wl {

// Frame clock. Virtual in headless runs (a fixed step), real in a window.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    static float deltaTime() { return deltaTime_; }
    static double time() { return time_; }
    static int64_t frameCount() { return frameCount_; }
    static double realtimeSinceStartup();
    // Engine internals.
    static void Advance(float dt);
    static void Reset();

private:
    static float deltaTime_;
    static double time_;
    static int64_t frameCount_;
};

}  // namespace wl
