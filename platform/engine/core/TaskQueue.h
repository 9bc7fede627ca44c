#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace wl {

// Any thread posts a parameterless task; the main thread runs them in posting order.
class TaskQueue {
public:
    void Post(std::function<void()> task);
    // Runs the tasks posted before this call; tasks they post wait for the next call.
    void RunPending();
    size_t Pending() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace wl
