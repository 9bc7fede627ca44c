/*
 * Tests that casting a ray at box, sphere and mesh colliders finds the right object, distance,
 * point and normal, and that world bounds agree with the transforms. A test fills a small scene
 * through the fixture's helpers, casts into it, and compares the hit with numbers worked out by
 * hand. The casts are static and search the active scene, so whatever an earlier step left there
 * can still be hit. Fresh swaps in an empty scene where a test needs a new start. Later tests
 * cover lookups through a MeshFilter, casts from a screen point, and colliders read from scene
 * JSON.
 */
#include "platform/engine/world/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/SceneLoader.h"
#include "platform/engine/world/BoxCollider.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/Mesh.h"
#include "platform/engine/world/MeshCollider.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/SphereCollider.h"
#include "tests/support/WorldTestSupport.h"

namespace wl {
namespace {

using test::Near;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// From the origin along +z with unit length, so a hit's distance is also its world z.
const Ray kForward{{0, 0, 0}, {0, 0, 1}};

// Helpers are public: the case tables' builders call them.
class PhysicsTest : public test::WorldTest {
public:
    // An empty scene again.
    void Fresh() { scene = EngineCore::Current().scenes().Activate("T", nlohmann::json::array()); }
    // Position, euler angles and scale are local to the parent when one is given. A child at z -25
    // under a parent at z 30 therefore stands at world z 5.
    GameObject* Object(const std::string& name, Vector3 position, Vector3 euler = {},
                       Vector3 scale = {1, 1, 1}, GameObject* parent = nullptr) {
        GameObject* go = AddObject(name, position, euler, parent);
        go->transform()->localScale = scale;
        return go;
    }
    // The size is the full edge length, centred on the position: the default box at z 10 has its
    // front face at z 9.5.
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}) {
        auto* box = Object(name, position)->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // The collider shares the mesh with the caller, who can go on editing its vertices through its
    // own pointer.
    MeshCollider* MeshOn(GameObject* go, std::shared_ptr<const Mesh> mesh) {
        auto* c = go->AddComponent<MeshCollider>();
        c->set_sharedMesh(std::move(mesh));
        return c;
    }
    // The name of the nearest hit's object, "" for none.
    std::string Hit(const Ray& ray, float maxDistance = kInf) {
        RaycastHit hit;
        if (!Physics::Raycast(ray, hit, maxDistance)) return "";
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(hit.collider);
        return hit.gameObject()->name;
    }
};

// A shape built by the case; the expected hit of the ray, or none.
struct ShapeCase {
    const char* what;
    // Runs on an empty scene and has to name the collider's object "s", the name the loop looks
    // for.
    std::function<void(PhysicsTest&)> build;
    Ray ray;
    bool hits;
    // Measured in world units along the ray's unit direction, whatever length the direction was
    // given with.
    float distance = 0;
    // Left at zero, the direction of the normal is not compared, only its length.
    Vector3 normal{};
};

// Each row isolates one way a transform can move, turn or stretch a collider. Rows in pairs put
// the ray just inside and just outside an edge: a box scaled to width 4 reaches x 2, so x 1.9 hits
// and x 2.1 misses.
TEST_F(PhysicsTest, BoxesSpheresAndMeshesAreHitWhereTheirTransformsPutThem) {
    using T = PhysicsTest;
    // The sine and cosine of 45°, about 0.7071: both parts of the turned box's unit normal.
    const float s = std::sqrt(0.5f);
    const ShapeCase cases[] = {
        {"box", [](T& t) { t.Box("s", {0, 0, 10}, {2, 2, 2}); }, kForward, true, 9, {0, 0, -1}},
        {"box centre offset",
         [](T& t) { t.Box("s", {0, 0, 10})->center = {0, 0, 1}; }, kForward, true, 10.5f,
         {0, 0, -1}},
        {"box negative size", [](T& t) { t.Box("s", {0, 0, 10}, {-2, 2, 2}); }, kForward, true, 9},
        {"box side face", [](T& t) { t.Box("s", {5, 0, 0}, {2, 2, 2}); },
         {{0, 0.5f, 0}, {1, 0, 0}}, true, 4, {-1, 0, 0}},
        {"box beside the ray", [](T& t) { t.Box("s", {1.6f, 0, 10}, {2, 2, 2}); }, kForward, false},
        {"box behind the ray", [](T& t) { t.Box("s", {0, 0, -10}, {2, 2, 2}); }, kForward, false},
        // Turned 45° about y: the ray at x = 0.5 meets the face whose normal is (s, 0, −s)
        // on the line z = x − √2 from the centre.
        {"box turned",
         [](T& t) {
             // The distance comes to 10 + 0.5 - 1.4142, about 9.086.
             t.Object("s", {0, 0, 10}, {0, 45, 0})->AddComponent<BoxCollider>()->size = {2, 2, 2};
         },
         {{0.5f, 0, 0}, {0, 0, 1}}, true, 10 + 0.5f - std::sqrt(2.f), {s, 0, -s}},
        {"box scaled, inside its width",
         [](T& t) { t.Object("s", {0, 0, 10}, {}, {4, 1, 2})->AddComponent<BoxCollider>(); },
         {{1.9f, 0, 0}, {0, 0, 1}}, true, 9, {0, 0, -1}},
        {"box scaled, past its width",
         [](T& t) { t.Object("s", {0, 0, 10}, {}, {4, 1, 2})->AddComponent<BoxCollider>(); },
         {{2.1f, 0, 0}, {0, 0, 1}}, false},
        // The parent at z 10, turned 90° about y and doubled: its x axis points to −z, so the
        // child at local x 1 sits at z 8 with a box of side 2.
        {"box under a turned, scaled parent",
         [](T& t) {
             GameObject* p = t.Object("parent", {0, 0, 10}, {0, 90, 0}, {2, 2, 2});
             t.Object("s", {1, 0, 0}, {}, {1, 1, 1}, p)->AddComponent<BoxCollider>();
         },
         kForward, true, 7, {0, 0, -1}},
        {"sphere", [](T& t) { t.Object("s", {0, 0, 10})->AddComponent<SphereCollider>()->radius = 1; },
         kForward, true, 9, {0, 0, -1}},
        {"sphere off centre",
         [](T& t) { t.Object("s", {0, 0, 10})->AddComponent<SphereCollider>()->radius = 1; },
         {{0, 0.6f, 0}, {0, 0, 1}}, true, 9.2f, {0, 0.6f, -0.8f}},
        {"sphere grows with the largest axis scale",
         [](T& t) { t.Object("s", {0, 0, 10}, {}, {1, 3, 1})->AddComponent<SphereCollider>()->radius = 1; },
         kForward, true, 7, {0, 0, -1}},
        {"sphere centre turned with its object",
         [](T& t) {
             // The half turn about y carries the local centre z -2 to +2 in the world. The sphere
             // sits at z 12, and its default radius of 0.5 puts the near side at 11.5.
             auto* c = t.Object("s", {0, 0, 10}, {0, 180, 0})->AddComponent<SphereCollider>();
             c->center = {0, 0, -2};
         },
         kForward, true, 11.5f, {0, 0, -1}},
        {"sphere beside the ray",
         [](T& t) { t.Object("s", {0, 1.01f, 10})->AddComponent<SphereCollider>()->radius = 1; },
         kForward, false},
        {"quad mesh, scaled", [](T& t) { t.MeshOn(t.Object("s", {0, 0, 5}, {}, {2, 2, 1}), Mesh::Quad()); },
         {{0.9f, -0.9f, 0}, {0, 0, 1}}, true, 5, {0, 0, -1}},
        {"quad mesh, past its scaled edge",
         [](T& t) { t.MeshOn(t.Object("s", {0, 0, 5}, {}, {2, 2, 1}), Mesh::Quad()); },
         {{1.1f, 0, 0}, {0, 0, 1}}, false},
        {"quad mesh turned to face −x",
         [](T& t) { t.MeshOn(t.Object("s", {3, 0, 0}, {0, 90, 0}), Mesh::Quad()); },
         {{0, 0.2f, 0.3f}, {1, 0, 0}}, true, 3, {-1, 0, 0}},
        {"cube mesh under a parent",
         [](T& t) {
             // The parent's z scale of 3 stretches both the child's offset and its depth: the
             // centre lands at 10 - 3 = 7 and the front face 1.5 before it, at 5.5.
             GameObject* p = t.Object("parent", {0, 0, 10}, {}, {1, 1, 3});
             t.MeshOn(t.Object("s", {0, 0, -1}, {}, {1, 1, 1}, p), Mesh::Cube());
         },
         kForward, true, 10 - 3 - 1.5f, {0, 0, -1}},
        {"slanted ray into a cube mesh",
         [](T& t) { t.MeshOn(t.Object("s", {0, 0, 10}, {}, {2, 2, 2}), Mesh::Cube()); },
         {{0, 0, 0}, {0.1f, 0, 1}}, true, 9 * std::sqrt(1.01f), {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the shapes of earlier rows, also named "s", would still stand in the ray's
        // way.
        Fresh();
        c.build(*this);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
        if (!c.hits) {
            // A miss leaves the fresh hit without a collider.
            EXPECT_FALSE(hit.collider);
            continue;
        }
        EXPECT_EQ(hit.gameObject()->name, "s");
        EXPECT_EQ(hit.transform(), hit.gameObject()->transform());
        EXPECT_NEAR(hit.distance, c.distance, 1e-4);
        // Needed for rays that are not of unit length. The slanted one, (0.1, 0, 1), is √1.01
        // long: it meets the face z = 9 at x 0.9, after 9 · √1.01, about 9.045.
        Vector3 d = c.ray.direction * (1 / c.ray.direction.Magnitude());
        EXPECT_TRUE(Near(hit.point, c.ray.origin + d * c.distance, 1e-4f));
        if (c.normal.Magnitude() > 0) {
            EXPECT_TRUE(Near(hit.normal, c.normal, 1e-4f));
        }
        // Checked for every hit, so a scaled object must not pass its scale on to the normal.
        EXPECT_NEAR(hit.normal.Magnitude(), 1, 1e-5);
    }
}

// The surfaces met first lie at z 19.5, 9.5, 11.5 and 15. They are added out of order, so neither
// the first nor the last added can win by its place alone.
TEST_F(PhysicsTest, TheNearestOfSeveralCollidersWins) {
    Box("far", {0, 0, 20});
    Box("middle", {0, 0, 10});
    Object("sphere", {0, 0, 12})->AddComponent<SphereCollider>();
    MeshOn(Object("quad", {0, 0, 15}), Mesh::Quad());
    EXPECT_EQ(Hit(kForward), "middle");
    // Nested: a child nearer than its parent.
    GameObject* parent = Object("parent", {0, 0, 30});
    // Spans z 28 to 32, so the ray coming back from z 40 meets it after 8, long before the child
    // around z 5.
    parent->AddComponent<BoxCollider>()->size = {4, 4, 4};
    Object("child", {0, 0, -25}, {}, {1, 1, 1}, parent)->AddComponent<SphereCollider>();
    EXPECT_EQ(Hit(kForward), "child");
    // From the far side the order turns round.
    EXPECT_EQ(Hit({{0, 0, 40}, {0, 0, -1}}), "parent");
    // Two at the same distance: the first in the hierarchy.
    RaycastHit hit;
    // Both twins begin at x 4.5 and are tried with a ray along x at z 3, away from the shapes
    // above.
    Box("twinA", {5, 0, 3});
    Box("twinB", {5, 0, 3});
    EXPECT_EQ(Hit({{0, 0, 3}, {1, 0, 0}}), "twinA");
    ASSERT_TRUE(Physics::Raycast({{0, 0, 3}, {1, 0, 0}}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
}

TEST_F(PhysicsTest, ARayFromInsideABoxOrSphereMissesItButAMeshIsHitFromWithin) {
    // Game engines report no hit for a convex shape the ray starts in; what lies beyond counts.
    Box("beyond", {0, 0, 10});
    // Reaches from -2 to 2 on each axis, so the ray starts inside it and goes on to the box at z
    // 9.5.
    Box("around", {0, 0, 0}, {4, 4, 4});
    EXPECT_EQ(Hit(kForward), "beyond");
    Fresh();
    Box("beyond", {0, 0, 10});
    // The centre is half a unit from the ray's origin and the radius is 2, so the origin is inside
    // without being the centre.
    Object("ball", {0, 0, 0.5f})->AddComponent<SphereCollider>()->radius = 2;
    EXPECT_EQ(Hit(kForward), "beyond");
    // A ray starting on a box's face and running in hits it at once.
    Fresh();
    // Its front face lies at exactly z 0, where the ray starts. This is the border between
    // starting outside and starting inside.
    Box("face", {0, 0, 0.5f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_FLOAT_EQ(hit.distance, 0);
    // Inside a closed mesh the inner face is hit, its normal towards the ray.
    Fresh();
    Box("beyond", {0, 0, 10});
    // Scaled by 4, the cube's walls stand 2 from the origin. The wall at z 2 has the outward
    // normal (0, 0, 1), which is reported turned round because the ray comes from within.
    MeshOn(Object("room", {0, 0, 0}, {}, {4, 4, 4}), Mesh::Cube());
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.gameObject()->name, "room");
    EXPECT_NEAR(hit.distance, 2, 1e-5);
    EXPECT_TRUE(Near(hit.normal, {0, 0, -1}));
}

// The quad's own normal points to -z. The ray from z 9 travels 4 back to z 5 and must get the
// opposite normal, +z.
TEST_F(PhysicsTest, AMeshIsHitFromEitherSideWithTheNormalTowardsTheRay) {
    MeshOn(Object("quad", {0, 0, 5}), Mesh::Quad());
    struct Case {
        Ray ray;
        float distance;
        Vector3 normal;
    } cases[] = {
        {{{0, 0, 0}, {0, 0, 1}}, 5, {0, 0, -1}},  // the front face
        {{{0, 0, 9}, {0, 0, -1}}, 4, {0, 0, 1}},  // its back
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.ray, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-5);
        EXPECT_TRUE(Near(hit.normal, c.normal));
        // A quad has two triangles. The rays go through its centre, which lies on their common
        // edge, so either index is accepted.
        EXPECT_GE(hit.triangleIndex, 0);
        EXPECT_LT(hit.triangleIndex, 2);
    }
}

// Three colliders stand behind one another, at z 4.5, 9.5 and 19.5 where the ray meets them.
// Taking the front one away must uncover the next, which shows which one was skipped.
TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreMissed) {
    BoxCollider* far = Box("far", {0, 0, 20});
    BoxCollider* near = Box("near", {0, 0, 10});
    GameObject* parent = Object("parent", {0, 0, 0});
    auto* nearest = Object("nearest", {0, 0, 5}, {}, {1, 1, 1}, parent)->AddComponent<SphereCollider>();
    EXPECT_EQ(Hit(kForward), "nearest");
    // The parent has no collider itself; switching it off takes the child out of the casts.
    parent->SetActive(false);
    EXPECT_EQ(Hit(kForward), "near");
    near->set_enabled(false);
    EXPECT_EQ(Hit(kForward), "far");
    far->gameObject()->SetActive(false);
    EXPECT_EQ(Hit(kForward), "");
    RaycastHit hit;
    EXPECT_FALSE(near->Raycast(kForward, hit, kInf));  // asked directly, too
    parent->SetActive(true);
    // With the parent active again, the child's own switch alone must be enough to hide it.
    nearest->gameObject()->SetActive(false);
    EXPECT_EQ(Hit(kForward), "");
    nearest->gameObject()->SetActive(true);
    EXPECT_EQ(Hit(kForward), "nearest");
    // Destruction waits for the end of the frame, and so does the collider's leaving.
    Destroy(nearest);
    // Back in play so that something stands behind the destroyed sphere. The sphere still wins
    // until the frame has run.
    near->set_enabled(true);
    EXPECT_EQ(Hit(kForward), "nearest");
    Frames(1);
    EXPECT_EQ(Hit(kForward), "near");
    // A mesh collider with no mesh and no filter is hit by nothing.
    Object("empty", {0, 0, 1})->AddComponent<MeshCollider>();
    EXPECT_EQ(Hit(kForward), "near");
}

// The front face is at distance 9 and the limit is inclusive: 9 hits and 8.999 does not. Zero,
// negative and NaN limits give no hit, and a limit that cuts off the box cannot reach the one
// behind it.
TEST_F(PhysicsTest, MaxDistanceLimitsWhatIsHit) {
    Box("box", {0, 0, 10}, {2, 2, 2});
    Box("behind", {0, 0, 20});
    struct Case {
        float maxDistance;
        const char* hit;
    } cases[] = {
        {kInf, "box"}, {9, "box"}, {8.999f, ""}, {0, ""}, {-1, ""}, {kNaN, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Hit(kForward, c.maxDistance), c.hit) << c.maxDistance;
}

TEST_F(PhysicsTest, RaysWithoutADirectionOrWithNaNsHitNothing) {
    Box("box", {0, 0, 10}, {2, 2, 2});
    Object("ball", {0, 0, 20})->AddComponent<SphereCollider>();
    MeshOn(Object("mesh", {0, 0, 30}), Mesh::Cube());
    // In order: no direction, NaN in the origin, NaN in the direction, an infinite direction and
    // an infinite origin. A box, a sphere and a mesh all stand on the z axis, so none of the three
    // kinds may answer.
    const Ray cases[] = {
        {{0, 0, 0}, {0, 0, 0}},   {{kNaN, 0, 0}, {0, 0, 1}}, {{0, 0, 0}, {0, kNaN, 1}},
        {{0, 0, 0}, {0, 0, kInf}}, {{0, 0, -kInf}, {0, 0, 1}},
    };
    for (const auto& r : cases) EXPECT_EQ(Hit(r), "");
    // A direction that is not of unit length is taken as its direction.
    RaycastHit hit;
    // The distance is 9 world units, not the 1.8 multiples of the direction it takes to get there.
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 5}}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 9);
    // Objects scaled to nothing (an appearing animation's first frame) are not hit.
    for (const char* name : {"box", "ball", "mesh"}) scene->Find(name)->transform()->localScale = {};
    EXPECT_EQ(Hit(kForward), "");
}

TEST_F(PhysicsTest, AChangedMeshIsHitWhereItIsNowOnceMarked) {
    auto mesh = Mesh::Quad();
    // Collider and test hold the same mesh, so the edits below reach the collider without setting
    // it again.
    MeshCollider* c = MeshOn(Object("quad", {0, 0, 5}), mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_NEAR(hit.distance, 5, 1e-5);
    for (auto& p : mesh->positions) p.z += 3;
    // The tree is kept per revision: until the change is marked the old one answers.
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_NEAR(hit.distance, 5, 1e-5);
    mesh->MarkChanged();
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-5);
    // The bounds follow the marked revision as the casts do: object z 5 plus vertex z 3.
    EXPECT_NEAR(c->bounds()->min.z, 8, 1e-5);
    // Moved out of the ray's way.
    for (auto& p : mesh->positions) p.x += 10;
    // The quad now spans x 9.5 to 10.5, clear of the ray at x 0.
    mesh->MarkChanged();
    EXPECT_FALSE(Physics::Raycast(kForward, hit));
}

TEST_F(PhysicsTest, AMeshColliderWithoutAMeshUsesItsObjectsMeshFilter) {
    GameObject* go = Object("model", {0, 0, 5});
    auto* filter = go->AddComponent<MeshFilter>();
    auto* c = go->AddComponent<MeshCollider>();
    // Set after the collider was added: the filter is asked when the mesh is needed, not when the
    // component is created.
    filter->mesh = Mesh::Quad();
    EXPECT_EQ(c->mesh(), filter->mesh);
    EXPECT_EQ(Hit(kForward), "model");
    auto cube = Mesh::Cube();
    // The front face moves from -0.5 to -2.5, which is z 2.5 in the world. No ray has met this
    // mesh yet, so the test needs no MarkChanged.
    for (auto& p : cube->positions) p.z -= 2;
    filter->mesh = cube;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5);
    // A mesh set on the collider comes first.
    c->set_sharedMesh(Mesh::Quad());
    // The filter's cube would be nearer, at 2.5, so a distance of 5 proves that the collider's own
    // quad was used.
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_NEAR(hit.distance, 5, 1e-5);
}

TEST_F(PhysicsTest, WorldBoundsFollowTheTransform) {
    auto* box = Object("box", {1, 2, 3}, {0, 90, 0}, {2, 1, 1})->AddComponent<BoxCollider>();
    // World lengths are 4 along x (local z), 2 along y and 2 along z (local x, 1 times scale 2).
    // Half of each on both sides of (1, 2, 3) gives the corners below.
    box->size = {1, 2, 4};
    auto b = box->bounds();
    ASSERT_TRUE(b);
    // Turned 90° about y, local x (scaled 2, length 1) lies along z and local z along x.
    EXPECT_TRUE(Near(b->min, {-1, 1, 2}));
    EXPECT_TRUE(Near(b->max, {3, 3, 4}));
    auto* ball = Object("ball", {0, 1, 0}, {}, {1, 2, 1})->AddComponent<SphereCollider>();
    // The offset is scaled too: y is 1 + 2 · 1 = 3. The radius takes the largest scale, 0.5 · 2 =
    // 1, so the bounds are 2 wide on every axis, not only on y.
    ball->center = {0, 1, 0};
    EXPECT_TRUE(Near(ball->bounds()->center(), {0, 3, 0}));
    EXPECT_TRUE(Near(ball->bounds()->size(), {2, 2, 2}));
    auto* mesh = MeshOn(Object("mesh", {0, 0, 5}, {}, {3, 3, 3}), Mesh::Cube());
    EXPECT_TRUE(Near(mesh->bounds()->max, {1.5f, 1.5f, 6.5f}));
    // With neither a mesh nor a filter there are no bounds at all, rather than an empty box at the
    // origin.
    EXPECT_FALSE(Object("none", {})->AddComponent<MeshCollider>()->bounds());
}

TEST_F(PhysicsTest, AScreenPointThroughTheMainCameraHitsTheColliderSeenThere) {
    RaycastHit hit;
    Box("door", {2, 0, 10});
    EXPECT_FALSE(Physics::RaycastScreenPoint({400, 300}, hit));  // no camera yet
    // Moved and turned away from the axes, so a cast that ignored the camera's position or
    // rotation would miss.
    Camera* cam = Object("camera", {0, 1, -2}, {5, 10, 0})->AddComponent<Camera>();
    Object("window", {-2, 1, 8})->AddComponent<SphereCollider>();
    for (const char* name : {"door", "window"}) {
        // A round trip: the object's centre is projected to the screen, and the ray through that
        // point must come back to the object.
        Vector3 screen = cam->WorldToScreenPoint(scene->Find(name)->transform()->position());
        ASSERT_TRUE(Physics::RaycastScreenPoint({screen.x, screen.y}, hit)) << name;
        EXPECT_EQ(hit.collider->name(), name);
    }
    // A point on the door's front face, 0.01 inside its corner at (2.5, 0.5, 9.5). It checks
    // precision where the centre would forgive a small error.
    Vector3 corner = cam->WorldToScreenPoint({2.49f, 0.49f, 9.5f});
    ASSERT_TRUE(Physics::RaycastScreenPoint({corner.x, corner.y}, hit));
    EXPECT_TRUE(Near(hit.point, {2.49f, 0.49f, 9.5f}, 1e-3f));
    EXPECT_FALSE(Physics::RaycastScreenPoint({5, 5}, hit));
}

TEST_F(PhysicsTest, SceneFilesSetColliderFields) {
    const auto doc = nlohmann::json::parse(R"([
        {"name": "box", "transform": {"localPosition": [0, 0, 10]},
         "components": [{"type": "BoxCollider", "fields": {"center": [0, 0, 1], "size": [2, 2, 2]}}]},
        {"name": "ball", "transform": {"localPosition": [0, 5, 10]},
         "components": [{"type": "SphereCollider", "fields": {"center": [0, 0, 0], "radius": 2}}]},
        {"name": "cube", "transform": {"localPosition": [0, -5, 10]},
         "components": [{"type": "MeshCollider", "fields": {"sharedMesh": "Cube"}}]},
        {"name": "off", "transform": {"localPosition": [5, 0, 10]},
         "components": [{"type": "BoxCollider", "enabled": false}]}
    ])");
    // From here on the casts see only the objects of the JSON.
    scene = EngineCore::Current().scenes().Activate("Colliders", doc);
    EXPECT_EQ(Hit(kForward), "box");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    // Object z 10 plus centre 1 minus half the size, 1, gives 10. Without the centre field it
    // would be 9.
    EXPECT_FLOAT_EQ(hit.distance, 10);
    EXPECT_FLOAT_EQ(hit.point.z, 10);
    EXPECT_EQ(Hit({{0, 5, 0}, {0, 0, 1}}), "ball");
    ASSERT_TRUE(Physics::Raycast({{0, 5, 0}, {0, 0, 1}}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 8);
    EXPECT_EQ(Hit({{0, -5, 0}, {0, 0, 1}}), "cube");
    // The disabled box stands right in this ray's way.
    EXPECT_EQ(Hit({{5, 0, 0}, {0, 0, 1}}), "");
    // Every field name is checked; the collider base class is not a component of its own.
    auto built = SceneLoader::Build(nlohmann::json::parse(R"([{"name": "x", "components": [
        {"type": "SphereCollider", "fields": {"radios": 1}},
        {"type": "MeshCollider", "fields": {"sharedMesh": "Teapot"}},
        {"type": "Collider"}]}])"),
                                    "t");
    // One error for each of the three components, so the build goes on after the first.
    ASSERT_EQ(built.errors.size(), 3u);
    std::string all;
    // Joined into one text, so the order of the errors does not matter.
    for (const auto& e : built.errors) all += e + "\n";
    for (const char* part : {"SphereCollider has no field 'radios'", "resource 'Teapot' not found",
                             "class 'Collider' is abstract"})
        EXPECT_NE(all.find(part), std::string::npos) << part << " in " << all;
}

}  // namespace
}  // namespace wl
