#pragma once
#include <string>

namespace wl {

// The ad account's built-in ids. The controller's slot fields start from these (a scene may set
// others); the two slots without a field of their own are process-wide settings here.
class AdSettings {
public:
    static constexpr const char* kAppID = "wordlark-android";
    static constexpr const char* kSplashID = "wordlark-splash";
    static constexpr const char* kNativeIntersititialID = "wordlark-native-interstitial";
    static constexpr const char* kExpressFeedID = "wordlark-feed";

    static std::string nativeIntersititialID;
    static std::string expressFeedID;

    // Back to the built-in values (tests).
    static void ResetToDefaults();
};

}  // namespace wl
