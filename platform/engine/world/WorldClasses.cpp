/*
 * Passes one registry to the world component classes in turn, each of which has its own Register.
 * The list is written by hand, so a new component class needs its call added here to be registered
 * with the rest. MeshRenderer comes before SkinnedMeshRenderer, which derives from it.
 */
#include "platform/engine/world/WorldClasses.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/world/BoxCollider.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/ColorGrading.h"
#include "platform/engine/world/Light.h"
#include "platform/engine/world/MeshCollider.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/MeshRenderer.h"
#include "platform/engine/world/RenderSettings.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"
#include "platform/engine/world/SphereCollider.h"

namespace wl {

void WorldClasses::Register(Registry& r) {
    Camera::Register(r);
    ColorGrading::Register(r);
    Light::Register(r);
    RenderSettings::Register(r);
    MeshFilter::Register(r);
    MeshRenderer::Register(r);
    SkinnedMeshRenderer::Register(r);
    BoxCollider::Register(r);
    SphereCollider::Register(r);
    MeshCollider::Register(r);
}

}  // namespace wl
