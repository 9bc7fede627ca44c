#pragma once
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/world/Material.h"

namespace wl {

// Draws its object's MeshFilter mesh with a material. sharedMaterial may be shared by many
// renderers; material() gives this renderer its own copy on first use (what effects that
// change a property for one object take), and from then on draws with it.
class MeshRenderer : public Component {
    WL_COMPONENT(MeshRenderer, Component)
public:
    std::shared_ptr<Material> sharedMaterial;

    Material* material();
    // What is drawn: the own copy once made, else the shared material.
    std::shared_ptr<const Material> drawnMaterial() const;

    static void Register(class Registry& r);

private:
    std::shared_ptr<Material> own_;
    const Material* copiedFrom_ = nullptr;
};

}  // namespace wl
