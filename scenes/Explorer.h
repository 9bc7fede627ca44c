#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class Registry;
class Text;

// The explorer story: a tap on the bottle (touch-down, controls excluded), then an on-screen
// telescope button whose press shows the telescope's view and lets the story go on.
class Explorer : public Component {
    WL_COMPONENT(Explorer, Component)
public:
    static constexpr const char* kBottleCollider = "Bottle Collider";

    Handle<GameObject> canvasTouchGesture;
    Handle<Text> gestureLable;
    Handle<GameObject> telescopeButton;
    Handle<GameObject> telescopeView;
    bool bTouchEnable = false;
    Handle<Animator> animator;

    void Start() override;
    void Update() override;

    void TouchBottle();
    void ShowTelescopeButton();
    void ShowTelescope();
    void HideTelescope();

    static void Register(Registry& r);
};

}  // namespace wl
