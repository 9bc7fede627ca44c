#pragma once
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/ui/PointerEventData.h"

namespace wl {

class GameObject;

// The current engine's interface events (its EventSystemState): pointers, selection and ray
// casts of the active scene's canvases.
class EventSystem {
public:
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
