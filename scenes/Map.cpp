/*
 * Runs tap steps and swipe steps and lets the animator go on when the asked gesture succeeds.
 * Touch and Swipe set "Next" to false and arm their own flag; Update then polls the input of the
 * armed step, and success hides the hint and sets "Next" to true. An empty touchName selects the
 * letter step, which moves through letters with letIndex; any other value waits for that one
 * collider.
 */
#include "scenes/Map.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Text.h"
#include "scenes/Gestures.h"
#include "scenes/OrderedLetters.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void Map::Start() {
    animator = StoryInput::FirstAnimator(gameObject());
    if (canvasTouchGesture) gestureLable = StoryHint::Prepare(canvasTouchGesture);
    // Bidir is left out because SwipeHint has no hint for it.
    for (DIR d : {DIR::Up, DIR::Left, DIR::Right}) StoryHint::Prepare(SwipeHint(d));
    bTouchEnable = bSwipeEnable = false;
    SetNext(false);
}

void Map::Update() {
    if (bTouchEnable)
        Tap();
    else if (bSwipeEnable)
        SwipeInput();
}

void Map::Tap() {
    GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDown);
    if (!hit) return;
    if (!touchName.empty()) {
        // A tap on another object is ignored and the step stays armed.
        if (hit->name != touchName) return;
        StoryInput::PlaySound(hit);
        StoryHint::Hide(canvasTouchGesture);
        SetNext(true);
        bTouchEnable = false;
        return;
    }
    Log::Info("Hit: {0}", hit->name);
    // Only the expected letter sounds: with letIndex at 1 in "MAP", "A" advances and "P" does
    // nothing.
    if (OrderedLetters::Tap(letters, letIndex, hit->name)) StoryInput::PlaySound(hit);
    // Never disarmed: once the word is done every further tap releases "Next" again.
    if (OrderedLetters::Done(letters, letIndex)) {
        StoryHint::Hide(canvasTouchGesture);
        SetNext(true);
    }
}

void Map::SwipeInput() {
    Vector2 point;
    // Nothing is judged before the release; downPointPositon and point are then the two ends of
    // the movement.
    if (!StoryInput::Released(false, downPointPositon, down_, point)) return;
    bool done = false;
    switch (swipeDir) {
        case DIR::Left:
            done = Gestures::SwipedLeft(downPointPositon, point);
            break;
        case DIR::Right:
            done = Gestures::SwipedRight(downPointPositon, point);
            break;
        case DIR::Up:
            done = Gestures::SwipedUp(downPointPositon, point);
            break;
        // Swipe turns 0 away, so it never arms this direction.
        case DIR::Bidir:
            break;
    }
    // A movement that does not match leaves the step armed and the hint showing, so the child can
    // try again.
    if (!done) return;
    StoryHint::Hide(SwipeHint(swipeDir));
    bSwipeEnable = false;
    SetNext(true);
}

void Map::Touch(const std::string& name) {
    touchName = name;
    // An empty name puts the whole word in the label, as in "点击MAP". letIndex is left alone, so
    // the letter step goes on from where it stood.
    StoryHint::SetLabel(gestureLable, "点击" + (name.empty() ? letters : name));
    StoryHint::Show(canvasTouchGesture);
    SetNext(false);
    bSwipeEnable = false;
    bTouchEnable = true;
}

void Map::Swipe(int direction) {
    SetNext(false);
    bTouchEnable = false;
    // A direction such as 0 or 4 still clears "Next" and switches taps off, but starts no new
    // swipe step.
    if (direction < static_cast<int>(DIR::Left) || direction > static_cast<int>(DIR::Up)) return;
    swipeDir = static_cast<DIR>(direction);
    StoryHint::Show(SwipeHint(swipeDir));
    // A press begun before this step must not count as the start of its swipe.
    down_ = false;
    bSwipeEnable = true;
}

Handle<GameObject> Map::SwipeHint(DIR dir) const {
    switch (dir) {
        case DIR::Left:
            return canvasLeftSwipeGesture;
        case DIR::Right:
            return canvasRightSwipeGesture;
        case DIR::Up:
            return canvasUpSwipeGesture;
        case DIR::Bidir:
            break;
    }
    return nullptr;
}

void Map::SetNext(bool value) { StoryInput::SetNext(animator.Get(), value); }

void Map::Register(Registry& r) {
    r.Class<Map>()
        .Field("canvasTouchGesture", &Map::canvasTouchGesture)
        .Field("gestureLable", &Map::gestureLable)
        .Field("canvasUpSwipeGesture", &Map::canvasUpSwipeGesture)
        .Field("canvasLeftSwipeGesture", &Map::canvasLeftSwipeGesture)
        .Field("canvasRightSwipeGesture", &Map::canvasRightSwipeGesture)
        .Field("touchName", &Map::touchName)
        .Field("letters", &Map::letters)
        .Op("Touch", &Map::Touch)
        .Op("Swipe", &Map::Swipe);
}

}  // namespace wl
