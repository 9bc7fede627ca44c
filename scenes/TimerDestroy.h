#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

class Registry;

// Destroys its object `time` seconds after it starts (particles, one-shot effects).
class TimerDestroy : public Component {
    WL_COMPONENT(TimerDestroy, Component)
public:
    float time = 8;

    void Start() override;
    void DestroySelf();
    static void Register(Registry& r);
};

}  // namespace wl
