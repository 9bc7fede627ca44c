#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace wl {

class Mesh;

// A bounding-volume hierarchy over a mesh's triangles in the mesh's own space, so that a ray
// visits a few dozen boxes and triangles instead of every triangle. Built from one revision of
// the mesh; triangles with an index past the positions, a coordinate that is not a number or no
// area are left out.
class MeshBvh {
public:
    explicit MeshBvh(const Mesh& mesh);

    // The tree of the mesh's current revision, shared by everyone who asks for the same
    // revision while one of them holds it.
    static std::shared_ptr<const MeshBvh> Of(const Mesh& mesh);

    uint64_t meshId() const { return meshId_; }
    uint64_t revision() const { return revision_; }
    bool Matches(const Mesh& mesh) const;
    size_t triangleCount() const { return triangles_.size(); }
    // Levels from the root to the deepest leaf (0 without triangles).
    int depth() const { return depth_; }
    // Bounds of the triangles kept; false when there are none.
    bool Bounds(glm::vec3& min, glm::vec3& max) const;

    struct Hit {
        float distance = 0;
        uint32_t triangle = 0;  // place of the triangle in the mesh's index list, / 3
        glm::vec3 normal{0};    // the triangle's, unnormalised, by its winding
    };
    // The nearest triangle the ray meets from either side, at a distance in [0, maxDistance]
    // measured in lengths of direction (which need not be a unit vector).
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, Hit& hit) const;

    // Deepest level of a tree: below it nodes are split in halves, so the traversal stack has
    // a fixed size.
    static constexpr int kSahDepth = 48;
    static constexpr int kStackSize = 128;

private:
    struct Node {
        glm::vec3 min;
        uint32_t start;  // leaf: first triangle; inner: the left child (the right one follows)
        glm::vec3 max;
        uint32_t count;  // triangles of a leaf; 0 for an inner node
    };
    struct Triangle {
        glm::vec3 a, ab, ac;
        uint32_t index;
    };
    struct Prim;
    void Build(std::vector<Prim>& prims);
    uint32_t SplitPoint(std::vector<Prim>& prims, uint32_t begin, uint32_t end, int depth,
                        const Node& node) const;
    std::vector<Node> nodes_;
    std::vector<Triangle> triangles_;
    uint64_t meshId_ = 0;
    uint64_t revision_ = 0;
    int depth_ = 0;
};

}  // namespace wl
