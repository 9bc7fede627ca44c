#include "platform/engine/world/Mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace wl {
namespace {

// Front faces wind clockwise seen from in front in the left-handed frame: the plain cross
// product of their edges points along the outward normal.
void ExpectFacesWindOutwards(const Mesh& m) {
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        EXPECT_NEAR(glm::dot(n, m.normals[m.indices[t]]), 1, 1e-5) << "triangle " << t / 3;
    }
}

TEST(MeshTest, BuiltInShapesAreUnitSizedAndFaceOutwards) {
    auto cube = Mesh::Cube();
    EXPECT_EQ(cube->positions.size(), 24u);
    EXPECT_EQ(cube->indices.size(), 36u);
    EXPECT_EQ(cube->boundsMin(), glm::vec3(-0.5f));
    EXPECT_EQ(cube->boundsMax(), glm::vec3(0.5f));
    ExpectFacesWindOutwards(*cube);
    auto quad = Mesh::Quad();
    ExpectFacesWindOutwards(*quad);
    EXPECT_EQ(quad->normals[0], glm::vec3(0, 0, -1));
    // Picture space: the top-left corner samples the picture's first texel.
    EXPECT_EQ(quad->uvs[1], glm::vec2(0, 0));
    EXPECT_EQ(quad->positions[1], glm::vec3(-0.5f, 0.5f, 0));
}

TEST(MeshTest, IdsAreUniqueAndChangesBumpTheRevision) {
    auto a = Mesh::Cube(), b = Mesh::Cube();
    EXPECT_NE(a->id(), b->id());
    uint64_t r = a->revision();
    a->positions[0].x = 3;
    a->MarkChanged();
    EXPECT_GT(a->revision(), r);
    EXPECT_EQ(a->boundsMax().x, 3);
    EXPECT_EQ(Mesh().boundsMin(), glm::vec3(0));
    EXPECT_EQ(Mesh::LoadResource("Cube"), Mesh::LoadResource("Cube"));
    EXPECT_EQ(Mesh::LoadResource("Cube")->name, "Cube");
    EXPECT_EQ(Mesh::LoadResource("Sphere"), nullptr);
}

}  // namespace
}  // namespace wl
