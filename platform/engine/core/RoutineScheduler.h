#pragma once
#include <memory>
#include <vector>

#include "platform/engine/core/Routine.h"

namespace wl {

class Clock;

// Resumes routines whose wait is over, once per frame (and once more at the end of the frame
// for end-of-frame waits).
class RoutineScheduler {
public:
    // Waits are measured on the engine's clock.
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    // Starts a routine: it runs at once up to its first wait.
    std::shared_ptr<RoutineState> Start(Component* owner, std::shared_ptr<RoutineState> state);
    void Tick(bool endOfFrame);
    void Stop(const std::shared_ptr<RoutineState>& state);
    // Costs what the owner runs, so a scene teardown stays linear in its size.
    void StopAll(Component* owner);
    void Clear();
    size_t Count() const { return routines_.size(); }

private:
    bool Ready(const RoutineState& s, bool endOfFrame) const;
    void Resume(RoutineState& s);
    // A routine finished or was stopped while it ran: ends it and wakes the routine waiting on it.
    void Ended(RoutineState& s);
    void Destroy(RoutineState& s);
    RoutineState*& HeadOf(Component* owner);
    void Link(RoutineState& s);
    void Unlink(RoutineState& s);
    // Drops the states of routines that ended, when any did.
    void Sweep();
    const Clock& clock_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    RoutineState* ownerless_ = nullptr;  // routines started without a component
    int endOfFrameWaits_ = 0;            // suspended on WaitForEndOfFrame
    bool finished_ = false;              // a routine ended since the last sweep
};

}  // namespace wl
