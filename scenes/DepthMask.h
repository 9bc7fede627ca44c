#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

class Registry;

// Turns its object's renderer into an invisible depth mask: what lies behind it is hidden
// (the model's parts under the table).
class DepthMask : public Component {
    WL_COMPONENT(DepthMask, Component)
public:
    static constexpr const char* kShader = "DepthMask";

    void Start() override;
    static void Register(Registry& r);
};

}  // namespace wl
