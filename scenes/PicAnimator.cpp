/*
 * Steps an image through a list of sprites on a repeating timer and starts over after the last; an
 * empty list leaves the image as it is.
 */
#include "scenes/PicAnimator.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"

namespace wl {

void PicAnimator::Start() {
    image = GetComponent<Image>();
    InvokeRepeating("ShowNext", 0, kInterval);
}

void PicAnimator::ShowNext() {
    if (pics.empty()) return;
    // With 3 pictures, a cnt of 3 wraps to 0, and so does a loaded cnt outside the list.
    if (cnt >= static_cast<int>(pics.size()) || cnt < 0) cnt = 0;
    if (Image* img = image.Get()) img->sprite = pics[static_cast<size_t>(cnt)];
    ++cnt;
}

void PicAnimator::Register(Registry& r) {
    r.Class<PicAnimator>()
        .Field("pics", &PicAnimator::pics)
        .Field("cnt", &PicAnimator::cnt)
        .Op("ShowNext", &PicAnimator::ShowNext);
}

}  // namespace wl
