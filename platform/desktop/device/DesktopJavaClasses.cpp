/*
 * Fills the bridge's table with the desktop components. Components the app creates with "new" are
 * registered as factories, and those reached through static methods or fields as ready objects
 * shared by all callers. What they need comes from the context and is copied or passed on here.
 */
#include "platform/desktop/device/DesktopJavaClasses.h"

#include <cstdlib>
#include <memory>

#include "platform/desktop/ads/DesktopNativeAdManager.h"
#include "platform/desktop/ads/DesktopSplashAdManager.h"
#include "platform/desktop/device/DesktopActivity.h"
#include "platform/desktop/device/DesktopAlphabetDetector.h"
#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaToast.h"
#include "platform/desktop/device/DesktopMediaStore.h"
#include "platform/desktop/device/DesktopOcrUtils.h"
#include "platform/desktop/device/DesktopVoiceUtils.h"
#include "platform/services/ads/AdSdk.h"

namespace wl {
namespace {

// A class made with no constructor arguments.
template <class T, class... A>
DesktopJavaBridge::Factory Plain(A... a) {
    // The factory keeps its own copies of the arguments and makes a new object at each call. With
    // a shared pointer, such as the recognition script, all objects made by one factory use the
    // same script.
    return [a...](const std::vector<JavaValue>& args) -> std::shared_ptr<JavaObject> {
        // The bridge takes null as "no such constructor" and logs the signature.
        if (!args.empty()) return nullptr;
        return std::make_shared<T>(a...);
    };
}

}  // namespace

void DesktopJavaClasses::Register(DesktopJavaBridge& bridge, const Context& context) {
    bridge.RegisterStaticField(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity,
                               JavaValue(std::make_shared<DesktopActivity>(bridge)));
    DesktopJavaToast::Register(bridge, context.toast);
    bridge.RegisterClass(DesktopOcrUtils::kClass, Plain<DesktopOcrUtils>(context.recognition));
    bridge.RegisterClass(DesktopAlphabetDetector::kClass,
                         Plain<DesktopAlphabetDetector>(context.recognition));
    XdgDataHome::Env env = context.env;
    // The fallback must be in place before Plain copies env into the factory below.
    if (!env) env = [](const char* name) -> const char* { return std::getenv(name); };
    bridge.RegisterClass(DesktopMediaStore::kClass, Plain<DesktopMediaStore>(env));
    DesktopVoiceUtils::Register(bridge, context.microphone, context.voiceScript);
    // The ad SDK's two managers are reached through their classes' static methods.
    bridge.RegisterStatics(AdSdk::kSplashAdManagerClass, std::make_shared<DesktopSplashAdManager>());
    bridge.RegisterStatics(AdSdk::kNativeAdManagerClass, std::make_shared<DesktopNativeAdManager>());
}

}  // namespace wl
