#pragma once
#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wl {

// Triangles in an object's own space, in the engine's left-handed frame (x right, y up,
// z forward). Front faces wind clockwise seen from in front (a backend culls with
// glFrontFace(GL_CW)). uv in picture space (see TextureRef). Plain data: after changing the
// arrays call MarkChanged, so a backend uploads them again.
class Mesh {
public:
    static constexpr const char* kResourceKind = "Mesh";

    Mesh();

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // empty or one per position
    std::vector<glm::vec2> uvs;      // empty or one per position
    std::vector<uint32_t> indices;   // triangles
    // Skinning: four joints per vertex (indices into a SkinnedMeshRenderer's bones) and their
    // weights, which sum to 1. Both empty, or one each per position.
    std::vector<glm::u16vec4> joints;
    std::vector<glm::vec4> weights;

    bool skinned() const {
        return !positions.empty() && joints.size() == positions.size() &&
               weights.size() == positions.size();
    }

    // Unique for the process (a freed mesh's address may come back, its id does not).
    uint64_t id() const { return id_; }
    // Changes with every MarkChanged.
    uint64_t revision() const { return revision_; }
    void MarkChanged();

    // Axis-aligned bounds of the positions (both zero when there are none).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

    // Unit shapes centred on the origin: a cube of side 1 with a face normal per corner,
    // and a quad of side 1 in the x-y plane facing −z (towards a camera at the origin
    // looking along +z from behind it).
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Quad();
    // A mesh by the name a scene file gives: the built-in "Cube" and "Quad" (one shared
    // instance each); null for any other name.
    static std::shared_ptr<Mesh> LoadResource(const std::string& name);

private:
    uint64_t id_;
    uint64_t revision_ = 1;
};

}  // namespace wl
