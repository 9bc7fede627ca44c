/*
 * Registers the ambient colour as a field under the name "ambientLight".
 */
#include "platform/engine/world/RenderSettings.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void RenderSettings::Register(Registry& r) {
    r.Class<RenderSettings>().Field("ambientLight", &RenderSettings::ambientLight);
}

}  // namespace wl
