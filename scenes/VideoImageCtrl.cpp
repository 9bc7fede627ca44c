/*
 * Sizes the video image once at start and reveals it after a delay. Start hides the image,
 * computes the largest size that fits the screen with the clip's aspect, and schedules ShowImage
 * by its registered name. Without an imageRect it logs an error and schedules nothing.
 */
#include "scenes/VideoImageCtrl.h"

#include <algorithm>

#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/media/VideoClip.h"
#include "platform/engine/media/VideoPlayer.h"

namespace wl {

void VideoImageCtrl::Start() {
    RectTransform* rect = imageRect.Get();
    if (!rect) {
        Log::Error("VideoImageCtrl: no imageRect on {0}", name());
        return;
    }
    rect->gameObject()->SetActive(false);
    VideoPlayer* player = videoPlayer.Get();
    const VideoClip* clip = player ? player->clip.get() : nullptr;
    // With no clip, or one without a size, the image keeps the size set in the scene; the test
    // also prevents a division by zero.
    if (clip && clip->width > 0 && clip->height > 0) {
        const float w = static_cast<float>(clip->width);
        const float h = static_cast<float>(clip->height);
        // The smaller ratio wins so that neither side overflows: a 1920x1080 clip on a 1280x800
        // screen gives min(0.741, 0.667), so 1280x720 pixels.
        const float k = std::min(static_cast<float>(Screen::height()) / h,
                                 static_cast<float>(Screen::width()) / w);
        const Canvas* c = canvas.Get();
        // Divides pixels into canvas units: at scale 2, 1280 pixels become 640 units. A missing
        // canvas or a scale not above zero counts as 1.
        const float s = c && c->scaleFactor() > 0 ? c->scaleFactor() : 1.f;
        rect->sizeDelta = {k / s * w, k / s * h};
    }
    Invoke("ShowImage", kShowDelay);
}

void VideoImageCtrl::ShowImage() {
    if (RectTransform* rect = imageRect.Get()) rect->gameObject()->SetActive(true);
}

void VideoImageCtrl::Register(Registry& r) {
    r.Class<VideoImageCtrl>()
        .Field("canvas", &VideoImageCtrl::canvas)
        .Field("imageRect", &VideoImageCtrl::imageRect)
        .Field("videoPlayer", &VideoImageCtrl::videoPlayer)
        .Op("ShowImage", &VideoImageCtrl::ShowImage);
}

}  // namespace wl
