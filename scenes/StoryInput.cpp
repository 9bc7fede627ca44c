/*
 * Turns raw touches into the few questions story scripts ask each frame. Down and Up read the
 * single touch, Tap and Released build on them, and TapHit adds the ray into the model; Matches,
 * PlaySound and SetNext then act on the answer. Two or more fingers count as no touch, and
 * Released alone follows a touch across frames, in state its caller keeps.
 */
#include "scenes/StoryInput.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/world/Physics.h"

namespace wl {

bool StoryInput::Down(Vector2& point, bool& overControl) {
    if (Input::touchCount() != 1) return false;
    const Touch t = Input::GetTouch(0);
    if (t.phase != TouchPhase::Began) return false;
    point = t.position;
    overControl = EventSystem::IsPointerOverGameObject(t.fingerId);
    return true;
}

bool StoryInput::Up(Vector2& point) {
    if (Input::touchCount() != 1) return false;
    const Touch t = Input::GetTouch(0);
    if (t.phase != TouchPhase::Ended) return false;
    point = t.position;
    return true;
}

bool StoryInput::Released(bool excludeControls, Vector2& downPoint, bool& down, Vector2& up) {
    bool overControl = false;
    if (Down(up, overControl)) {
        // A touch that starts over an excluded control clears down, so its release is ignored even
        // if the finger has moved off the control.
        down = !(excludeControls && overControl);
        if (down) downPoint = up;
        return false;
    }
    // For a touch down at (100, 200) and lifted at (300, 200), the first frame stores downPoint
    // and returns false; the last returns true with up at (300, 200). Clearing down keeps one
    // press from counting twice.
    if (!down || !Up(up)) return false;
    down = false;
    return true;
}

bool StoryInput::Tap(Variant variant, Vector2& point) {
    if (variant == Variant::Release) return Up(point);
    bool overControl = false;
    if (!Down(point, overControl)) return false;
    return variant == Variant::TouchDown || !overControl;
}

GameObject* StoryInput::Hit(Vector2 point) {
    RaycastHit hit;
    if (!Physics::RaycastScreenPoint(point, hit)) return nullptr;
    return hit.gameObject();
}

GameObject* StoryInput::TapHit(Variant variant) {
    Vector2 point;
    return Tap(variant, point) ? Hit(point) : nullptr;
}

bool StoryInput::Matches(Match match, std::string_view hitName, std::string_view target) {
    switch (match) {
        case Match::Exact:
            return hitName == target;
        case Match::Contains:
            // Case matters: the target "Star" is found in "BigStar1" but not in "STAR".
            return hitName.find(target) != std::string_view::npos;
        case Match::Any:
            return true;
    }
    return false;
}

void StoryInput::PlaySound(GameObject* go) {
    if (!go) return;
    if (auto* source = go->GetComponentInChildren<AudioSource>()) source->Play();
}

Animator* StoryInput::FirstAnimator(GameObject* root) {
    return root ? root->GetComponentInChildren<Animator>(true) : nullptr;
}

std::vector<Handle<Animator>> StoryInput::AllAnimators(GameObject* root) {
    std::vector<Animator*> found;
    if (root) root->GetComponentsInChildren<Animator>(found, true);
    // Handles are kept instead of pointers, so SetNext can skip an animator destroyed in the
    // meantime.
    return {found.begin(), found.end()};
}

void StoryInput::SetNext(Animator* animator, bool value) {
    if (animator) animator->SetBool(kNext, value);
}

void StoryInput::SetNext(const std::vector<Handle<Animator>>& animators, bool value) {
    for (const auto& a : animators) SetNext(a.Get(), value);
}

}  // namespace wl
