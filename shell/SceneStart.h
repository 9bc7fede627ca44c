#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/media/VideoPlayer.h"

namespace wl {

// The startup scene: settings, device switches, and the startup video that leads to story
// selection when it ends.
class SceneStart : public Component {
    WL_COMPONENT(SceneStart, Component)
public:
    Handle<VideoPlayer> videoPlayer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Register(class Registry& r);

private:
    void OnVideoEnd(VideoPlayer* player);
    int subscription_ = 0;
};

}  // namespace wl
