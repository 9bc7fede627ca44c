#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/world/WorldDrawList.h"

namespace wl {

class Scene;
class GameObject;
class Camera;
class MeshRenderer;

// Builds the world pass from a scene: a view per enabled camera on an active object (render
// targets first, then the screen's, each group by depth, ties in hierarchy order), with the
// meshes of the enabled mesh renderers that have a mesh and a material (skinned ones with their
// joint matrices), sorted for drawing; meshes wholly behind the near plane or past the far plane
// are left out. Lighting: the first enabled directional light and the first RenderSettings'
// ambient colour.
class WorldDrawListBuilder {
public:
    static void Build(const Scene* scene, int screenWidth, int screenHeight, WorldDrawList& out);

private:
    struct Found {
        std::vector<Camera*> cameras;
        std::vector<MeshRenderer*> renderers;
    };
    static void Collect(const GameObject* go, Found& found, WorldDrawList::Lighting& lighting,
                        bool& haveLight, bool& haveAmbient);
    // The mesh a renderer draws (with its joint matrices when skinned) and its bounds in the
    // object's space; false when it draws nothing.
    static bool ItemOf(const MeshRenderer& r, WorldDrawList::Item& item, glm::vec3& lo,
                       glm::vec3& hi);
    static WorldDrawList::View ViewOf(const Camera& camera, const std::vector<MeshRenderer*>& r,
                                      int screenWidth, int screenHeight);
};

}  // namespace wl
