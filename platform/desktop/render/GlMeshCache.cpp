/*
 * Keeps one set of GPU buffers per mesh id and refills it in place when the revision differs. Only
 * a weak pointer is held, so caching doesn't keep a mesh alive.
 */
#include "platform/desktop/render/GlMeshCache.h"

#include "platform/engine/world/Mesh.h"

namespace wl {

const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = meshes_[mesh->id()];
    if (!e.buffers) e.buffers = std::make_unique<GlMesh>();
    if (e.revision != mesh->revision()) {
        e.mesh = mesh;
        e.revision = mesh->revision();
        e.buffers->Upload(*mesh);
    }
    return *e.buffers;
}

void GlMeshCache::Prune() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.mesh.expired())
            it = meshes_.erase(it);
        else
            ++it;
    }
}

}  // namespace wl
