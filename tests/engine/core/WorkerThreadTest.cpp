#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/core/WorkerThread.h"

namespace wl {
namespace {

TEST(WorkerThreadTest, RunsJobsInPostingOrderOnItsOwnThread) {
    std::mutex m;
    std::vector<int> order;
    std::vector<std::thread::id> ids;
    std::thread::id workerId;
    {
        WorkerThread worker("test-worker");
        workerId = worker.id();
        for (int i = 0; i < 50; ++i) {
            worker.Post([&, i] {
                std::lock_guard<std::mutex> lock(m);
                order.push_back(i);
                ids.push_back(std::this_thread::get_id());
            });
        }
        // Destruction drops what has not started; wait for all of them first.
        std::atomic<bool> done{false};
        worker.Post([&] { done = true; });
        while (!done) std::this_thread::yield();
    }
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
    EXPECT_NE(workerId, std::this_thread::get_id());
    for (auto id : ids) EXPECT_EQ(id, workerId);
}

TEST(WorkerThreadTest, DestructionDropsJobsNotStartedAndWaitsForTheRunningOne) {
    std::atomic<int> ran{0};
    std::mutex m;
    std::condition_variable cv;
    bool started = false;
    {
        WorkerThread worker("test-worker");
        worker.Post([&] {
            {
                std::lock_guard<std::mutex> lock(m);
                started = true;
            }
            cv.notify_one();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++ran;
        });
        for (int i = 0; i < 5; ++i) worker.Post([&] { ran += 100; });
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return started; });
    }
    EXPECT_EQ(ran.load(), 1);
}

// An object whose own job drops the last reference to it: its worker cannot wait for itself,
// and ends alone once the job is over.
struct SelfOwned {
    explicit SelfOwned(std::atomic<std::thread::id>* on) : destroyedOn(on) {}
    std::atomic<std::thread::id>* destroyedOn;
    WorkerThread worker{"self-owned"};
    ~SelfOwned() { *destroyedOn = std::this_thread::get_id(); }
};

TEST(WorkerThreadTest, AJobMayDestroyItsOwnWorker) {
    std::atomic<std::thread::id> destroyedOn{};
    std::atomic<bool> after{false};
    auto owner = std::make_shared<SelfOwned>(&destroyedOn);
    const std::thread::id workerId = owner->worker.id();
    auto holder = std::make_shared<std::shared_ptr<SelfOwned>>(std::move(owner));
    (*holder)->worker.Post([holder, &after] {
        holder->reset();  // the last reference: the worker is destroyed on its own thread
        after = true;     // and the job still runs to its end
    });
    holder.reset();
    while (!after) std::this_thread::yield();
    EXPECT_EQ(destroyedOn.load(), workerId);
}

}  // namespace
}  // namespace wl
