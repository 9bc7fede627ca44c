#pragma once
#include <cstdint>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/CurrentInstance.h"

namespace wl {

// The current engine's frame clock. Virtual in headless runs (a fixed step), real in a window.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    static float deltaTime() { return CurrentInstance<Clock>::Get().deltaTime(); }
    static double time() { return CurrentInstance<Clock>::Get().time(); }
    static int64_t frameCount() { return CurrentInstance<Clock>::Get().frameCount(); }
    // Wall-clock seconds since the process started.
    static double realtimeSinceStartup();
};

}  // namespace wl
