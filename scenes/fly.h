#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

class Registry;

// Moves its object 0.4 units a frame (not a second) along its own back direction.
class fly : public Component {
    WL_COMPONENT(fly, Component)
public:
    static constexpr float kStep = 0.4f;

    void Update() override;
    static void Register(Registry& r);
};

}  // namespace wl
