#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/world/Camera.h"
#include "platform/services/ar/ArCameraDriver.h"
#include "platform/services/ar/ArPlane.h"
#include "platform/services/ar/ArPlaneManager.h"
#include "platform/services/ar/ArRaycastManager.h"
#include "platform/services/ar/ArSession.h"
#include "tests/support/ArSimTest.h"

namespace wl::test {
namespace {

using HitKind = ArTrackableType;

// Ray casts from screen points against a 1 x 0.6 m table whose centre is 0.5 m below and 1 m in
// front of the camera, a floor below it and an estimated plane a little above the table.
class ArRaycastTest : public ArSimTest {
protected:
    void SetUp() override {
        ArSimTest::SetUp();
        Make({{"camera", {{"position", {0, 0, 0}}, {"rotation", {30, 0, 0}}}},
              {"planes",
               {{{"id", "table"}, {"center", {0, -0.5, 1}}, {"size", {1, 0.6}}},
                {{"id", "floor"}, {"center", {0, -1.2, 1}}, {"size", {4, 4}}},
                {{"id", "guess"}, {"center", {0.8, -0.4, 1.5}}, {"size", {0.4, 0.4}},
                 {"estimated", true}}}}});
        GameObject* origin = AddObject("Origin");
        origin->AddComponent<ArSession>();
        planes = origin->AddComponent<ArPlaneManager>();
        rays = origin->AddComponent<ArRaycastManager>();
        Seconds(1);
        ASSERT_EQ(planes->trackables().size(), 2u);
    }
    ArPlane* Plane(const std::string& name) const {
        for (ArPlane* p : planes->trackables())
            if (p->data().name == name) return p;
        return nullptr;
    }
    // The screen point where a point of the table's surface (table-local x, z) is seen.
    Vector2 OnTable(float x, float z) const { return SeenAt({x, -0.5f, 1 + z}); }

