#include "platform/engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"

namespace wl {
namespace {

struct Feed {
    enum Kind { Finger, Cancel, Key, Scroll } kind;
    int id = 0;
    Vector2 pos;
    bool down = false;
};

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
    std::deque<Feed> queue;
    std::vector<Touch> touches;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    Vector2 mousePos, scroll;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

size_t KeyIndex(KeyCode k) {
    size_t i = static_cast<size_t>(k);
    return i < kKeys ? i : 0;
}

Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool Ended(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

void MoveTouch(Touch& t, Vector2 pos) {
    t.deltaPosition = t.deltaPosition + (pos - t.position);
    t.position = pos;
}

// Applies one feed; returns true when it changed a press state, which ends this frame's
// feeds for that finger or key.
bool Apply(const Feed& f) {
    State& s = S();
    switch (f.kind) {
        case Feed::Finger: {
            Touch* t = FindTouch(f.id);
            if (f.down && !t) {
                Touch n;
                n.fingerId = f.id;
                n.position = f.pos;
                n.deltaTime = Time::deltaTime();
                n.phase = TouchPhase::Began;
                s.touches.push_back(n);
                return true;
            }
            if (!t) {
                // A hovering pointer moves the mouse only while nothing is pressed.
                if (s.touches.empty()) s.mousePos = f.pos;
                return false;
            }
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
            if (s.keyHeld[k] == f.down) return false;
            s.keyHeld[k] = f.down;
            (f.down ? s.keyDown : s.keyUp)[k] = true;
            return true;
        }
        case Feed::Scroll:
            s.scroll = s.scroll + f.pos;
            return false;
    }
    return false;
}

}  // namespace

void Input::SetFinger(int fingerId, Vector2 position, bool down) {
    S().queue.push_back({Feed::Finger, fingerId, position, down});
}

void Input::CancelFinger(int fingerId) { S().queue.push_back({Feed::Cancel, fingerId, {}, false}); }

void Input::SetKey(KeyCode key, bool down) {
    S().queue.push_back({Feed::Key, static_cast<int>(key), {}, down});
}

void Input::AddScroll(Vector2 delta) { S().queue.push_back({Feed::Scroll, 0, delta, false}); }

void Input::BeginFrame() {
    State& s = S();
    std::erase_if(s.touches, Ended);
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = Time::deltaTime();
    }
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.scroll = {};
    bool wasHeld = !s.touches.empty();

    // Fingers and keys are keyed apart: finger ids and key codes share the int.
    std::set<std::pair<int, int>> blocked;
    std::deque<Feed> later;
    for (const Feed& f : s.queue) {
        std::pair<int, int> key{f.kind == Feed::Key ? 1 : 0, f.id};
        if (f.kind != Feed::Scroll && blocked.count(key)) {
            later.push_back(f);
            continue;
        }
        if (Apply(f)) blocked.insert(key);
    }
    s.queue = std::move(later);

    bool held = std::any_of(s.touches.begin(), s.touches.end(),
                            [](const Touch& t) { return !Ended(t); });
    if (!s.touches.empty()) s.mousePos = s.touches.front().position;
    s.mouseDown = !wasHeld && held;
    s.mouseUp = wasHeld && !held;
    s.mouseHeld = held;
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

const std::vector<Touch>& Input::touches() { return S().touches; }

Vector2 Input::mousePosition() { return S().mousePos; }
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode key) { return key != KeyCode::None && S().keyHeld[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && S().keyDown[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && S().keyUp[KeyIndex(key)]; }

bool Input::anyKey() {
    const auto& h = S().keyHeld;
    return S().mouseHeld || std::find(h.begin() + 1, h.end(), true) != h.end();
}

bool Input::anyKeyDown() {
    const auto& d = S().keyDown;
    return S().mouseDown || std::find(d.begin() + 1, d.end(), true) != d.end();
}

void Input::Install() {
    if (S().installed) return;
    S().installed = true;
    Engine::Instance().AddSystem(FramePhase::Input, [] { Input::BeginFrame(); });
}

void Input::Reset() {
    bool installed = S().installed;
    S() = State{};
    S().installed = installed;
}

}  // namespace wl
