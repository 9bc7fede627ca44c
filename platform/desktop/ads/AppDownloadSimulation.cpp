/*
 * Plays an app download as a small state machine driven by clicks and by the SDK's timers. Work
 * moves on by one timer at a time: a step reports its progress and then sets the next timer.
 * Reports are posted to the SDK, so the listener is not called from inside a click or a step. The
 * object must be owned by a shared_ptr, as the timers refer to it weakly, and it goes quiet once
 * the SDK is gone.
 */
#include "platform/desktop/ads/AppDownloadSimulation.h"

#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/engine/core/Log.h"

namespace wl {

AppDownloadSimulation::AppDownloadSimulation(std::weak_ptr<DesktopAdSdk> sdk, AdCatalog::App app,
                                             bool fails, AdDownloadListener listener)
    : sdk_(std::move(sdk)), app_(std::move(app)), fails_(fails), listener_(std::move(listener)) {
    // Tells the listener of the idle state straight away, before any click.
    Report(State::Idle);
}

AppDownloadSimulation::~AppDownloadSimulation() {
    // An id of 0, when no timer was ever set, matches nothing, as AdTimers counts from 1.
    if (auto sdk = sdk_.lock()) sdk->timers().Cancel(timer_);
}

void AppDownloadSimulation::Click() {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    switch (state_) {
        case State::Idle:
        case State::Paused:
            Log::Info("[AdSdk] download of {0} {1}", app_.file, state_ == State::Idle ? "starts" : "goes on");
            Report(State::Active);
            Run();
            break;
        case State::Failed:
            Log::Info("[AdSdk] download of {0} starts again", app_.file);
            // A failed download begins again from zero bytes, whereas a paused one keeps its
            // step_.
            step_ = 0;
            fails_ = false;  // a second try goes through
            Report(State::Active);
            Run();
            break;
        case State::Active:
            // Without this the waiting step would still run and report the download active again.
            // The part of the step already waited is lost; going on waits a full kStepSeconds.
            sdk->timers().Cancel(timer_);
            Log::Info("[AdSdk] download of {0} paused", app_.file);
            Report(State::Paused);
            break;
        case State::Finished:
        case State::Installed:
            Log::Info("[AdSdk] opens the app {0}", app_.name);
            break;
    }
}

void AppDownloadSimulation::Run() {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    std::weak_ptr<AppDownloadSimulation> self = weak_from_this();
    timer_ = sdk->timers().After(kStepSeconds, [self] {
        if (auto s = self.lock()) s->Step();
    });
}

void AppDownloadSimulation::Step() {
    ++step_;
    // With 4 steps the failure comes at step 2, since 2 * 2 >= 4, with half of the bytes reported.
    if (fails_ && step_ * 2 >= kSteps) {
        Report(State::Failed);
        return;
    }
    if (step_ < kSteps) {
        Report(State::Active);
        Run();
        return;
    }
    Report(State::Finished);
    auto sdk = sdk_.lock();
    if (!sdk) return;
    std::weak_ptr<AppDownloadSimulation> self = weak_from_this();
    // The installed report follows one step later: finished after about 2 seconds of running,
    // installed after about 2.5.
    timer_ = sdk->timers().After(kStepSeconds, [self] {
        if (auto s = self.lock()) s->Report(State::Installed);
    });
}

// The state changes even when the SDK is gone; only the listener's call is left out.
void AppDownloadSimulation::Report(State state) {
    state_ = state;
    auto sdk = sdk_.lock();
    if (!sdk) return;
    const AdDownloadListener& l = listener_;
    // Taken now and copied into the call, so a posted report keeps the progress of its own moment
    // even if the download has moved on or been destroyed. For 8388608 bytes, step 1 reports
    // 2097152.
    const int64_t total = app_.bytes, now = current();
    const std::string file = app_.file, name = app_.name;
    std::function<void()> call;
    switch (state) {
        case State::Idle:
            if (l.onIdle) call = l.onIdle;
            break;
        case State::Active:
            if (l.onDownloadActive) call = [f = l.onDownloadActive, total, now, file, name] { f(total, now, file, name); };
            break;
        case State::Paused:
            if (l.onDownloadPaused) call = [f = l.onDownloadPaused, total, now, file, name] { f(total, now, file, name); };
            break;
        case State::Failed:
            if (l.onDownloadFailed) call = [f = l.onDownloadFailed, total, now, file, name] { f(total, now, file, name); };
            break;
        case State::Finished:
            if (l.onDownloadFinished) call = [f = l.onDownloadFinished, total, file, name] { f(total, file, name); };
            break;
        case State::Installed:
            if (l.onInstalled) call = [f = l.onInstalled, file, name] { f(file, name); };
            break;
    }
    if (call) sdk->Post(std::move(call));
}

}  // namespace wl
