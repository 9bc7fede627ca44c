#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

// Scene-wide lighting: the ambient colour every lit material receives. The first enabled one
// in the scene counts; without one the ambient is kDefaultAmbient.
class RenderSettings : public Component {
    WL_COMPONENT(RenderSettings, Component)
public:
    static constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1};
    Color ambientLight = kDefaultAmbient;

    static void Register(class Registry& r);
};

}  // namespace wl
