#pragma once
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/ui/PointerEventData.h"

namespace wl {

class GameObject;

// Turns touches into pointer events on interface objects, once per frame after input: for
// each finger it ray casts the canvases, then sends down/up/click, drag (after a threshold)
// and enter/exit to the first object from the hit upwards that handles each. A click needs
// the release over the pressed handler and no drag begun on the way. The selected object
// hears update-selected every frame and submit, cancel and move from the keys.
class EventSystem {
public:
    static void Install();
    // Forgets pointers and the selection (tests, scene resets).
    static void Reset();
    // The per-frame step; run by the engine in the input phase.
    static void Process();

    // Topmost graphic hit at a screen point in the active scene, or null.
    static GameObject* RaycastUI(Vector2 screenPos);
    static std::vector<GameObject*> RaycastAll(Vector2 screenPos);
    // Whether the finger (or, for -1, the primary pointer) lies over an interface graphic.
    static bool IsPointerOverGameObject(int fingerId = -1);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);
    // The finger's event data while it is down, else null.
    static const PointerEventData* PointerData(int fingerId);

    // Movement in pixels before a press becomes a drag.
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);
};

}  // namespace wl
