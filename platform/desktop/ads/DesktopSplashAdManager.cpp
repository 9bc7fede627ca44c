/*
 * Answers the Android-side calls that show and remove a splash ad. Bind ties call names to
 * methods, and the manager remembers the latest splash through a weak pointer, so it does not keep
 * the ad alive.
 */
#include "platform/desktop/ads/DesktopSplashAdManager.h"

#include "platform/desktop/ads/DesktopSplashAd.h"
#include "platform/engine/core/Log.h"
#include "platform/services/ads/AdSdk.h"

namespace wl {

DesktopSplashAdManager::DesktopSplashAdManager() : JavaObject(AdSdk::kSplashAdManagerClass) {
    Bind<>(AdSdk::kGetSplashAdManager, [this] { return shared_from_this(); });
    Bind(AdSdk::kShowSplashAd, &DesktopSplashAdManager::ShowSplashAd);
    Bind(AdSdk::kDestroySplashView, &DesktopSplashAdManager::DestroySplashView);
}

void DesktopSplashAdManager::ShowSplashAd(const std::shared_ptr<JavaObject>& activity,
                                          const std::shared_ptr<JavaObject>& ad) {
    // The cast gives null both for a missing ad and for an object of another class, so one test
    // covers both.
    auto splash = std::dynamic_pointer_cast<DesktopSplashAd>(ad);
    if (!activity || !splash) {
        Log::Error("[AdSdk] showSplashAd needs the activity and a loaded splash ad");
        return;
    }
    auto before = shown_.lock();
    if (before && before != splash) before->RemoveView();
    shown_ = splash;
    splash->Show();
}

void DesktopSplashAdManager::DestroySplashView(const std::shared_ptr<JavaObject>& activity) {
    if (!activity) {
        Log::Error("[AdSdk] destorySplashView needs the activity");
        return;
    }
    // The locked pointer keeps the splash alive through RemoveView, during which the SDK lets go
    // of it.
    if (auto splash = shown_.lock()) splash->RemoveView();
    shown_.reset();
}

}  // namespace wl
