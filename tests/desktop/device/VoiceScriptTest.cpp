/*
 * Plays queued speech answers against a hand-set clock, so the timing rules can be checked without
 * waiting. Queue takes an answer, its delay and the clock reading at queueing; TakeDue hands out
 * what has come due in the current turn. A delay counts from the latest of the turn's start, the
 * previous answer and the moment of queueing. An ending answer, completed or failed, closes the
 * turn and leaves the rest queued.
 */
#include "platform/desktop/device/VoiceScript.h"

#include <gtest/gtest.h>

#include <vector>

namespace wl {
namespace {

using Kind = SpeechEvent::Kind;

SpeechEvent Partial(const char* text) { return {Kind::Partial, text}; }
SpeechEvent Done() { return {Kind::Completed, {}}; }
SpeechEvent Failed() { return {Kind::Error, {}}; }

// The answers reported at each clock reading of one turn.
std::vector<std::vector<SpeechEvent>> Play(VoiceScript& script, double turnStart,
                                           const std::vector<double>& clocks) {
    std::vector<std::vector<SpeechEvent>> out;
    // The same variable goes into each TakeDue call of the turn, so a delay can count from the
    // previous answer and not from the turn's start again.
    double last = turnStart;
    for (double clock : clocks) {
        out.emplace_back();
        script.TakeDue(clock, turnStart, last, out.back());
    }
    return out;
}

TEST(VoiceScriptTest, AnswersQueuedBeforeTheTurnCountFromItsStartOneAfterAnother) {
    VoiceScript script;
    script.Queue(Partial("小"), 0.5, 1.0);
    script.Queue(Partial("小明"), 0.5, 1.0);
    script.Queue(Done(), 1.0, 1.0);
    // Queued at 1.0, long before the turn starts at 10.0, so the delays add up from there: 10.0 +
    // 0.5 = 10.5, then 11.0, then 12.0.
    auto got = Play(script, 10.0, {10.4, 10.5, 10.99, 11.0, 11.9, 12.0});
    using V = std::vector<SpeechEvent>;
    EXPECT_EQ(got, (std::vector<V>{V{}, V{Partial("小")}, V{}, V{Partial("小明")}, V{},
                                   V{Done()}}));
    EXPECT_TRUE(script.Empty());
}

TEST(VoiceScriptTest, AnAnswerQueuedDuringTheTurnCountsFromWhenItWasQueued) {
    VoiceScript script;
    script.Queue(Partial("the"), 0, 10.0);
    script.Queue(Partial("the cat"), 2.0, 13.0);  // the script waited 3 s before saying more
    // Queued at 13.0 with a delay of 2.0, the second answer is due at 15.0, not at 12.0 as it
    // would be if counted from the first.
    auto got = Play(script, 10.0, {10.0, 14.9, 15.0});
    EXPECT_EQ(got[0], std::vector<SpeechEvent>{Partial("the")});
    EXPECT_TRUE(got[1].empty());
    EXPECT_EQ(got[2], std::vector<SpeechEvent>{Partial("the cat")});
}

TEST(VoiceScriptTest, AnEndingAnswerEndsTheTurnAndTheRestWaitsForTheNext) {
    VoiceScript script;
    script.Queue(Partial("a"), 0, 0);
    script.Queue(Failed(), 0, 0);
    script.Queue(Partial("b"), 0, 0);
    auto first = Play(script, 1.0, {5.0});
    EXPECT_EQ(first[0], (std::vector<SpeechEvent>{Partial("a"), Failed()}));
    EXPECT_FALSE(script.Empty());
    // At 7.9 the second turn has not begun, so "b" waits although its delay is 0.
    auto second = Play(script, 8.0, {7.9, 8.0});
    EXPECT_TRUE(second[0].empty());
    EXPECT_EQ(second[1], std::vector<SpeechEvent>{Partial("b")});
    script.Queue(Done(), 0, 9);
    script.Clear();
    EXPECT_TRUE(script.Empty());
}

}  // namespace
}  // namespace wl
