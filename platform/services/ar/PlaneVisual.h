#pragma once
#include <memory>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

class Mesh;
class Material;
class MeshRenderer;

// Draws a detected plane: a translucent fill and a more opaque outline band, on two child
// objects ("Fill", "Outline") made on first use. The outline is given in this object's own
// space; showing it again (as the plane grows) rebuilds both meshes.
class PlaneVisual : public Component {
    WL_COMPONENT(PlaneVisual, Component)
public:
    Color fillColor{1, 1, 1, 0.3f};
    Color outlineColor{1, 1, 1, 0.85f};
    float outlineWidth = 0.012f;  // metres

    // points: the convex outline in order, all in the plane whose normal is up.
    void Show(const std::vector<Vector3>& points, Vector3 up = {0, 1, 0});
    // Nothing is drawn until the next Show.
    void Clear();

    const Mesh* fillMesh() const { return fill_.get(); }
    const Mesh* outlineMesh() const { return outline_.get(); }

    static void Register(class Registry& r);

private:
    void MakeParts();
    std::shared_ptr<Mesh> fill_, outline_;
    std::shared_ptr<Material> fillMaterial_, outlineMaterial_;
};

}  // namespace wl
