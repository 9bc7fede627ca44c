#pragma once
#include <array>
#include <deque>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"

namespace wl {

// One engine's touches, primary pointer and keys. Drivers feed raw state between frames;
// BeginFrame turns it into phases at the start of each frame. Feeds are queued, so a press and
// release fed within one frame still show as Began, then Ended on the next frame.
class InputState {
public:
    void SetFinger(int fingerId, Vector2 position, bool down);
    void CancelFinger(int fingerId);
    void SetKey(KeyCode key, bool down);
    void AddScroll(Vector2 delta);

    // The per-frame step; dt is the frame's step (the touches' deltaTime).
    void BeginFrame(float dt);
    // Clears every state and queued feed.
    void Reset() { *this = InputState{}; }

    const std::vector<Touch>& touches() const { return touches_; }
    Vector2 mousePosition() const { return mousePos_; }
    bool mouseHeld() const { return mouseHeld_; }
    bool mouseDown() const { return mouseDown_; }
    bool mouseUp() const { return mouseUp_; }
    Vector2 scroll() const { return scroll_; }
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;

private:
    struct Feed {
        enum Kind { Finger, Cancel, Key, Scroll } kind;
        int id = 0;
        Vector2 pos;
        bool down = false;
    };
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    static size_t KeyIndex(KeyCode k);
    Touch* FindTouch(int id);
    bool Apply(const Feed& f, float dt);

    std::deque<Feed> queue_;
    std::vector<Touch> touches_;
    std::array<bool, kKeys> keyHeld_{}, keyDown_{}, keyUp_{};
    Vector2 mousePos_, scroll_;
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
};

}  // namespace wl
