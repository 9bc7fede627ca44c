#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/ads/AdLoadResult.h"
#include "platform/services/ads/AdDownloadListener.h"

namespace wl {

class AdView;
class AppDownloadSimulation;
class DesktopAdSdk;

// A video ad of the desktop SDK on screen: the ad's picture over the whole screen for the
// video's seconds, counted down in a corner, with a skip button when the video may be skipped
// and a close button once it has ended or been skipped. A click on the picture is a click on the
// video's bar (and starts the app download of a download-type ad). Each event runs on the UI
// thread; a video plays once.
class VideoAdPlayer : public std::enable_shared_from_this<VideoAdPlayer> {
public:
    struct Events {
        std::function<void()> onShow, onBarClick, onComplete, onSkip, onClose;
    };

    // prefix names the objects: prefix + "View", "Image", "Countdown", "Skip", "Close".
    VideoAdPlayer(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad, std::string prefix,
                  bool skippable);
    ~VideoAdPlayer();

    void Play(Events events, AdDownloadListener download);
    // Off the screen, without a report (the ad was disposed).
    void Stop();
    bool onScreen() const;
    bool played() const { return played_; }

private:
    void OnTap(const std::string& name);
    void Tick();
    void Ended();
    void Emit(const std::function<void()>& event);

    std::weak_ptr<DesktopAdSdk> sdk_;
    AdLoadResult ad_;
    std::string prefix_;
    bool skippable_;
    Events events_;
    AdDownloadListener download_;
    std::unique_ptr<AdView> view_;
    std::shared_ptr<AppDownloadSimulation> downloading_;
    int remaining_ = 0;
    int timer_ = 0;
    bool played_ = false;
    bool ended_ = false;
};

}  // namespace wl
