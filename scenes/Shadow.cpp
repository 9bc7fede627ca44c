/*
 * Swaps the shader on the object's mesh material once at start; without a renderer nothing
 * happens.
 */
#include "scenes/Shadow.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/world/MeshRenderer.h"

namespace wl {

void Shadow::Start() {
    if (auto* r = GetComponent<MeshRenderer>()) r->material()->SetShader(kShader);
}

void Shadow::Register(Registry& r) { r.Class<Shadow>(); }

}  // namespace wl
