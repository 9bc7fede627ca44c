#pragma once
#include <chrono>
#include <thread>
#include <vector>

#include "platform/services/HttpRequest.h"

namespace wl::test {

// Polls a request the way a frame loop would, collecting the progress seen each "frame".
// The deadline only keeps a broken client from hanging the suite.
inline std::vector<float> WaitDone(HttpRequest& r, std::chrono::seconds deadline = std::chrono::seconds(30)) {
    std::vector<float> seen;
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!r.IsDone() && std::chrono::steady_clock::now() < end) {
        seen.push_back(r.Progress());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    seen.push_back(r.Progress());
    return seen;
}

}  // namespace wl::test
