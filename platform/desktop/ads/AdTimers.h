#pragma once
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace wl {

// Timers of the desktop ad SDK on its UI thread and the frame clock (virtual in scripted runs,
// so count-downs repeat exactly). While any timer waits, one task on the UI thread posts
// itself again each frame and runs those that are due.
class AdTimers {
public:
    using Post = std::function<void(std::function<void()>)>;
    // post puts a task on the UI thread; now reads the frame clock in seconds.
    AdTimers(Post post, std::function<double()> now);
    ~AdTimers();
    AdTimers(const AdTimers&) = delete;
    AdTimers& operator=(const AdTimers&) = delete;

    // Runs fn on the UI thread once `seconds` have passed (0: in the next frame's turn).
    int After(double seconds, std::function<void()> fn);
    void Cancel(int id);
    bool Waiting(int id) const;

private:
    struct State {
        std::map<int, std::pair<double, std::function<void()>>> timers;
        int next = 1;
        // The pump task on its way: its ticket, and when it was posted.
        bool armed = false;
        int ticket = 0;
        double armedAt = 0;
    };
    static void Schedule(const std::shared_ptr<State>& state, const Post& post,
                         const std::function<double()>& now);
    static void Pump(const std::shared_ptr<State>& state, const Post& post,
                     const std::function<double()>& now);

    Post post_;
    std::function<double()> now_;
    std::shared_ptr<State> state_;
};

}  // namespace wl
