#pragma once

namespace wl {

// Ad sizes that follow the screen width. Each height divides the width first, in integers,
// so every width from 600 to 1199 gets the same height.
class AdSlotSizes {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // Native banner picture: width × ((width ÷ 600) × 257).
    static Size NativeBannerImage(int screenWidth) { return {screenWidth, screenWidth / 600 * 257}; }
    // Express banner view: width × ((width ÷ 600) × 90).
    static Size ExpressBannerView(int screenWidth) { return {screenWidth, screenWidth / 600 * 90}; }
    // Express interstitial view: width × ((width ÷ 200) × 300).
    static Size ExpressInterstitialView(int screenWidth) {
        return {screenWidth, screenWidth / 200 * 300};
    }
};

}  // namespace wl
