#pragma once
#include <vector>

#include "platform/engine/core/MathTypes.h"

namespace wl {

class Graphic;
class Scene;

// Finds the graphics under a screen point across a scene's canvases.
class GraphicRaycaster {
public:
    // Hit graphics, topmost first: canvases by sortingOrder then hierarchy order, and inside
    // a canvas later siblings and children above earlier ones. Only active, enabled graphics
    // with raycastTarget whose CanvasGroups block raycasts are hit.
    static std::vector<Graphic*> Raycast(const Scene* scene, Vector2 screenPoint);
};

}  // namespace wl
