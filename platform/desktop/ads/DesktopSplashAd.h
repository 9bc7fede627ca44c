#pragma once
#include <memory>
#include <string>

#include "platform/desktop/ads/AdLoadResult.h"
#include "platform/services/JavaObject.h"
#include "platform/services/ads/SplashAd.h"

namespace wl {

class AdView;
class AppDownloadSimulation;
class DesktopAdSdk;

// A splash ad of the desktop SDK, which is also its own object on the Android side. Shown by
// the splash manager, it covers the screen with its picture, a skip button that counts the
// seconds down, and the ad tag. It reports being shown, a click on the picture, the skip, the
// end of the count-down, and a close when the app goes to the background; after a skip, a
// time-out, a close or a click that opens the ad's page it reports nothing more, and it stays
// on screen until the splash manager removes its view. A click on a download-type ad starts
// (or pauses, or goes on with) the app download and leaves the count-down running.
class DesktopSplashAd : public JavaObject, public SplashAd {
public:
    static constexpr const char* kClass = "com.adsdk.android.SplashAd";
    // Object names on screen.
    static constexpr const char* kView = "SplashAdView";
    static constexpr const char* kImage = "SplashAdImage";
    static constexpr const char* kSkip = "SplashAdSkip";
    static constexpr const char* kTag = "SplashAdTag";

    DesktopSplashAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad);
    ~DesktopSplashAd() override;

    int GetInteractionType() const override { return ad_.interactionType; }
    void SetSplashInteractionListener(SplashAdInteractionListener listener) override;
    void SetDownloadListener(AdDownloadListener listener) override;
    std::shared_ptr<JavaObject> AndroidObject() const override;

    // The splash manager's part.
    void Show();
    void RemoveView();
    bool onScreen() const;
    // Seconds the skip button still shows.
    int remaining() const { return remaining_; }

private:
    void OnTap(const std::string& name);
    void CountDown();
    void WatchBackground();
    // The ad is over: nothing more is reported.
    void Finish();
    void Report(std::function<void(const SplashAdInteractionListener&)> call);
    std::string SkipLabel() const;
    std::weak_ptr<DesktopSplashAd> Self();

    std::weak_ptr<DesktopAdSdk> sdk_;
    AdLoadResult ad_;
    SplashAdInteractionListener interaction_;
    AdDownloadListener download_;
    std::unique_ptr<AdView> view_;
    std::shared_ptr<AppDownloadSimulation> downloading_;
    int remaining_ = 0;
    int countdownTimer_ = 0;
    int watchTimer_ = 0;
    bool shown_ = false;
    bool finished_ = false;
};

}  // namespace wl
