/*
 * Swaps the shader on the object's mesh renderer material at start, and does nothing without a
 * renderer.
 */
#include "scenes/DepthMask.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/world/MeshRenderer.h"

namespace wl {

void DepthMask::Start() {
    if (auto* r = GetComponent<MeshRenderer>()) r->material()->SetShader(kShader);
}

void DepthMask::Register(Registry& r) { r.Class<DepthMask>(); }

}  // namespace wl
