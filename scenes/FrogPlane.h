#pragma once
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class Registry;
class Text;

// The plane story (word "PLANE"): taps on the plane and on the frog, the letters P, L, A, N, E
// in order, all on touch-down; the flight is seen through the story's own camera, with the
// shadow planes shown only while the main camera looks, and smoke from the engine.
class FrogPlane : public Component {
    WL_COMPONENT(FrogPlane, Component)
public:
    static constexpr const char* kWord = "PLANE";
    static constexpr const char* kFrog = "Frog";
    static constexpr const char* kPlane = "Plane";

    Handle<GameObject> canvasTouchGesture;
    Handle<Text> gestureLable;
    Handle<GameObject> subCamera;
    Handle<GameObject> shadowPlanes;
    Handle<GameObject> smoke;
    bool bTouchEnable = false;
    Handle<Animator> animator;
    int _mode = -1;
    std::string touchName;
    std::string letters = kWord;
    int letIndex = 0;

    void Start() override;
    void Update() override;

    void Touch(int index);
    void ChangeCamera(int mode);
    void PlaySmoke(int mode);
    void Reset();

    static void Register(Registry& r);

private:
    void SetNext(bool value);
};

}  // namespace wl
