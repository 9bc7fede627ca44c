/*
 * Joins a video player and an image through a render target that both know by name. Start finds
 * the two components, gives them the target and subscribes to the player's end; Update makes the
 * target again when the screen size changes. The video's end and Exit raise the same event, so a
 * listener cannot tell them apart.
 */
#include "scenes/MoiveBase.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/ui/RawImage.h"

namespace wl {

void MoiveBase::Start() {
    videoPlayer = GetComponent<VideoPlayer>();
    rawImage = GetComponent<RawImage>();
    // Has to follow the two lookups, since MakeTarget hands the target to whatever the handles
    // hold.
    MakeTarget();
    if (VideoPlayer* player = videoPlayer.Get()) {
        // The callback captures a handle instead of this, so it does nothing once the component is
        // gone.
        Handle<MoiveBase> self(this);
        endSub_ = player->loopPointReached.Subscribe([self](VideoPlayer*) {
            if (MoiveBase* m = self.Get()) m->PlayCompleted();
        });
    }
}

void MoiveBase::Update() {
    if (!renderTexture.created()) return;
    if (renderTexture.width != Screen::width() || renderTexture.height != Screen::height())
        MakeTarget();
}

void MoiveBase::OnDestroy() {
    if (VideoPlayer* player = videoPlayer.Get()) player->loopPointReached.Unsubscribe(endSub_);
}

void MoiveBase::MakeTarget() {
    // The same name each time: the new picture takes the old one's place.
    renderTexture = {"MoiveBase:" + gameObject()->Path(), Screen::width(), Screen::height(), 0};
    if (VideoPlayer* player = videoPlayer.Get()) {
        player->targetTexture = renderTexture.name;
        player->targetWidth = renderTexture.width;
        player->targetHeight = renderTexture.height;
        player->aspectRatio = VideoPlayer::AspectRatio::FitInside;
    }
    if (RawImage* image = rawImage.Get()) image->texture = renderTexture.name;
}

void MoiveBase::PlayCompleted() { onBaseEndEvent.Raise(); }

void MoiveBase::Exit() { onBaseEndEvent.Raise(); }

void MoiveBase::Register(Registry& r) {
    r.Class<MoiveBase>()
        .Op("PlayCompleted", &MoiveBase::PlayCompleted)
        .Op("Exit", &MoiveBase::Exit);
}

}  // namespace wl
