/*
 * Measures real elapsed seconds on a monotonic clock, counted from a start point captured during
 * static initialization.
 */
#include "platform/engine/core/Time.h"

#include <chrono>

namespace wl {

namespace {
const auto g_start = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

}  // namespace wl
