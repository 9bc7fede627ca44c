#include "platform/engine/core/Time.h"

#include <chrono>

namespace wl {
float Time::deltaTime_ = 0;
double Time::time_ = 0;
int64_t Time::frameCount_ = 0;

namespace {
const auto g_start = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

void Time::Advance(float dt) {
    deltaTime_ = dt;
    time_ += dt;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = 0;
    time_ = 0;
    frameCount_ = 0;
}
}  // namespace wl
