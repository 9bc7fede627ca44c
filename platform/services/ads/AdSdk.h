#pragma once
#include <functional>
#include <memory>
#include <string>

namespace wl {

class AdNative;
class ExpressAd;

// The ad SDK's engine side. Its Android side, the splash-ad and native-ad managers, is reached
// through the Java bridge by the class names below. Calls come from the main thread; every
// listener and callback runs later on the Android UI thread (on the desktop, the main thread's
// task queue), never inside the call that caused it.
class AdSdk {
public:
    static constexpr const char* kSplashAdManagerClass = "com.adsdk.android.SplashAdManager";
    static constexpr const char* kNativeAdManagerClass = "com.adsdk.android.NativeAdManager";
    // Android-side methods (names as the SDK spells them).
    static constexpr const char* kGetSplashAdManager = "getSplashAdManager";
    static constexpr const char* kShowSplashAd = "showSplashAd";
    static constexpr const char* kDestroySplashView = "destorySplashView";
    static constexpr const char* kGetNativeAdManager = "getNativeAdManager";
    static constexpr const char* kShowNativeBannerAd = "showNativeBannerAd";
    static constexpr const char* kShowNativeInterstitialAd = "showNativeIntersititialAd";

    using InitDone = std::function<void(bool success, const std::string& message)>;

    virtual ~AdSdk() = default;

    // Starts the SDK; done reports whether it can serve ads. Loads before a successful start fail.
    virtual void Init(InitDone done) = 0;
    // Asks the user for the permissions the SDK needs that are not held yet.
    virtual void RequestPermissionIfNecessary() = 0;
    // A new ad loader.
    virtual std::shared_ptr<AdNative> CreateAdNative() = 0;
    // Removes an express ad from the screen and frees it; null does nothing.
    virtual void DestroyExpressAd(const std::shared_ptr<ExpressAd>& ad) = 0;
};

}  // namespace wl
