#pragma once
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class Registry;
class Text;

// The map story (word "MAP"): tap steps on a named collider, the letters M, A, P in order,
// and swipes in one asked direction. Taps and swipes have a flag each; arming one disarms
// the other.
class Map : public Component {
    WL_COMPONENT(Map, Component)
public:
    enum class DIR { Bidir = 0, Left = 1, Right = 2, Up = 3 };
    static constexpr const char* kWord = "MAP";

    Handle<GameObject> canvasTouchGesture;
    Handle<Text> gestureLable;
    Handle<GameObject> canvasUpSwipeGesture;
    Handle<GameObject> canvasLeftSwipeGesture;
    Handle<GameObject> canvasRightSwipeGesture;
    bool bTouchEnable = false;
    bool bSwipeEnable = false;
    DIR swipeDir = DIR::Bidir;
    Handle<Animator> animator;
    std::string touchName;
    std::string letters = kWord;
    int letIndex = 0;
    Vector2 downPointPositon;

    void Start() override;
    void Update() override;

    void Touch(const std::string& name);
    void Swipe(int direction);

    static void Register(Registry& r);

private:
    void Tap();
    void SwipeInput();
    Handle<GameObject> SwipeHint(DIR dir) const;
    void SetNext(bool value);
    bool down_ = false;  // the current touch went down while the swipe step was armed
};

}  // namespace wl
