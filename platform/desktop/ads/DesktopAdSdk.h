#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/ads/AdCatalog.h"
#include "platform/desktop/ads/AdLoadResult.h"
#include "platform/desktop/ads/AdOutcomes.h"
#include "platform/desktop/ads/AdRequest.h"
#include "platform/desktop/ads/AdTimers.h"
#include "platform/services/ads/AdDownloadListener.h"
#include "platform/services/ads/AdSdk.h"

namespace wl {

class AppDownloadSimulation;
class DesktopSplashAd;
class JavaBridge;
class WorkerThread;

// The ad SDK on the desktop: house ads for the app's own stories from a folder of the sample
// content, with the SDK's contract and threads. Starting and loading read files on a thread of
// the SDK; every listener runs on the Android UI thread (the bridge's, here the main thread's
// task queue) after the call that caused it. What a start or a load answers comes from
// AdOutcomes (the profile's "ads" block, the script command `ad`). Ads are shown as overlays
// above the app (AdView) by the two Android-side managers (DesktopSplashAdManager,
// DesktopNativeAdManager) and by the ads themselves.
class DesktopAdSdk : public AdSdk, public std::enable_shared_from_this<DesktopAdSdk> {
public:
    // Error codes of its answers.
    static constexpr int kNotStarted = 40000;
    static constexpr int kToldToFail = 40001;
    static constexpr int kUnknownSlot = 40006;
    static constexpr int kNoPicture = 40007;
    static constexpr int kWrongKind = 40019;
    static constexpr int kNoFill = 20001;

    struct Options {
        std::string folder;          // holds ads.json and the pictures
        std::string systemLanguage;  // the SDK's own labels follow the device's language
    };

    DesktopAdSdk(JavaBridge& ui, Options options);
    ~DesktopAdSdk() override;
    DesktopAdSdk(const DesktopAdSdk&) = delete;
    DesktopAdSdk& operator=(const DesktopAdSdk&) = delete;

    void Init(InitDone done) override;
    void RequestPermissionIfNecessary() override;
    std::shared_ptr<AdNative> CreateAdNative() override;
    void DestroyExpressAd(const std::shared_ptr<ExpressAd>& ad) override;

    AdOutcomes& outcomes() { return outcomes_; }
    // Every load asked for, in order.
    const std::vector<AdRequest>& requests() const { return requests_; }
    int permissionRequests() const { return permissionRequests_; }

    // For its loader and its ads, on the main thread.
    // Records and logs the request, draws its outcomes and resolves it on the SDK's thread;
    // deliver runs on the UI thread. kind is the catalogue's kind the call serves.
    void Load(const std::string& call, const std::string& kind, const AdSlot& slot,
              std::function<void(const AdLoadResult&)> deliver);
    // Runs fn on the UI thread later, unless the SDK is gone by then.
    void Post(std::function<void()> fn);
    AdTimers& timers() { return timers_; }
    // Starts the app download of a download-type ad; the SDK keeps it running until it ends.
    std::shared_ptr<AppDownloadSimulation> StartDownload(const AdCatalog::App& app, bool fails,
                                                         AdDownloadListener listener);
    // The splash on screen, kept here until its view is removed: its listener may hold the
    // manager that shows it, so the manager holds it weakly.
    void SetSplashOnScreen(std::shared_ptr<DesktopSplashAd> splash) { splashOnScreen_ = std::move(splash); }
    const std::shared_ptr<DesktopSplashAd>& splashOnScreen() const { return splashOnScreen_; }
    // The SDK's own words in the device's language.
    std::string Label(const char* chinese, const char* english) const;

private:
    static AdLoadResult Resolve(const AdCatalog* catalog, const AdSlot& slot,
                                const std::string& kind, const std::vector<std::string>& drawn);

    JavaBridge& ui_;
    Options options_;
    AdOutcomes outcomes_;
    std::shared_ptr<const AdCatalog> catalog_;  // once started
    std::vector<AdRequest> requests_;
    int permissionRequests_ = 0;
    AdTimers timers_;
    std::vector<std::shared_ptr<AppDownloadSimulation>> downloads_;
    std::shared_ptr<DesktopSplashAd> splashOnScreen_;
    std::unique_ptr<WorkerThread> worker_;  // last, so it stops first
};

}  // namespace wl
