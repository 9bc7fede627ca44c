#include "platform/engine/world/MeshRenderer.h"

#include "platform/engine/core/Registry.h"

namespace wl {

Material* MeshRenderer::material() {
    // A new shared material set after the copy was made replaces the copy.
    if (!own_ || copiedFrom_ != sharedMaterial.get()) {
        own_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                              : std::make_shared<Material>();
        copiedFrom_ = sharedMaterial.get();
    }
    return own_.get();
}

std::shared_ptr<const Material> MeshRenderer::drawnMaterial() const {
    if (own_ && copiedFrom_ == sharedMaterial.get()) return own_;
    return sharedMaterial;
}

void MeshRenderer::Register(Registry& r) {
    r.Class<MeshRenderer>().Field("sharedMaterial", &MeshRenderer::sharedMaterial);
}

}  // namespace wl
