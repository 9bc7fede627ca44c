#pragma once
#include <string>

namespace wl {

enum class NativeAdType { None = 0, Banner = 1, Interstitial = 2 };
enum class AdOrientation { Vertical = 1, Horizontal = 2 };

// What a load asks of the SDK: the ad slot and the sizes and options the app accepts.
struct AdSlot {
    std::string codeId;
    // Picture size the app accepts, pixels.
    int imageAcceptedWidth = 0;
    int imageAcceptedHeight = 0;
    // Express ads: the size of the view the SDK renders into; 0 × 0 for other ads.
    float expressViewAcceptedWidth = 0;
    float expressViewAcceptedHeight = 0;
    bool supportDeepLink = false;
    NativeAdType nativeAdType = NativeAdType::None;
    int adCount = 1;
    std::string userID;
    std::string mediaExtra;
    AdOrientation orientation = AdOrientation::Vertical;

    bool express() const { return expressViewAcceptedWidth > 0 || expressViewAcceptedHeight > 0; }
};

}  // namespace wl
