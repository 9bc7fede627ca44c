/*
 * Walks the scene once to gather cameras, renderers and lighting, then makes every view from those
 * same lists. Build resets the output, runs Collect over each root, picks the main camera, orders
 * the cameras and calls ViewOf for each. ViewOf asks ItemOf for a renderer's mesh and bounds,
 * drops what lies outside the camera's depth range and sorts the rest. Gathering has to finish
 * before the first view is made, because a camera may come before the renderers it shows in the
 * hierarchy.
 */
#include "platform/engine/world/WorldDrawListBuilder.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/GlmMath.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/ColorGrading.h"
#include "platform/engine/world/Light.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/MeshRenderer.h"
#include "platform/engine/world/RenderSettings.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"

namespace wl {

// Goes depth-first, a parent before its children. Both flags are shared by reference through the
// recursion and across the roots, so the first match in hierarchy order wins.
void WorldDrawListBuilder::Collect(const GameObject* go, Found& found,
                                   WorldDrawList::Lighting& lighting, bool& haveLight,
                                   bool& haveAmbient) {
    // Returning here also skips the children, so an inactive object hides its whole subtree.
    if (!go->activeInHierarchy()) return;
    for (auto& comp : go->components()) {
        Component* c = comp.get();
        if (!c->enabled() || c->destroyed()) continue;
        if (auto* cam = dynamic_cast<Camera*>(c)) {
            found.cameras.push_back(cam);
        } else if (auto* r = dynamic_cast<MeshRenderer*>(c)) {
            found.renderers.push_back(r);
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            if (haveLight || light->type != Light::Type::Directional) continue;
            haveLight = true;
            lighting.direction = glm::normalize(GlmMath::ToGlm(go->transform()->forward()));
            lighting.color = light->color;
            lighting.intensity = light->intensity;
        } else if (auto* settings = dynamic_cast<RenderSettings*>(c); settings && !haveAmbient) {
            haveAmbient = true;
            lighting.ambient = settings->ambientLight;
        }
    }
    for (auto& child : go->children()) Collect(child.get(), found, lighting, haveLight, haveAmbient);
}

// On false the item may already hold joint matrices, so the caller must discard it; ViewOf uses a
// fresh Item for each renderer.
bool WorldDrawListBuilder::ItemOf(const MeshRenderer& r, WorldDrawList::Item& item, glm::vec3& lo,
                                  glm::vec3& hi) {
    if (auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r)) {
        // A skin that cannot be drawn as one is not drawn at all, rather than drawn unbent.
        if (!skinned->JointMatrices(item.joints) || skinned->sharedMesh->indices.empty())
            return false;
        item.mesh = skinned->sharedMesh;
        // Taken from the joints, so that the depth test in ViewOf follows the current pose.
        SkinnedMeshRenderer::Bounds(*item.mesh, item.joints, lo, hi);
        return true;
    }
    auto* filter = r.GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->indices.empty()) return false;
    item.mesh = filter->mesh;
    lo = item.mesh->boundsMin();
    hi = item.mesh->boundsMax();
    return true;
}

