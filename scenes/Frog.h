#pragma once
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class ColorGrading;
class Registry;
class Tween;

// The frog story: any tap on the model goes on (there is no hint), and the rocket's flame
// under a bone of the model with the camera's colour grading blended in.
class Frog : public Component {
    WL_COMPONENT(Frog, Component)
public:
    static constexpr const char* kRocketBone = "rocket_rig:Rocket_Jnt8";
    static constexpr const char* kRocketTail = "Particles/rocket_tail/rocketTail";
    static constexpr float kBlendTime = 5;

    bool bTouchEnable = false;
    Handle<Animator> animator;
    Handle<GameObject> rocketNode;
    Handle<ColorGrading> colorGrading;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetTouchEnable();
    void ShowRocketTail();
    void Test();

    static void Register(Registry& r);

private:
    std::shared_ptr<Tween> blend_;
    bool searched_ = false;  // the bone is looked for once
};

}  // namespace wl
