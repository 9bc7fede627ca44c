/*
 * Keeps a mesh and a material for each of two child objects and refills the meshes in place
 * whenever an outline is shown. The children are built by the first Show, and a Clear before that
 * does nothing. Colours and width are read again on each Show, so a changed field takes effect at
 * the next one.
 */
#include "platform/services/ar/PlaneVisual.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/Mesh.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/MeshRenderer.h"
#include "platform/services/ar/PlaneMeshes.h"

namespace wl {

namespace {

std::shared_ptr<Material> Translucent(Color c, int queueOffset) {
    auto m = std::make_shared<Material>();
    m->SetShader("Unlit/Transparent");
    m->renderQueue += queueOffset;  // the outline after the fill it lies on
    m->cull = Material::Cull::Off;  // seen from above and, through a glass table, below
    m->set_color(c);
    return m;
}

// Returns the same mesh the child's filter holds, so later refills reach the child without looking
// it up again.
std::shared_ptr<Mesh> MakePart(GameObject* parent, const char* name, std::shared_ptr<Material> m) {
    auto go = std::make_unique<GameObject>(name);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    go->AddComponent<MeshFilter>()->mesh = mesh;
    go->AddComponent<MeshRenderer>()->sharedMaterial = std::move(m);
    parent->AddChild(std::move(go));
    return mesh;
}

}  // namespace

void PlaneVisual::MakeParts() {
    // The fill mesh stands for all the parts, since they are made together.
    if (fill_) return;
    fillMaterial_ = Translucent(fillColor, 0);
    outlineMaterial_ = Translucent(outlineColor, 1);
    fill_ = MakePart(gameObject(), "Fill", fillMaterial_);
    outline_ = MakePart(gameObject(), "Outline", outlineMaterial_);
}

void PlaneVisual::Show(const std::vector<Vector3>& points, Vector3 up) {
    // The children need an object to hang under.
    if (!gameObject()) return;
    MakeParts();
    fillMaterial_->set_color(fillColor);
    outlineMaterial_->set_color(outlineColor);
    PlaneMeshes::Fill(points, up, *fill_);
    PlaneMeshes::Outline(points, up, outlineWidth, *outline_);
}

void PlaneVisual::Clear() {
    if (!fill_) return;
    // An empty outline empties the mesh, while the children and materials stay for the next Show.
    PlaneMeshes::Fill({}, {0, 1, 0}, *fill_);
    PlaneMeshes::Outline({}, {0, 1, 0}, outlineWidth, *outline_);
}

void PlaneVisual::Register(Registry& r) {
    r.Class<PlaneVisual>()
        .Field("fillColor", &PlaneVisual::fillColor)
        .Field("outlineColor", &PlaneVisual::outlineColor)
        .Field("outlineWidth", &PlaneVisual::outlineWidth);
}

}  // namespace wl
