/*
 * Registers the light's type, colour, intensity, range and spot angle, each under the name of its
 * member.
 */
#include "platform/engine/world/Light.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void Light::Register(Registry& r) {
    r.Class<Light>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
}

}  // namespace wl
