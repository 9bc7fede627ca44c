#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class Registry;
class Text;
class VideoPlayer;

// The generic scene script of a story model. Animation events arm a tap step (`Touch`) or a
// letter step (`TouchLetters`), which clear "Next" so the animation waits; the child's taps
// complete the step and set "Next" on the animators again.
class BaseScript : public Component {
    WL_COMPONENT(BaseScript, Component)
public:
    static constexpr float kCheckDelay = 1;  // from a letter tap to its check
    static constexpr float kNextDelay = 1;   // from the completing check to "Next"

    Handle<GameObject> canvasTouchGesture;
    Handle<VideoPlayer> videoPlayer;
    bool bTouchEnable = false;
    std::vector<Handle<Animator>> animators;
    std::string touchName;
    Handle<Text> gestureLabel;
    bool bCheckLetters = false;
    std::vector<bool> checkLetters;
    std::function<void()> onShowLetterStroke;

    void Start() override;
    void Update() override;

    void Touch(const std::string& name);
    void TouchLetters(const std::string& letters);
    void Write(const std::string& letter);
    void WriteCompleted();
    void PlayVideo();
    void PauseVideo();
    void SetCheck(const std::string& name);
    void Check();
    void ResetCheck();
    void Next();

    static void Register(Registry& r);

private:
    void SetNext(bool value);
};

}  // namespace wl
