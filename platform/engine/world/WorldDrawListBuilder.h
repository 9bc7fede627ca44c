#pragma once
#include "platform/engine/world/WorldDrawList.h"

namespace wl {

class Scene;

// Builds the world pass from a scene: a view per active camera, the active mesh renderers
// each sees, sorted for drawing, the first active directional light and the ambient colour.
class WorldDrawListBuilder {
public:
    static void Build(const Scene* scene, int screenWidth, int screenHeight, WorldDrawList& out);
};

}  // namespace wl
