#pragma once
#include <string>
#include <vector>

#include "dialogue/DialogueInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/input/Touch.h"

namespace wl {

class Animator;
class DialogueSystem;

// A story model's dialogue: its lines, asked for one by one by the story's animation, shown on
// the AR scene's dialogue panel; after each user line it releases the animation ("Next"). The
// child may resize the model with two fingers.
class DialogueBase : public Component {
    WL_COMPONENT(DialogueBase, Component)
public:
    Event<> onRoleSpeakStartEvent;
    bool bScale = false;
    bool bAutoScale = false;
    float minScale = 0.3f;
    float maxScale = 3;
    float factor = 100;
    std::vector<DialogueInfo> dialogureInfos;
    int index = 0;
    Handle<GameObject> dialoguePanel;
    Handle<DialogueSystem> dialogueSystem;
    std::vector<Handle<Animator>> animators;
    Event<> onBaseEndEvent;
    Touch oldTouch1, oldTouch2;

    static constexpr const char* kPanelName = "Dialogue Panel";
    static constexpr const char* kNext = "Next";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Animation events of the story.
    void Speaking();
    void End();
    void ScaleTo(float value);
    void SetAnimatorTrigger();
    void ResetAnimatorTrigger();
    // The panel's events.
    void UserSpeakOver();
    void RoleSpeakStart();

    static void Register(class Registry& r);

private:
    void SetNext(bool on);
    int speakOverSub_ = 0, roleStartSub_ = 0;
};

}  // namespace wl
