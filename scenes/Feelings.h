#pragma once
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class Registry;

// The feelings story: tap steps on named parts with no hint (touch-down, controls excluded,
// the exact name); a match clears the target.
class Feelings : public Component {
    WL_COMPONENT(Feelings, Component)
public:
    bool bTouchEnable = false;
    std::string touchName;
    Handle<Animator> animator;

    void Start() override;
    void Update() override;

    void Touch(const std::string& name);

    static void Register(Registry& r);
};

}  // namespace wl
