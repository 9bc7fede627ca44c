/*
 * Turns queued raw input into per-frame state. Setters only append to the queue; BeginFrame ages
 * the previous frame's state, applies the feeds in order and then derives the mouse from the
 * touches. At most one press change per finger or key takes effect in a frame, and the later feeds
 * of that finger or key wait for the next one, so short taps are not lost.
 */
#include "platform/engine/input/InputState.h"

#include <algorithm>
#include <set>

namespace wl {

namespace {

bool Ended(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// Adds to the delta because one frame may apply several moves: from 10 to 13 and then to 18 gives
// 8.
void MoveTouch(Touch& t, Vector2 pos) {
    t.deltaPosition = t.deltaPosition + (pos - t.position);
    t.position = pos;
}

}  // namespace

// Codes out of range share slot 0 with KeyCode::None, which the key queries leave out.
size_t InputState::KeyIndex(KeyCode k) {
    size_t i = static_cast<size_t>(k);
    return i < kKeys ? i : 0;
}

// The pointer goes into touches_, so adding or erasing a touch invalidates it.
Touch* InputState::FindTouch(int id) {
    for (auto& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Applies one feed; returns true when it changed a press state, which ends this frame's
// feeds for that finger or key.
bool InputState::Apply(const Feed& f, float dt) {
    switch (f.kind) {
        case Feed::Finger: {
            Touch* t = FindTouch(f.id);
            if (f.down && !t) {
                Touch n;
                n.fingerId = f.id;
                n.position = f.pos;
                n.deltaTime = dt;
                n.phase = TouchPhase::Began;
                touches_.push_back(n);
                return true;
            }
            if (!t) {
                // A hovering pointer moves the mouse only while nothing is pressed.
                if (touches_.empty()) mousePos_ = f.pos;
                return false;
            }
            // Runs before the release check, so an ending touch also carries its final position.
            MoveTouch(*t, f.pos);
            if (!f.down) {
                t->phase = TouchPhase::Ended;
                return true;
            }
            if (t->deltaPosition.x != 0 || t->deltaPosition.y != 0) t->phase = TouchPhase::Moved;
            return false;
        }
        case Feed::Cancel: {
            Touch* t = FindTouch(f.id);
            if (!t) return false;
            t->phase = TouchPhase::Canceled;
            return true;
        }
        case Feed::Key: {
            size_t k = KeyIndex(KeyCode(f.id));
            // A repeated feed of the same state is ignored, so key auto-repeat causes no further
            // key-down.
            if (keyHeld_[k] == f.down) return false;
            keyHeld_[k] = f.down;
            (f.down ? keyDown_ : keyUp_)[k] = true;
            return true;
        }
        case Feed::Scroll:
            scroll_ = scroll_ + f.pos;
            return false;
    }
    return false;
}

void InputState::SetFinger(int fingerId, Vector2 position, bool down) {
    queue_.push_back({Feed::Finger, fingerId, position, down});
}

void InputState::CancelFinger(int fingerId) {
    queue_.push_back({Feed::Cancel, fingerId, {}, false});
}

void InputState::SetKey(KeyCode key, bool down) {
    queue_.push_back({Feed::Key, static_cast<int>(key), {}, down});
}

void InputState::AddScroll(Vector2 delta) { queue_.push_back({Feed::Scroll, 0, delta, false}); }

void InputState::BeginFrame(float dt) {
    // Ended touches stay visible for one whole frame and go here, before the feeds run, so the
    // same finger id can begin again.
    std::erase_if(touches_, Ended);
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = dt;
    }
    keyDown_.fill(false);
    keyUp_.fill(false);
    scroll_ = {};
    // Taken after the erase, so a touch that ended last frame does not count as held.
    bool wasHeld = !touches_.empty();

    // Most frames have nothing queued: they allocate nothing here.
    if (!queue_.empty()) {
        // Fingers and keys are keyed apart: finger ids and key codes share the int.
        std::set<std::pair<int, int>> blocked;
        std::deque<Feed> later;
        for (const Feed& f : queue_) {
            std::pair<int, int> key{f.kind == Feed::Key ? 1 : 0, f.id};
            // With down and up queued together, the down applies and blocks the finger, and the up
            // waits until next frame. Everything after it for that finger waits too, which keeps
            // the order. Scrolls never wait.
            if (f.kind != Feed::Scroll && blocked.count(key)) {
                later.push_back(f);
                continue;
            }
            if (Apply(f, dt)) blocked.insert(key);
        }
        queue_ = std::move(later);
    }

    bool held =
        std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return !Ended(t); });
    // The oldest touch leads the pointer, even in the frame where it ends, so a mouse-up is read
    // at the point of release.
    if (!touches_.empty()) mousePos_ = touches_.front().position;
    // Compares whether any finger is held, so a second finger joining, or one of two lifting,
    // gives no mouse event.
    mouseDown_ = !wasHeld && held;
    mouseUp_ = wasHeld && !held;
    mouseHeld_ = held;
}

bool InputState::GetKey(KeyCode key) const {
    return key != KeyCode::None && keyHeld_[KeyIndex(key)];
}
bool InputState::GetKeyDown(KeyCode key) const {
    return key != KeyCode::None && keyDown_[KeyIndex(key)];
}
bool InputState::GetKeyUp(KeyCode key) const {
    return key != KeyCode::None && keyUp_[KeyIndex(key)];
}

bool InputState::anyKey() const {
    // Skips slot 0, where unknown key codes land.
    return mouseHeld_ || std::find(keyHeld_.begin() + 1, keyHeld_.end(), true) != keyHeld_.end();
}

bool InputState::anyKeyDown() const {
    return mouseDown_ || std::find(keyDown_.begin() + 1, keyDown_.end(), true) != keyDown_.end();
}

}  // namespace wl
