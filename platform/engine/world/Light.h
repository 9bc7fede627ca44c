#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

// A light of the scene. The world pass lights with the first enabled directional light (it
// shines along its object's forward axis) and the scene's ambient colour (RenderSettings);
// spot and point lights are kept for the scripts that set them and not drawn.
class Light : public Component {
    WL_COMPONENT(Light, Component)
public:
    enum class Type { Spot = 0, Directional = 1, Point = 2 };

    Type type = Type::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;

    static void Register(class Registry& r);
};

}  // namespace wl
