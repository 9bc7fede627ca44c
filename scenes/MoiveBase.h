#pragma once
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Object.h"

namespace wl {

class RawImage;
class Registry;
class VideoPlayer;

// A story told by a full-screen video: the player on this object draws into a render target
// of the screen's size (whole, at its own aspect) that the image on this object shows. Its end,
// or the child's exit, raises onBaseEndEvent.
class MoiveBase : public Component {
    WL_COMPONENT(MoiveBase, Component)
public:
    // A named picture the video draws into, in screen pixels; no depth buffer.
    struct RenderTexture {
        std::string name;
        int width = 0;
        int height = 0;
        int depth = 0;
        bool created() const { return !name.empty(); }
    };

    RenderTexture renderTexture;
    Handle<VideoPlayer> videoPlayer;
    Handle<RawImage> rawImage;
    Event<> onBaseEndEvent;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlayCompleted();
    void Exit();

    static void Register(Registry& r);

private:
    // A render target of the screen's current size, given to the video and the image.
    void MakeTarget();
    int endSub_ = 0;
};

}  // namespace wl
