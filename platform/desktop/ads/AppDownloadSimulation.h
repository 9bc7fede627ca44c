#pragma once
#include <cstdint>
#include <memory>

#include "platform/desktop/ads/AdCatalog.h"
#include "platform/services/ads/AdDownloadListener.h"

namespace wl {

class DesktopAdSdk;

// The app download a download-type ad starts on the desktop. It runs over kSteps steps of
// kStepSeconds of frame time, reporting each step as active; a click while it runs pauses it,
// a click while it is paused or has failed goes on. It then reports finished and, a moment
// later, installed — or, when told to fail, fails half way. The listener hears every state on
// the UI thread.
class AppDownloadSimulation : public std::enable_shared_from_this<AppDownloadSimulation> {
public:
    static constexpr int kSteps = 4;
    static constexpr double kStepSeconds = 0.5;
    enum class State { Idle, Active, Paused, Failed, Finished, Installed };

    AppDownloadSimulation(std::weak_ptr<DesktopAdSdk> sdk, AdCatalog::App app, bool fails,
                          AdDownloadListener listener);
    ~AppDownloadSimulation();

    // A click on the ad's download area.
    void Click();
    State state() const { return state_; }
    // Installed, or failed and not started again.
    bool ended() const { return state_ == State::Installed || state_ == State::Failed; }

private:
    void Step();
    void Run();
    void Report(State state);
    int64_t current() const { return app_.bytes * step_ / kSteps; }

    std::weak_ptr<DesktopAdSdk> sdk_;
    AdCatalog::App app_;
    bool fails_;
    AdDownloadListener listener_;
    State state_ = State::Idle;
    int step_ = 0;
    int timer_ = 0;
};

}  // namespace wl
