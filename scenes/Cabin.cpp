/*
 * Plays a story as three steps chosen by number. Touch prepares a mode and arms it, and Update
 * waits for a press and its lift. Release then judges the touch by mode: 0 wants the named target,
 * 1 a long enough drag, 2 a letter.
 */
#include "scenes/Cabin.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "scenes/Gestures.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void Cabin::Update() {
    if (!bTouchEnable) {
        // A press made while disarmed is forgotten, so it cannot complete a step armed before it
        // lifts.
        down_ = false;
        return;
    }
    Vector2 point;
    if (StoryInput::Released(true, downPointPositon, down_, point)) Release(point);
}

void Cabin::Release(Vector2 point) {
    if (_mode == 1) {
        // Distance decides: 80 pixels across and 80 up make about 113, over the limit of 100 that
        // neither axis reaches alone.
        if (Gestures::Dragged(downPointPositon, point)) CompleteStep(nullptr);
        return;
    }
    GameObject* hit = StoryInput::Hit(point);
    if (!hit) return;
    if (_mode == 0) {
        ContainsStep(hit, touchName);
    } else if (_mode == 2) {
        LetterHit(hit);
    }
}

void Cabin::Touch(int mode) {
    SetNext(false);
    _mode = mode;
    switch (mode) {
        case 0:
            touchName = "card";
            StoryHint::SetLabel(gestureLable, "点击卡片");
            break;
        case 1:
            StoryHint::SetLabel(gestureLable, "向上滑动");
            break;
        case 2:
            ArmLetters(kWord);
            StoryHint::SetLabel(gestureLable, "点击字母'L','O','G'");
            break;
        default:
            return;
    }
    down_ = false;
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

void Cabin::Register(Registry& r) {
    r.Class<Cabin>().Op("Touch", &Cabin::Touch);
}

}  // namespace wl
