#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

class GameObject;

// Fades, disables or hides from the pointer a whole subtree at once.
class CanvasGroup : public Component {
    WL_COMPONENT(CanvasGroup, Component)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined effect of the enabled groups on go and its ancestors; a group with
    // ignoreParentGroups ends the walk.
    static float AlphaAt(const GameObject* go);
    static bool InteractableAt(const GameObject* go);
    static bool BlocksRaycastsAt(const GameObject* go);

    static void Register(class Registry& r);
};

}  // namespace wl