WorldDrawList::View WorldDrawListBuilder::ViewOf(const Camera& cam,
                                                 const std::vector<MeshRenderer*>& renderers,
                                                 int screenWidth, int screenHeight) {
    WorldDrawList::View v;
    const bool screen = cam.targetTexture.empty();
    v.target = cam.targetTexture;
    v.width = screen ? screenWidth : cam.targetWidth;
    v.height = screen ? screenHeight : cam.targetHeight;
    v.view = cam.worldToCameraMatrix();
    // The cast keeps the division in floating point: 1920 by 1080 gives about 1.78, not 1. A
    // height of zero takes the aspect 1 instead of dividing by zero.
    v.projection = cam.projectionMatrix(v.height > 0 ? static_cast<float>(v.width) / v.height : 1);
    const Transform* t = cam.transform();
    v.position = GlmMath::ToGlm(t->position());
    const glm::vec3 forward = GlmMath::ToGlm(t->forward());
    v.clearColor = cam.clearFlags == Camera::ClearFlags::SolidColor ||
                   cam.clearFlags == Camera::ClearFlags::Skybox;
    v.clearDepth = cam.clearFlags != Camera::ClearFlags::Nothing;
    v.background = cam.backgroundColor;
    if (!cam.backgroundTexture.empty()) v.backdrop = TextureRef::Named(cam.backgroundTexture);
    if (auto* g = cam.GetComponent<ColorGrading>(); g && g->enabled()) {
        v.grading.lut = g->lut();
        v.grading.size = g->lutSize;
        v.grading.blend = std::clamp(g->blend, 0.f, 1.f);
    }

    for (MeshRenderer* r : renderers) {
        auto material = r->drawnMaterial();
        WorldDrawList::Item item;
        glm::vec3 lo, hi;
        if (!material || !ItemOf(*r, item, lo, hi)) continue;
        item.material = material;
        item.model = r->transform()->localToWorldMatrix();
        item.object = r->gameObject();
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4((lo + hi) * 0.5f, 1));
        // A sphere around the bounds, scaled by the largest axis of the world matrix.
        float scale = 0;
        // The first three columns of the matrix are the object's axes in world space, and their
        // lengths are its scales. Taking the largest keeps the sphere big enough under uneven
        // scaling.
        for (int axis = 0; axis < 3; ++axis)
            scale = std::max(scale, glm::length(glm::vec3(item.model[axis])));
        // Half the diagonal of the box, scaled: corners at -1 and 1 on each axis give about 1.73,
        // and a scale of 2 makes it 3.46.
        const float radius = glm::length(hi - lo) * 0.5f * scale;
        item.viewDepth = glm::dot(centre - v.position, forward);
        // Compares distances along the view direction only, so meshes off to the side stay in.
        // With radius 3.46 and a near plane at 0.3, a centre at depth 0 is kept and one at -4 is
        // dropped, since -0.54 is below 0.3.
        if (item.viewDepth + radius < cam.nearClipPlane || item.viewDepth - radius > cam.farClipPlane)
            continue;
        v.items.push_back(std::move(item));
    }
    std::stable_sort(v.items.begin(), v.items.end(), [](const auto& a, const auto& b) {
        const bool ta = a.material->transparent(), tb = b.material->transparent();
        // Opaque items come before transparent ones whatever their renderQueue; the queue only
        // orders items within each group.
        if (ta != tb) return tb;
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        // Transparent items go far to near, so that each blends over what lies behind it; opaque
        // ones go near to far, so that hidden pixels can fail the depth test early. Equal depths
        // keep hierarchy order through the stable sort.
        return ta ? a.viewDepth > b.viewDepth : a.viewDepth < b.viewDepth;
    });
    return v;
}

void WorldDrawListBuilder::Build(const Scene* scene, int screenWidth, int screenHeight,
                                 WorldDrawList& out) {
    out.Clear();
    if (!scene) return;
    Found found;
    bool haveLight = false, haveAmbient = false;
    out.lighting.ambient = RenderSettings::kDefaultAmbient;
    for (auto& root : scene->roots()) Collect(root.get(), found, out.lighting, haveLight, haveAmbient);
    Camera* main = nullptr;
    // Chosen before the sort below, so main is the first screen camera in hierarchy order and not
    // the one with the lowest depth. It stays null when every camera draws to a texture, and then
    // no view is marked main.
    for (Camera* c : found.cameras)
        if (c->targetTexture.empty()) {
            main = c;
            break;
        }
    std::stable_sort(found.cameras.begin(), found.cameras.end(), [](Camera* a, Camera* b) {
        const bool sa = a->targetTexture.empty(), sb = b->targetTexture.empty();
        if (sa != sb) return sb;  // render targets first: the screen's views may show them
        return a->depth < b->depth;
    });
    for (Camera* c : found.cameras) {
        out.views.push_back(ViewOf(*c, found.renderers, screenWidth, screenHeight));
        out.views.back().main = c == main;
    }
}

}  // namespace wl
