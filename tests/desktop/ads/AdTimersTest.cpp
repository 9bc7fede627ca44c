/*
 * Checks AdTimers on a hand-moved clock and a private task queue. After only posts work to the
 * queue, so a callback runs when Turn first advances the clock and then lets the queue run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/ads/AdTimers.h"
#include "platform/engine/core/TaskQueue.h"

namespace wl {
namespace {

// A UI thread of its own: tasks wait for the next Turn, on a clock the test moves.
class AdTimersTest : public ::testing::Test {
protected:
    void Turn(double dt = 1.0 / 60) {
        now += dt;
        queue.RunPending();
    }
    void TurnFor(double seconds) {
        // The small tolerance keeps rounding in the summed steps from adding a turn: 0.1 s is
        // meant to be 6 turns.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Turn();
    }
    TaskQueue queue;
    double now = 0;
    // Declared after queue and now, which its callbacks use, so it is also destroyed before them.
    AdTimers timers{[this](std::function<void()> f) { queue.Post(std::move(f)); },
                    [this] { return now; }};
    std::vector<std::string> ran;
};

TEST_F(AdTimersTest, RunsEachTimerOnceWhenItsTimeHasComeInTheOrderOfTheirTimes) {
    timers.After(1.0, [this] { ran.push_back("one"); });
    timers.After(0.5, [this] { ran.push_back("half"); });
    int zero = timers.After(0, [this] { ran.push_back("zero"); });
    EXPECT_TRUE(ran.empty()) << "nothing runs inside the call";
    EXPECT_TRUE(timers.Waiting(zero));
    Turn();
    EXPECT_EQ(ran, std::vector<std::string>{"zero"});
    // The clock goes from about 0.017 to 0.467, still short of 0.5; the next 0.1 s passes it.
    TurnFor(0.45);
    EXPECT_EQ(ran.size(), 1u);
    TurnFor(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "half"}));
    TurnFor(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "half", "one"}));
    TurnFor(1);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(queue.Pending(), 0u) << "with nothing waiting the pump stops";
}

TEST_F(AdTimersTest, ATimerMayCancelOrAddOthersWhileItRuns) {
    int later = 0;
    // Captures later by reference, because that id is known only once the second timer has been
    // added. Both fall due in the same turn, and the cancelled one still must not run.
    timers.After(0.1, [&] {
        ran.push_back("first");
        timers.Cancel(later);
        timers.After(0, [this] { ran.push_back("added"); });
    });
    later = timers.After(0.1, [this] { ran.push_back("cancelled"); });
    TurnFor(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST_F(AdTimersTest, APumpLostWithItsQueueIsReplacedByTheNextTimer) {
    timers.After(0.2, [this] { ran.push_back("lost"); });
    queue.Clear();  // an engine reset drops every task
    TurnFor(1);
    EXPECT_TRUE(ran.empty());
    timers.After(0, [this] { ran.push_back("new"); });
    Turn();
    // "lost" kept its place among the timers although its task was dropped. It runs first, as its
    // time of 0.2 is the earlier one.
    EXPECT_EQ(ran, (std::vector<std::string>{"lost", "new"}));
}

TEST_F(AdTimersTest, TasksLeftBehindByDestroyedTimersDoNothing) {
    std::vector<std::string> seen;
    {
        AdTimers gone([this](std::function<void()> f) { queue.Post(std::move(f)); },
                      [this] { return now; });
        gone.After(0, [&seen] { seen.push_back("ran"); });
    }
    // The task is still queued after its timers are gone, so running it must not touch them.
    Turn();
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace wl
