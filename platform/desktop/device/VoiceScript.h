#pragma once
#include <deque>
#include <mutex>
#include <vector>

#include "platform/desktop/device/SpeechEvent.h"

namespace wl {

// Scripted answers of the voice recogniser, queued by a run script on the main thread and
// reported by the recogniser's thread. An answer is due `delay` seconds after the latest of:
// the moment it was queued, the start of the turn, the answer before it in the turn. Answers
// wait for a turn; an ending answer ends the turn, and those after it wait for the next one.
// Times are the microphone's clock.
class VoiceScript {
public:
    void Queue(SpeechEvent event, double delay, double now);
    // The recogniser's thread: moves the answers due by `clock` into out, stopping after an
    // ending one. turnStart is when the turn started; last is when its latest answer was due
    // (the turn start before the first), kept by the caller across calls.
    void TakeDue(double clock, double turnStart, double& last, std::vector<SpeechEvent>& out);
    bool Empty() const;
    void Clear();

private:
    struct Answer {
        SpeechEvent event;
        double delay, queuedAt;
    };
    mutable std::mutex mutex_;
    std::deque<Answer> answers_;
};

}  // namespace wl
