/*
 * Draws newly found planes and reports usable ones, in two separate loops. Update shows or hides
 * the visuals in planeGoList and, while they are shown, asks the engine for new planes to draw.
 * FixedUpdate searches the full plane list whether or not planes are shown and raises
 * RecogizedPlaneEvent.
 */
#include "scan/WorldARController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"
#include "platform/services/Services.h"
#include "platform/services/ar/ArPrefab.h"
#include "platform/services/ar/MakerArEngine.h"
#include "platform/services/ar/MakerPlaneVisualizer.h"

namespace wl {

void WorldARController::Update() {
    if (!showPlane) {
        for (const auto& go : planeGoList)
            if (GameObject* g = go.Get()) g->SetActive(false);
        // Returns before the engine is asked, so no visual is created while planes are hidden;
        // existing ones are kept and only switched off.
        return;
    }
    for (const auto& go : planeGoList)
        if (GameObject* g = go.Get()) g->SetActive(true);
    MakerArEngine* engine = Services::makerAr;
    if (!engine) return;
    engine->GetPlanes(MakerArEngine::PlaneQuery::New, newPlanes);
    for (const MakerPlane& plane : newPlanes) CreateVisual(plane);
}

void WorldARController::CreateVisual(const MakerPlane& plane) {
    GameObject* go = planeVisualTemplate.empty()
                         ? nullptr
                         : ArPrefab::Instantiate(planeVisualTemplate, gameObject());
    if (!go) {
        Log::Error("WorldARController: no plane visual from '{0}'", planeVisualTemplate);
        return;
    }
    go->transform()->set_position({0, 0, 0});
    go->transform()->set_rotation({});
    // A visualizer already on the template is used; one is added only where it is missing.
    auto* visualizer = go->GetComponent<MakerPlaneVisualizer>();
    if (!visualizer) visualizer = go->AddComponent<MakerPlaneVisualizer>();
    visualizer->Initialize(plane);
    planeGoList.push_back(go);
}

void WorldARController::FixedUpdate() {
    MakerArEngine* engine = Services::makerAr;
    if (!engine) return;
    engine->GetPlanes(MakerArEngine::PlaneQuery::All, planes);
    for (const MakerPlane& plane : planes) {
        // Both sides must be strictly longer: 0.6 by 0.8 counts, 0.5 by 2 does not. The first
        // match ends the search, so a step raises the event at most once.
        if (plane.ExtentX() > kUsableExtent && plane.ExtentZ() > kUsableExtent) {
            if (RecogizedPlaneEvent.HasSubscribers()) RecogizedPlaneEvent.Raise();
            return;
        }
    }
}

void WorldARController::Register(Registry& r) {
    r.Class<WorldARController>()
        .Field("planeVisualTemplate", &WorldARController::planeVisualTemplate)
        .Field("showPlane", &WorldARController::showPlane);
}

}  // namespace wl
