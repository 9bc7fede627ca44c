#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/desktop/render/GlMesh.h"

namespace wl {

class Mesh;

// Meshes in GPU buffers by mesh id, uploaded again when a mesh's revision moves and dropped
// once the mesh is gone.
class GlMeshCache {
public:
    const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    void Prune();
    size_t size() const { return meshes_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        uint64_t revision = 0;
        std::unique_ptr<GlMesh> buffers;
    };
    std::map<uint64_t, Entry> meshes_;
};

}  // namespace wl
