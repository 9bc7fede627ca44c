/*
 * Switches the paper's renderer off at Start and on again at ShowMoive; with an empty handle both
 * do nothing.
 */
#include "scenes/Pen.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/world/MeshRenderer.h"

namespace wl {

void Pen::Start() {
    if (MeshRenderer* paper = paperMeshRenderer.Get()) paper->set_enabled(false);
}

void Pen::ShowMoive() {
    if (MeshRenderer* paper = paperMeshRenderer.Get()) paper->set_enabled(true);
}

void Pen::Register(Registry& r) {
    r.Class<Pen>()
        .Field("paperMeshRenderer", &Pen::paperMeshRenderer)
        .Op("ShowMoive", &Pen::ShowMoive);
}

}  // namespace wl
