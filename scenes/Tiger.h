#pragma once
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class Registry;

// The tiger story: tap steps on the door and on the tiger, each with a hint of its own, and
// the firework and the virus of the model shown and hidden by the animation.
class Tiger : public Component {
    WL_COMPONENT(Tiger, Component)
public:
    static constexpr const char* kDoor = "Door";
    static constexpr const char* kTiger = "Tiger";

    Handle<GameObject> canvasTouchDoor;
    Handle<GameObject> canvasTouchTiger;
    Handle<GameObject> firework;
    Handle<GameObject> virus;
    bool bTouchEnable = false;
    std::string touchName;
    Handle<Animator> animator;

    void Start() override;
    void Update() override;

    void Touch(const std::string& name);
    void PlayFirework();
    void DestroyVirus();

    static void Register(Registry& r);

private:
    // The hint of "Door" or "Tiger"; none for other targets.
    Handle<GameObject> HintOf(const std::string& name) const;
};

}  // namespace wl
