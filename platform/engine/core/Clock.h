#pragma once
#include <cstdint>

namespace wl {

// One engine's frame clock: the step of the last frame, the time since the engine started
// running frames, and how many have run.
class Clock {
public:
    float deltaTime() const { return deltaTime_; }
    double time() const { return time_; }
    int64_t frameCount() const { return frameCount_; }
    void Advance(float dt) {
        deltaTime_ = dt;
        time_ += dt;
        ++frameCount_;
    }
    void Reset() { *this = Clock{}; }

private:
    float deltaTime_ = 0;
    double time_ = 0;
    int64_t frameCount_ = 0;
};

}  // namespace wl
