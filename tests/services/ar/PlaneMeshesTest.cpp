#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/engine/world/Mesh.h"
#include "platform/services/ar/PlaneMeshes.h"

namespace wl::test {
namespace {

// A 2 x 1 rectangle in the x-z plane, as an outline in order.
const std::vector<Vector3> kRect = {{-1, 0, 0.5f}, {1, 0, 0.5f}, {1, 0, -0.5f}, {-1, 0, -0.5f}};

float Area(const Mesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                        c = m.positions[m.indices[i + 2]];
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    return area;
}

TEST(PlaneMeshesTest, TheFillCoversTheOutlineFacingUp) {
    Mesh m;
    PlaneMeshes::Fill(kRect, {0, 1, 0}, m);
    EXPECT_EQ(m.indices.size(), 4u * 3) << "a fan of one triangle per edge";
    EXPECT_NEAR(Area(m), 2.0f, 1e-5f);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    for (const glm::vec3& n : m.normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
    EXPECT_EQ(m.boundsMin(), glm::vec3(-1, 0, -0.5f));
    EXPECT_EQ(m.boundsMax(), glm::vec3(1, 0, 0.5f));
}

// The band lies inside the outline, `width` deep along each edge, a little above the fill.
TEST(PlaneMeshesTest, TheOutlineIsABandInsideTheEdge) {
    Mesh m;
    PlaneMeshes::Outline(kRect, {0, 1, 0}, 0.1f, m);
    EXPECT_EQ(m.indices.size(), 4u * 6);
    EXPECT_NEAR(Area(m), 2.0f - 1.8f * 0.8f, 1e-4f);
    for (const glm::vec3& p : m.positions) {
        EXPECT_LE(std::fabs(p.x), 1 + 1e-6f);
        EXPECT_LE(std::fabs(p.z), 0.5f + 1e-6f);
        EXPECT_GT(p.y, 0) << "lifted over the fill";
        EXPECT_LT(p.y, 0.01f);
    }
    // The inner corner of the first vertex sits width in from both of its edges.
    EXPECT_NEAR(m.positions[1].x, -0.9f, 1e-5f);
    EXPECT_NEAR(m.positions[1].z, 0.4f, 1e-5f);
}

// On a plane too small for the band, the band stops short of the centre.
TEST(PlaneMeshesTest, AWideBandOnASmallPlaneNeverCrossesTheCentre) {
    const std::vector<Vector3> tiny = {{-0.02f, 0, 0.02f}, {0.02f, 0, 0.02f}, {0.02f, 0, -0.02f},
                                       {-0.02f, 0, -0.02f}};
    Mesh m;
    PlaneMeshes::Outline(tiny, {0, 1, 0}, 0.5f, m);
    for (size_t i = 1; i < m.positions.size(); i += 2) {
        EXPECT_LE(std::fabs(m.positions[i].x), 0.02f);
        EXPECT_GT(std::fabs(m.positions[i].x), 0.0f) << "not at or past the centre";
    }
}

// A tilted plane's outline is built in its own plane; fewer than three points build nothing,
// and the mesh is marked changed either way so a backend uploads it again.
TEST(PlaneMeshesTest, OtherPlanesAndDegenerateOutlines) {
    const std::vector<Vector3> wall = {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
    Mesh m;
    PlaneMeshes::Outline(wall, {0, 0, -1}, 0.1f, m);
    for (const glm::vec3& p : m.positions) EXPECT_NEAR(p.z, -0.001f, 1e-6f);
    EXPECT_NEAR(Area(m), 4 - 1.8f * 1.8f, 1e-4f);

    const uint64_t before = m.revision();
    PlaneMeshes::Fill({{0, 0, 0}, {1, 0, 0}}, {0, 1, 0}, m);
    EXPECT_TRUE(m.indices.empty());
    EXPECT_TRUE(m.positions.empty());
    EXPECT_NE(m.revision(), before);
    PlaneMeshes::Outline(kRect, {0, 1, 0}, 0, m);
    EXPECT_TRUE(m.indices.empty()) << "no width, no band";
}

}  // namespace
}  // namespace wl::test
