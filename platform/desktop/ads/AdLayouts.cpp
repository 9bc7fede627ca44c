/*
 * Fills in the layouts that AdView later builds into screen objects; nothing is created or shown
 * here. Each placement starts from a common base that names the objects and adds the ad label,
 * then narrows the anchors, size and offset. Sizes are in AdView's reference units, and the caller
 * appends its own buttons to the returned items.
 */
#include "platform/desktop/ads/AdLayouts.h"

#include <algorithm>

#include "platform/engine/ui/Sprite.h"

namespace wl {

namespace {

AdView::Layout Base(const std::string& prefix, std::shared_ptr<Sprite> picture,
                    const std::string& tag) {
    // Untouched anchors run from {0, 0} to {1, 1} with no extra size, so the base alone fills the
    // screen.
    AdView::Layout l;
    l.name = prefix + "View";
    l.pictureName = prefix + "Image";
    l.picture = std::move(picture);
    l.items.push_back({prefix + "Tag", tag, {0, 0}, {90, 44}, {12, 12}, false, true});
    return l;
}

}  // namespace

AdView::Layout AdLayouts::FullScreen(const std::string& prefix, std::shared_ptr<Sprite> picture,
                                     const std::string& tag) {
    return Base(prefix, std::move(picture), tag);
}

AdView::Layout AdLayouts::Banner(const std::string& prefix, std::shared_ptr<Sprite> picture,
                                 float heightPerWidth, const std::string& tag) {
    AdView::Layout l = Base(prefix, std::move(picture), tag);
    l.anchorMin = {0, 0};
    l.anchorMax = {1, 0};
    // The width of 0 adds nothing to the anchors' full span. A ratio of 0.25 gives 270 units of
    // height; 0.05 would give 54 and is raised to 60.
    l.size = {0, std::max(60.f, AdView::kReferenceWidth * heightPerWidth)};
    // AdView centres the pivot when the two anchors differ, so half the height puts the lower edge
    // on the screen's bottom.
    l.offset = {0, l.size.y / 2};
    return l;
}

AdView::Layout AdLayouts::Box(const std::string& prefix, std::shared_ptr<Sprite> picture,
                              float heightPerWidth, float lift, const std::string& tag) {
    AdView::Layout l = Base(prefix, std::move(picture), tag);
    l.anchorMin = l.anchorMax = {0.5f, 0.5f};
    // A ratio of 0.1 gives 90 and becomes 120; 2 gives 1800 and becomes 1500.
    l.size = {kBoxWidth, std::clamp(kBoxWidth * heightPerWidth, 120.f, 1500.f)};
    l.offset = {0, lift};
    return l;
}

AdView::Item AdLayouts::CornerButton(const std::string& name, const std::string& label,
                                     float fromRight) {
    return {name, label, {1, 1}, {150, 60}, {-fromRight, -10}, true, true};
}

float AdLayouts::Aspect(const Sprite* picture, float width, float height) {
    // The slot's size wins only when both numbers are positive; otherwise the picture decides,
    // then a flat 0.25.
    if (width > 0 && height > 0) return height / width;
    if (picture && picture->width > 0) return float(picture->height) / float(picture->width);
    return 0.25f;
}

}  // namespace wl