    ArPlaneManager* planes = nullptr;
    ArRaycastManager* rays = nullptr;
    std::vector<ArRaycastHit> hits;
};

TEST_F(ArRaycastTest, ATapOnThePlaneHitsItWhereItWasAimedNearestFirst) {
    ASSERT_TRUE(rays->Raycast(OnTable(0.1f, -0.1f), hits));
    ASSERT_EQ(hits.size(), 2u) << "the table, and the floor below it";
    EXPECT_EQ(hits[0].trackableId, Plane("table")->trackableId());
    EXPECT_EQ(hits[0].hitType, HitKind::PlaneWithinPolygon);
    EXPECT_TRUE(Near(hits[0].pose.position, {0.1f, -0.5f, 0.9f}, 1e-3f));
    EXPECT_NEAR(hits[0].distance, (Vector3{0.1f, -0.5f, 0.9f}).Magnitude(), 1e-3f);
    EXPECT_EQ(hits[1].trackableId, Plane("floor")->trackableId());
    EXPECT_GT(hits[1].distance, hits[0].distance);
    EXPECT_EQ(planes->GetPlane(hits[0].trackableId)->size(), (Vector2{1, 0.6f}));
}

// Near the edges of the table the kind of hit says where it fell: inside the outline (whose
// corners are cut), only inside the bounding rectangle, or only on the plane's extension; a
// kind not asked for is no hit.
TEST_F(ArRaycastTest, EdgesOfThePlaneGiveTheMostPreciseAskedKind) {
    const float hx = 0.5f, hz = 0.3f;
    struct Case {
        const char* where;
        float x, z;
        HitKind asked;
        HitKind got;  // None: the table is missed
    } cases[] = {
        {"centre", 0, 0, HitKind::Planes, HitKind::PlaneWithinPolygon},
        {"just inside the right edge", hx * 0.98f, 0, HitKind::PlaneWithinPolygon, HitKind::PlaneWithinPolygon},
        {"just outside the right edge", hx * 1.02f, 0, HitKind::Planes, HitKind::PlaneWithinInfinity},
        {"just inside the near edge", 0, -hz * 0.97f, HitKind::PlaneWithinPolygon, HitKind::PlaneWithinPolygon},
        {"in the cut corner", hx * 0.98f, hz * 0.95f, HitKind::Planes, HitKind::PlaneWithinBounds},
        {"in the cut corner, outline only", hx * 0.98f, hz * 0.95f, HitKind::PlaneWithinPolygon, HitKind::None},
        {"outside, bounds asked", hx * 1.5f, 0, HitKind::PlaneWithinPolygon | HitKind::PlaneWithinBounds, HitKind::None},
        {"far along the plane", 3, 2, HitKind::PlaneWithinInfinity, HitKind::PlaneWithinInfinity},
        {"centre, estimated only", 0, 0, HitKind::PlaneEstimated, HitKind::None},
    };
    for (const Case& c : cases) {
        rays->Raycast(OnTable(c.x, c.z), hits, c.asked);
        const ArRaycastHit* table = nullptr;
        for (const ArRaycastHit& h : hits)
            if (h.trackableId == Plane("table")->trackableId()) table = &h;
        if (c.got == HitKind::None) {
            EXPECT_EQ(table, nullptr) << c.where;
        } else {
            ASSERT_NE(table, nullptr) << c.where;
            EXPECT_EQ(table->hitType, c.got) << c.where;
            EXPECT_TRUE(Near(table->pose.position, {c.x, -0.5f, 1 + c.z}, 2e-3f)) << c.where;
        }
    }
}

TEST_F(ArRaycastTest, ARayAboveTheHorizonMissesEveryPlane) {
    EXPECT_FALSE(rays->Raycast({kWidth / 2.f, static_cast<float>(kHeight)}, hits));
    EXPECT_TRUE(hits.empty());
}

// An estimated plane answers only estimated-plane casts, with an id the plane manager does not
// know (the case where placement falls back to a size factor of 1).
TEST_F(ArRaycastTest, AnEstimatedPlaneIsHitUnderAnIdNoPlaneHas) {
    const Vector2 p = SeenAt({0.8f, -0.4f, 1.5f});
    ASSERT_TRUE(rays->Raycast(p, hits, HitKind::PlaneEstimated));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].hitType, HitKind::PlaneEstimated);
    EXPECT_TRUE(hits[0].trackableId.valid());
    EXPECT_EQ(planes->GetPlane(hits[0].trackableId), nullptr);
    ASSERT_TRUE(rays->Raycast(p, hits, HitKind::Planes));
    EXPECT_EQ(hits[0].hitType, HitKind::PlaneEstimated) << "nearest: the estimate lies above the table";
}

TEST_F(ArRaycastTest, NothingIsHitWhileNoSessionTracks) {
    planes->GetComponent<ArSession>()->set_enabled(false);
    EXPECT_FALSE(rays->Raycast(OnTable(0, 0), hits));
    Services::arLayer = nullptr;
    EXPECT_FALSE(rays->Raycast(OnTable(0, 0), hits));
}

// What a scene camera driven by the AR camera shows at a screen point is what the ray cast
// hits there.
TEST_F(ArRaycastTest, TheDrivenSceneCameraSeesWhatTheRayCastHits) {
    GameObject* camera = AddObject("AR Camera");
    auto* cam = camera->AddComponent<Camera>();
    camera->AddComponent<ArCameraDriver>();
    Frames(1);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
    for (Vector3 world : {Vector3{0, -0.5f, 1}, Vector3{0.4f, -0.5f, 1.2f}, Vector3{-1.5f, -1.2f, 2.5f}}) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(s.x, SeenAt(world).x, 0.05f);
        EXPECT_NEAR(s.y, SeenAt(world).y, 0.05f);
        ASSERT_TRUE(rays->Raycast({s.x, s.y}, hits, HitKind::PlaneWithinPolygon));
        EXPECT_TRUE(Near(hits[0].pose.position, world, 2e-3f));
    }
}

}  // namespace
}  // namespace wl::test
