#pragma once
#include <cstdint>
#include <functional>

namespace wl {

// The clock the simulated AR back ends run on: the engine's frame time and frame number
// (virtual in headless runs), given as functions so tests can drive them.
struct SimClock {
    std::function<double()> time;
    std::function<int64_t()> frame;
};

}  // namespace wl
