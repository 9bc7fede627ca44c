/*
 * Runs tap steps that want a collider named exactly touchName. Touch stores the name, sets "Next"
 * false, arms the step and shows its hint. Update waits for a touch-down on that name, then
 * disarms, hides the hint and sets "Next" true. The stored name selects both the collider and the
 * hint.
 */
#include "scenes/Tiger.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void Tiger::Start() {
    animator = StoryInput::FirstAnimator(gameObject());
    StoryHint::Hide(canvasTouchDoor);
    StoryHint::Hide(canvasTouchTiger);
    // Only the firework is hidden here; the virus stays as the scene has it until DestroyVirus.
    if (GameObject* go = firework.Get()) go->SetActive(false);
    bTouchEnable = false;
}

void Tiger::Update() {
    if (!bTouchEnable) return;
    GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDown);
    if (!hit || hit->name != touchName) return;
    bTouchEnable = false;
    // Look the hint up before the name is cleared: HintOf finds nothing for an empty name, and the
    // hint would stay on screen.
    StoryHint::Hide(HintOf(touchName));
    touchName.clear();
    StoryInput::SetNext(animator.Get(), true);
}

void Tiger::Touch(const std::string& name) {
    touchName = name;
    StoryInput::SetNext(animator.Get(), false);
    bTouchEnable = true;
    StoryHint::Show(HintOf(name));
}

void Tiger::PlayFirework() {
    if (GameObject* go = firework.Get()) go->SetActive(true);
}

void Tiger::DestroyVirus() {
    if (GameObject* go = virus.Get()) go->SetActive(false);
}

Handle<GameObject> Tiger::HintOf(const std::string& name) const {
    if (name == kDoor) return canvasTouchDoor;
    if (name == kTiger) return canvasTouchTiger;
    // Touch with another name still arms the step, but neither hint is shown.
    return nullptr;
}

void Tiger::Register(Registry& r) {
    r.Class<Tiger>()
        .Field("canvasTouchDoor", &Tiger::canvasTouchDoor)
        .Field("canvasTouchTiger", &Tiger::canvasTouchTiger)
        .Field("firework", &Tiger::firework)
        .Field("virus", &Tiger::virus)
        .Op("Touch", &Tiger::Touch)
        .Op("PlayFirework", &Tiger::PlayFirework)
        .Op("DestroyVirus", &Tiger::DestroyVirus);
}

}  // namespace wl
