/*
 * Gives each newly constructed mesh an id, measures bounds and builds the cube and quad.
 * MarkChanged raises the revision, so id and revision together tell a holder of derived data, such
 * as MeshBvh, whether that data is still current.
 */
#include "platform/engine/world/Mesh.h"

#include <atomic>

#include <glm/common.hpp>

namespace wl {

namespace {
uint64_t NextId() {
    // Atomic, so meshes constructed on different threads still get different ids.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Mesh::Mesh() : id_(NextId()) {}

void Mesh::MarkChanged() { ++revision_; }

glm::vec3 Mesh::boundsMin() const {
    // Guards the front() call below, which needs at least one position.
    if (positions.empty()) return glm::vec3(0);
    glm::vec3 m = positions.front();
    for (const auto& p : positions) m = glm::min(m, p);
    return m;
}

glm::vec3 Mesh::boundsMax() const {
    if (positions.empty()) return glm::vec3(0);
    glm::vec3 m = positions.front();
    for (const auto& p : positions) m = glm::max(m, p);
    return m;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    // Each face: its normal and two in-plane axes (right, up as seen from outside), so the
    // corners bottom-left, top-left, top-right, bottom-right wind clockwise from outside.
    struct Face {
        glm::vec3 n, right, up;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        auto base = static_cast<uint32_t>(m->positions.size());
        const glm::vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (glm::vec2 c : corners) {
            // For the first face, corner (-1, 1) gives position (-0.5, 0.5, -0.5) and uv (0, 0),
            // the picture's top-left.
            m->positions.push_back(0.5f * (f.n + c.x * f.right + c.y * f.up));
            m->normals.push_back(f.n);
            m->uvs.push_back({(c.x + 1) / 2, (1 - c.y) / 2});
        }
        // Corners are not shared between faces, so each keeps its own normal; the second face
        // starts at base 4 and adds 4, 5, 6 and 4, 6, 7.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + i);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    m->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    m->normals.assign(4, glm::vec3(0, 0, -1));
    m->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

std::shared_ptr<Mesh> Mesh::LoadResource(const std::string& name) {
    // Built once, on the first call. Every caller gets the same object, so changing it changes the
    // mesh for all its users.
    static const std::shared_ptr<Mesh> cube = Cube(), quad = Quad();
    if (name == "Cube") return cube;
    if (name == "Quad") return quad;
    return nullptr;
}

}  // namespace wl
