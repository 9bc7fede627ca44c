#pragma once
#include <string>

#include "scenes/TapStepScript.h"

namespace wl {

class Registry;
class VideoPlayer;

// A story told on a video board in the model: a tap anywhere on the model goes on, the board
// appears once its video runs, and the picture may switch to the model's own camera.
class txlb : public TapStepScript {
    WL_COMPONENT(txlb, TapStepScript)
public:
    // From the start of the video to the board appearing: its first picture is there by then.
    static constexpr float kBoardDelay = 0.5f;

    Handle<GameObject> videoBoard;
    Handle<GameObject> subCamera;
    Handle<GameObject> shadowPlanes;
    Handle<VideoPlayer> videoPlayer;

    void Start() override;

    void Touch(const std::string& name);
    void PlayVideo();
    void PauseVideo();
    void ShowVideoBoard();
    void ChangeCamera(int mode);

    static void Register(Registry& r);

protected:
    // Any part of the model will do: the name only told the child where to look.
    void Hit(GameObject* hit) override;
};

}  // namespace wl
