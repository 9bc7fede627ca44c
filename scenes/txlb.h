#pragma once
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class Registry;
class Text;
class VideoPlayer;

// A story told on a video board in the model: a tap anywhere on the model goes on, the board
// appears once its video runs, and the picture may switch to the model's own camera.
class txlb : public Component {
    WL_COMPONENT(txlb, Component)
public:
    // From the start of the video to the board appearing: its first picture is there by then.
    static constexpr float kBoardDelay = 0.5f;

    Handle<GameObject> canvasTouchGesture;
    Handle<Text> gestureLable;
    Handle<GameObject> videoBoard;
    Handle<GameObject> subCamera;
    Handle<GameObject> shadowPlanes;
    Handle<VideoPlayer> videoPlayer;
    Handle<Animator> animator;
    bool bTouchEnable = false;
    std::string touchName;

    void Start() override;
    void Update() override;

    void Touch(const std::string& name);
    void PlayVideo();
    void PauseVideo();
    void ShowVideoBoard();
    void ChangeCamera(int mode);

    static void Register(Registry& r);

private:
    void SetNext(bool value);
};

}  // namespace wl
