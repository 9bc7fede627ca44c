#include "platform/engine/world/MeshBvh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include <glm/geometric.hpp>

#include "platform/engine/world/Mesh.h"
#include "tests/support/TestMeshes.h"

namespace wl {
namespace {

struct OracleHit {
    float distance;
    uint32_t triangle;
};

// Every triangle, by another method: the ray meets the triangle's plane, and the point lies on
// the inner side of all three edges (either winding).
std::optional<OracleHit> BruteForce(const Mesh& m, glm::vec3 o, glm::vec3 d, float maxDistance) {
    std::optional<OracleHit> best;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                        c = m.positions[m.indices[i + 2]];
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float along = glm::dot(n, d);
        if (along == 0) continue;
        const float t = glm::dot(n, a - o) / along;
        if (t < 0 || t > maxDistance || (best && t >= best->distance)) continue;
        const glm::vec3 p = o + d * t;
        const float e0 = glm::dot(glm::cross(b - a, p - a), n);
        const float e1 = glm::dot(glm::cross(c - b, p - b), n);
        const float e2 = glm::dot(glm::cross(a - c, p - c), n);
        if (e0 >= 0 && e1 >= 0 && e2 >= 0) best = OracleHit{t, static_cast<uint32_t>(i / 3)};
    }
    return best;
}

// Rays at random points of random triangles (hits, most of them) and in random directions
// from outside (mostly misses), with and without a distance limit; the tree must agree with
// the brute force on each.
void ExpectAgreesWithBruteForce(const Mesh& mesh, int rays, uint32_t seed) {
    MeshBvh tree(mesh);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(-1, 1), weight(0, 1);
    const size_t triangles = mesh.indices.size() / 3;
    int hits = 0, misses = 0;
    for (int i = 0; i < rays; ++i) {
        glm::vec3 o = glm::normalize(glm::vec3(unit(rng), unit(rng), unit(rng))) * 4.f;
        glm::vec3 target;
        if (i % 2 == 0) {
            const size_t t = std::uniform_int_distribution<size_t>(0, triangles - 1)(rng);
            float u = weight(rng), v = weight(rng);
            if (u + v > 1) u = 1 - u, v = 1 - v;
            const glm::vec3 a = mesh.positions[mesh.indices[3 * t]];
            target = a + u * (mesh.positions[mesh.indices[3 * t + 1]] - a) +
                     v * (mesh.positions[mesh.indices[3 * t + 2]] - a);
        } else {
            target = glm::vec3(unit(rng), unit(rng), unit(rng)) * 3.f;
        }
        // Lengths other than one: distances count in lengths of the direction.
        const glm::vec3 d = (target - o) * (0.5f + weight(rng));
        const float limit = i % 3 == 0 ? weight(rng) * 5 : INFINITY;
        SCOPED_TRACE(testing::Message() << "ray " << i);
        const auto want = BruteForce(mesh, o, d, limit);
        MeshBvh::Hit got;
        ASSERT_EQ(tree.Raycast(o, d, limit, got), want.has_value());
        if (!want) {
            ++misses;
            continue;
        }
        ++hits;
        EXPECT_NEAR(got.distance, want->distance, 1e-4f * want->distance);
        // A shared edge may go to either neighbour; both lie at that distance.
        if (got.triangle != want->triangle) {
            const auto other = BruteForce(mesh, o, d, got.distance * (1 + 1e-4f));
            ASSERT_TRUE(other);
            EXPECT_NEAR(other->distance, got.distance, 1e-4f * got.distance);
        }
        const glm::vec3 a = mesh.positions[mesh.indices[3 * got.triangle]];
        const glm::vec3 n = glm::cross(mesh.positions[mesh.indices[3 * got.triangle + 1]] - a,
                                       mesh.positions[mesh.indices[3 * got.triangle + 2]] - a);
        EXPECT_NEAR(glm::dot(glm::normalize(got.normal), glm::normalize(n)), 1, 1e-4);
    }
    // Both kinds were asked.
    EXPECT_GT(hits, rays / 4);
    EXPECT_GT(misses, rays / 10);
}

TEST(MeshBvhTest, FindsTheNearestTriangleAsBruteForceDoes) {
    ExpectAgreesWithBruteForce(*test::LumpySphere(40, 60, 0.1f), 600, 7);
    ExpectAgreesWithBruteForce(*test::TriangleSoup(3000, 0.15f), 600, 8);
    // Large overlapping triangles: boxes that overlap everywhere.
    ExpectAgreesWithBruteForce(*test::TriangleSoup(400, 1.5f, 3), 300, 9);
}

TEST(MeshBvhTest, DegenerateLayoutsBuildShallowTreesThatStillAnswer) {
    struct Case {
        const char* what;
        std::shared_ptr<Mesh> mesh;
        glm::vec3 origin, direction;
        float distance;
    };
    // 5000 copies of one triangle: every centroid in one point.
    auto same = std::make_shared<Mesh>();
    same->positions = {{-1, -1, 2}, {0, 1, 2}, {1, -1, 2}};
    for (int i = 0; i < 5000; ++i) same->indices.insert(same->indices.end(), {0, 1, 2});
    // 20 000 slivers along a line, each a little farther along x.
    auto line = std::make_shared<Mesh>();
    for (int i = 0; i < 20000; ++i) {
        const float x = float(i) * 1e-3f;
        const auto base = static_cast<uint32_t>(line->positions.size());
        line->positions.insert(line->positions.end(), {{x, -1, 3}, {x, 1, 3}, {x + 2e-3f, 0, 3}});
        line->indices.insert(line->indices.end(), {base, base + 1, base + 2});
    }
    const Case cases[] = {
        {"copies", same, {0, 0, 0}, {0, 0, 1}, 2},
        {"slivers", line, {10.0005f, 0, 0}, {0, 0, 1}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MeshBvh tree(*c.mesh);
        EXPECT_EQ(tree.triangleCount(), c.mesh->indices.size() / 3);
        EXPECT_LE(tree.depth(), MeshBvh::kSahDepth + 32);
        EXPECT_LT(tree.depth(), MeshBvh::kStackSize);
        MeshBvh::Hit hit;
        ASSERT_TRUE(tree.Raycast(c.origin, c.direction, INFINITY, hit));
        EXPECT_FLOAT_EQ(hit.distance, c.distance);
    }
}

TEST(MeshBvhTest, BrokenTrianglesAreLeftOut) {
    Mesh m;
    const float nan = std::nanf("");
    m.positions = {{-1, -1, 5}, {0, 1, 5}, {1, -1, 5}, {nan, 0, 1}, {2, 2, 1}, {3, 3, 1}};
    m.indices = {
        0, 1, 2,  // kept
        0, 1, 9,  // past the positions
        3, 4, 5,  // not a number
        4, 5, 4,  // no area
        0, 5,     // a tail of two
    };
    MeshBvh tree(m);
    EXPECT_EQ(tree.triangleCount(), 1u);
    glm::vec3 lo, hi;
    ASSERT_TRUE(tree.Bounds(lo, hi));
    EXPECT_EQ(lo, glm::vec3(-1, -1, 5));
    EXPECT_EQ(hi, glm::vec3(1, 1, 5));
    MeshBvh::Hit hit;
    ASSERT_TRUE(tree.Raycast({0, 0, 0}, {0, 0, 1}, INFINITY, hit));
    EXPECT_EQ(hit.triangle, 0u);
    EXPECT_FALSE(tree.Raycast({2.5f, 2.5f, 0}, {0, 0, 1}, INFINITY, hit));
    // Nothing at all.
    MeshBvh empty{Mesh()};
    EXPECT_EQ(empty.depth(), 0);
    EXPECT_FALSE(empty.Bounds(lo, hi));
    EXPECT_FALSE(empty.Raycast({0, 0, 0}, {0, 0, 1}, INFINITY, hit));
}

TEST(MeshBvhTest, OneTreeServesARevisionUntilTheMeshChanges) {
    auto mesh = Mesh::Cube();
    auto first = MeshBvh::Of(*mesh);
    EXPECT_EQ(MeshBvh::Of(*mesh), first);
    EXPECT_TRUE(first->Matches(*mesh));
    EXPECT_NE(MeshBvh::Of(*Mesh::Cube()), first);
    mesh->positions[0].x = -3;
    mesh->MarkChanged();
    EXPECT_FALSE(first->Matches(*mesh));
    auto second = MeshBvh::Of(*mesh);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->Matches(*mesh));
    glm::vec3 lo, hi;
    ASSERT_TRUE(second->Bounds(lo, hi));
    EXPECT_EQ(lo.x, -3);
}

}  // namespace
}  // namespace wl
