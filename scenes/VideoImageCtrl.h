#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Canvas;
class RectTransform;
class Registry;
class VideoPlayer;

// Fits the image that shows a video to the screen, keeping the clip's aspect, and shows it
// 0.3 s after start (once the first frame is there).
class VideoImageCtrl : public Component {
    WL_COMPONENT(VideoImageCtrl, Component)
public:
    static constexpr float kShowDelay = 0.3f;

    Handle<Canvas> canvas;
    Handle<RectTransform> imageRect;
    Handle<VideoPlayer> videoPlayer;

    void Start() override;
    void ShowImage();
    static void Register(Registry& r);
};

}  // namespace wl
