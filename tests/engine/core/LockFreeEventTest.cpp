/*
 * Checks an event whose subscribers may come and go on several threads while it is raised. The
 * first test fixes call order and counting on a single thread. The second sets four subscribing
 * threads against a raising one and checks only totals, as the interleaving differs from run to
 * run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/core/LockFreeEvent.h"

namespace wl {
namespace {

TEST(LockFreeEventTest, RunsLiveSubscribersInSubscriptionOrder) {
    LockFreeEvent<int> e;
    std::vector<int> calls;
    EXPECT_FALSE(e.HasSubscribers());
    e.Raise(1);  // nobody listens: nothing happens
    // The tens digit names the subscriber and the units digit is the raised value, so 11, 21, 31
    // shows who ran, in what order and with what.
    const int a = e.Subscribe([&](int v) { calls.push_back(10 + v); });
    const int b = e.Subscribe([&](int v) { calls.push_back(20 + v); });
    const int c = e.Subscribe([&](int v) { calls.push_back(30 + v); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{11, 21, 31}));

    calls.clear();
    EXPECT_TRUE(e.Unsubscribe(b));
    EXPECT_FALSE(e.Unsubscribe(b)) << "already gone";
    EXPECT_FALSE(e.Unsubscribe(999)) << "never subscribed";
    // Its id is not kept, so this is the one subscriber left when a and c are gone.
    e.Subscribe([&](int v) { calls.push_back(40 + v); });
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{12, 32, 42})) << "a new subscriber comes last";
    EXPECT_EQ(e.Count(), 3);

    EXPECT_TRUE(e.Unsubscribe(a));
    EXPECT_TRUE(e.Unsubscribe(c));
    EXPECT_EQ(e.Count(), 1);
    EXPECT_TRUE(e.HasSubscribers());
}

// Threads subscribe and unsubscribe while the main thread raises: every raise sees whole
// subscribers only, each id is removed exactly once, and nothing is left at the end.
TEST(LockFreeEventTest, SubscribersComeAndGoFromOtherThreadsWhileItIsRaised) {
    LockFreeEvent<> e;
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    constexpr int kThreads = 4, kRounds = 300;
    std::atomic<int> removed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                // Relaxed order is enough for a plain tally that is read after the threads are
                // joined.
                const int id = e.Subscribe([&calls] { calls.fetch_add(1, std::memory_order_relaxed); });
                if (e.Unsubscribe(id)) removed.fetch_add(1);
                // Other threads are subscribing meanwhile; this would fail if one of them had been
                // given the id just released.
                EXPECT_FALSE(e.Unsubscribe(id));
            }
        });
    }
    std::thread raiser([&] {
        while (!stop.load()) e.Raise();
    });
    // The subscribing threads finish before stop is set, so raising goes on through all their
    // rounds. The raiser is joined before the final checks, so nothing changes during them.
    for (auto& t : threads) t.join();
    stop = true;
    raiser.join();
    EXPECT_EQ(removed.load(), kThreads * kRounds);
    EXPECT_FALSE(e.HasSubscribers());
    // How many raises met a live subscriber depends on timing, so the test asks only that one more
    // raise adds nothing.
    const int before = calls.load();
    e.Raise();
    EXPECT_EQ(calls.load(), before);
}

}  // namespace
}  // namespace wl
