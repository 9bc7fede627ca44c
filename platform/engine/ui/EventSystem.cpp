/*
 * Offers the current engine's interface events as static calls. Pointer data, selection and the
 * drag threshold are forwarded to the bound EventSystemState, while ray casts run afresh on the
 * active scene at each call. An engine has to be current.
 */
#include "platform/engine/ui/EventSystem.h"

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystemState.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace wl {

namespace {
EventSystemState& S() { return CurrentInstance<EventSystemState>::Get(); }
const Scene* ActiveScene() { return EngineCore::Current().scene(); }
}  // namespace

GameObject* EventSystem::RaycastUI(Vector2 screenPos) {
    return EventSystemState::RaycastUI(ActiveScene(), screenPos);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPos) {
    std::vector<GameObject*> out;
    // Keeps the raycaster's order, whose first hit is the one RaycastUI returns.
    for (Graphic* g : GraphicRaycaster::Raycast(ActiveScene(), screenPos))
        out.push_back(g->gameObject());
    return out;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    // Any negative id, not just -1, tests the mouse position.
    if (fingerId < 0) return RaycastUI(Input::mousePosition()) != nullptr;
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return RaycastUI(t.position) != nullptr;
    // A finger that is not among the current touches is over nothing.
    return false;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected(); }
void EventSystem::SetSelectedGameObject(GameObject* go) { S().SetSelectedGameObject(go); }
const PointerEventData* EventSystem::PointerData(int fingerId) { return S().PointerData(fingerId); }
float EventSystem::pixelDragThreshold() { return S().pixelDragThreshold(); }
void EventSystem::SetPixelDragThreshold(float pixels) { S().SetPixelDragThreshold(pixels); }

}  // namespace wl
