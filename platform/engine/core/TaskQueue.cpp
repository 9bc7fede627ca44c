/*
 * Hands work from other threads over to the caller of RunPending through one locked list.
 */
#include "platform/engine/core/TaskQueue.h"

#include <exception>

#include "platform/engine/core/Log.h"

namespace wl {

void TaskQueue::Post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
}

void TaskQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapped out so tasks run without the lock; a task that calls Post would otherwise
        // deadlock.
        batch.swap(tasks_);
    }
    for (auto& t : batch) {
        try {
            t();
        } catch (const std::exception& e) {
            // The remaining tasks of the batch still run.
            Log::Error("Main-thread task failed: {0}", e.what());
        }
    }
}

size_t TaskQueue::Pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

void TaskQueue::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.clear();
}

}  // namespace wl
