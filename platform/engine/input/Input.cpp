/*
 * Static front for the current instance's InputState. Feeds from drivers are only queued there and
 * show in the queries once its BeginFrame has run, so a query made right after SetKey still gives
 * the old answer.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/core/CurrentInstance.h"
#include "platform/engine/input/InputState.h"

namespace wl {

namespace {
// Looked up on each call instead of being kept, so calls follow the current instance.
InputState& S() { return CurrentInstance<InputState>::Get(); }
}  // namespace

void Input::SetFinger(int fingerId, Vector2 position, bool down) {
    S().SetFinger(fingerId, position, down);
}
void Input::CancelFinger(int fingerId) { S().CancelFinger(fingerId); }
void Input::SetKey(KeyCode key, bool down) { S().SetKey(key, down); }
void Input::AddScroll(Vector2 delta) { S().AddScroll(delta); }

int Input::touchCount() { return static_cast<int>(S().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches();
    // A bad index gives a default Touch, whose phase is Began, so check touchCount() first.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

// Refers to live state, whose contents change at the next BeginFrame or Reset.
const std::vector<Touch>& Input::touches() { return S().touches(); }

Vector2 Input::mousePosition() { return S().mousePosition(); }
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp(); }
Vector2 Input::mouseScrollDelta() { return S().scroll(); }

bool Input::GetKey(KeyCode key) { return S().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return S().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().GetKeyUp(key); }
bool Input::anyKey() { return S().anyKey(); }
bool Input::anyKeyDown() { return S().anyKeyDown(); }

void Input::Reset() { S().Reset(); }

}  // namespace wl
