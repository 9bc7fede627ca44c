/*
 * Passes scripted answers between threads through one mutex-guarded queue, in the order they were
 * added. Only the front answer is tested, so a slow one holds back those behind it.
 */
#include "platform/desktop/device/VoiceScript.h"

#include <algorithm>

namespace wl {

void VoiceScript::Queue(SpeechEvent event, double delay, double now) {
    std::lock_guard lock(mutex_);
    answers_.push_back({std::move(event), delay, now});
}

void VoiceScript::TakeDue(double clock, double turnStart, double& last,
                          std::vector<SpeechEvent>& out) {
    std::lock_guard lock(mutex_);
    while (!answers_.empty()) {
        const Answer& a = answers_.front();
        // Queued at 2 s with delay 0.5 in a turn begun at 3, an answer is due at 3.5; one behind
        // it with delay 1 is then due at 4.5.
        double due = std::max({a.queuedAt, turnStart, last}) + a.delay;
        // A frame's clock is a sum of steps: allow for its rounding.
        if (due > clock + 1e-9) return;
        last = due;
        bool ends = a.event.Ends();
        out.push_back(a.event);
        answers_.pop_front();
        if (ends) return;
    }
}

bool VoiceScript::Empty() const {
    std::lock_guard lock(mutex_);
    return answers_.empty();
}

void VoiceScript::Clear() {
    std::lock_guard lock(mutex_);
    answers_.clear();
}

}  // namespace wl
