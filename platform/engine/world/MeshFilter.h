#pragma once
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/world/Mesh.h"

namespace wl {

// The mesh its object's MeshRenderer draws. Scene files name built-in meshes ("Cube", "Quad").
class MeshFilter : public Component {
    WL_COMPONENT(MeshFilter, Component)
public:
    std::shared_ptr<Mesh> mesh;

    static void Register(class Registry& r);
};

}  // namespace wl
