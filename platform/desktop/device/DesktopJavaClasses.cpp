#include "platform/desktop/device/DesktopJavaClasses.h"

#include <memory>

#include "platform/desktop/ads/DesktopNativeAdManager.h"
#include "platform/desktop/ads/DesktopSplashAdManager.h"
#include "platform/desktop/device/DesktopActivity.h"
#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaToast.h"
#include "platform/desktop/device/DesktopVoiceUtils.h"
#include "platform/services/ads/AdSdk.h"

namespace wl {

void DesktopJavaClasses::Register(DesktopJavaBridge& bridge, const Context& context) {
    bridge.RegisterStaticField(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity,
                               JavaValue(std::make_shared<DesktopActivity>(bridge)));
    DesktopJavaToast::Register(bridge, context.toast);
    DesktopVoiceUtils::Register(bridge, context.microphone, context.voiceScript);
    // The ad SDK's two managers are reached through their classes' static methods.
    bridge.RegisterStatics(AdSdk::kSplashAdManagerClass, std::make_shared<DesktopSplashAdManager>());
    bridge.RegisterStatics(AdSdk::kNativeAdManagerClass, std::make_shared<DesktopNativeAdManager>());
}

}  // namespace wl
