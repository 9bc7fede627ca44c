#pragma once
#include <memory>
#include <string>

#include "platform/desktop/ads/AdView.h"

namespace wl {

// Where the desktop SDK puts its ads, in units of a 1080 × 1920 screen. Objects are named from
// a prefix: prefix + "View" (the root), "Image" (the picture), "Tag" (the ad label), and the
// buttons the caller adds.
class AdLayouts {
public:
    static constexpr float kBoxWidth = 900;

    // The whole screen.
    static AdView::Layout FullScreen(const std::string& prefix, std::shared_ptr<Sprite> picture,
                                     const std::string& tag);
    // Along the bottom, full width, heightPerWidth of it tall.
    static AdView::Layout Banner(const std::string& prefix, std::shared_ptr<Sprite> picture,
                                 float heightPerWidth, const std::string& tag);
    // A box in the middle, kBoxWidth wide and heightPerWidth of that tall, raised by `lift`.
    static AdView::Layout Box(const std::string& prefix, std::shared_ptr<Sprite> picture,
                              float heightPerWidth, float lift, const std::string& tag);
    // A button in the top right corner of the ad.
    static AdView::Item CornerButton(const std::string& name, const std::string& label,
                                     float fromRight = 20);
    // heightPerWidth of a picture, or of a slot's size when it gives both.
    static float Aspect(const Sprite* picture, float width = 0, float height = 0);
};

}  // namespace wl
