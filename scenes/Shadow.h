#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

class Registry;

// Turns its object's renderer into a transparent surface that shows only the model's shadow
// (the table under an AR model).
class Shadow : public Component {
    WL_COMPONENT(Shadow, Component)
public:
    static constexpr const char* kShader = "Custom/ARShadow";

    void Start() override;
    static void Register(Registry& r);
};

}  // namespace wl
