/*
 * Runs a simulated AR world frame by frame and checks what a plane manager reports about it. The
 * fixture's Start puts the session and the manager on one object and records each notification in
 * changes. Tests then edit the world or switch a component, advance time with Seconds or Frames,
 * and compare the records with the manager's current planes. Many tests clear changes between
 * steps, so that a count of one speaks for the last step alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world/Mesh.h"
#include "platform/services/ar/ArPlane.h"
#include "platform/services/ar/ArPlaneManager.h"
#include "platform/services/ar/ArSession.h"
#include "platform/services/ar/PlaneVisual.h"
#include "tests/support/ArSimTest.h"

namespace wl::test {
namespace {

// One frame's plane-change notification, as a subscriber sees it.
struct Change {
    // Engine time at the notification, not session time; subtract TrackingStart() to get the time
    // since tracking began.
    double time;
    std::vector<std::string> added, updated, removed;
    std::vector<Vector2> sizes;  // of the added and updated planes, in that order
};

class ArPlanesTest : public ArSimTest {
protected:
    // Call it before advancing time: the subscription is made here, and a plane found earlier
    // would leave no record.
    ArPlaneManager* Start(const nlohmann::json& block = TableBlock()) {
        Make(block);
        GameObject* origin = AddObject("Origin");
        origin->AddComponent<ArSession>();
        manager = origin->AddComponent<ArPlaneManager>();
        manager->planesChanged += [this](const ArPlanesChangedEventArgs& e) {
            // Names and sizes are copied out instead of keeping the ArPlane pointers, because a
            // removed plane's object is destroyed after the notification and a growing one changes
            // its size later.
            Change c{Time::time(), {}, {}, {}, {}};
            // The comma keeps both pushes in the loop body, so names and sizes stay in step. With
            // one added and one updated plane, sizes[0] belongs to the added one and sizes[1] to
            // the updated one.
            for (ArPlane* p : e.added) c.added.push_back(p->data().name), c.sizes.push_back(p->size());
            for (ArPlane* p : e.updated)
                c.updated.push_back(p->data().name), c.sizes.push_back(p->size());
            for (ArPlane* p : e.removed) c.removed.push_back(p->data().name);
            changes.push_back(c);
        };
        return manager;
    }
    // With engine time 6.2 and session time 5.7 this gives 0.5, so a change recorded at 1.5 came
    // 1.0 s into tracking.
    double TrackingStart() const {
        // The session clock's zero in engine time.
        return Time::time() - sim->world().SessionTime(Time::time());
    }
    ArPlaneManager* manager = nullptr;
    std::vector<Change> changes;
};

// The table is added once, 1 s after tracking starts, at its first size; it is updated while it
// grows, each time larger, and not at all once it has its full size.
TEST_F(ArPlanesTest, APlaneAppearsOnTimeAndGrowsWithUpdates) {
    Start();
    Seconds(6);
    ASSERT_FALSE(changes.empty());
    const Change& first = changes.front();
    EXPECT_EQ(first.added, std::vector<std::string>{"table"});
    // A change can only be noticed on a frame, so the time may be off by 0.025 s either way: 0.975
    // to 1.025 passes.
    EXPECT_NEAR(first.time - TrackingStart(), 1.0, 1.5 / 60);
    EXPECT_NEAR(first.sizes[0].x, 0.3f, 0.01f);
    EXPECT_NEAR(first.sizes[0].y, 0.2f, 0.01f);
    float lastX = first.sizes[0].x;
    // Starts at 1 because entry 0 is the addition checked above; everything after it has to be an
    // update of the same plane.
    for (size_t i = 1; i < changes.size(); ++i) {
        EXPECT_TRUE(changes[i].added.empty() && changes[i].removed.empty());
        // Must stop the test on a mismatch, since sizes[0] is read next and would not exist in a
        // notification without added or updated planes.
        ASSERT_EQ(changes[i].updated, std::vector<std::string>{"table"});
        // Strictly greater, so a notification that repeats the previous size fails as well.
        EXPECT_GT(changes[i].sizes[0].x, lastX);
        lastX = changes[i].sizes[0].x;
        EXPECT_LE(changes[i].time - TrackingStart(), 4.0 + 1.5 / 60) << "no updates after growing";
    }
    EXPECT_GT(changes.size(), 100u) << "an update every frame while it grows";

    ASSERT_EQ(manager->trackables().size(), 1u);
    ArPlane* plane = manager->trackables()[0];
    // Growth is over by now, so the size is compared exactly, unlike the first size, which was
    // caught while already growing.
    EXPECT_EQ(plane->size(), (Vector2{1.2f, 0.8f}));
    EXPECT_EQ(plane->gameObject()->name, "Plane table");
    EXPECT_EQ(plane->gameObject()->parent(), manager->gameObject());
    EXPECT_TRUE(Near(plane->transform()->position(), {0, -0.45f, 0.6f}));
    EXPECT_TRUE(Near(plane->normal(), {0, 1, 0}));
    EXPECT_EQ(manager->GetPlane(plane->trackableId()), plane);
    EXPECT_EQ(manager->GetPlane(ArTrackableId{999}), nullptr);
    // Its visual covers the plane as it is now, not as it was found.
    auto* visual = plane->GetComponent<PlaneVisual>();
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(visual->fillMesh(), nullptr);
    // The extent is the maximum minus the minimum. The plane lies flat, so its size.y of 0.8 is
    // found along the mesh's z axis.
    EXPECT_NEAR(visual->fillMesh()->boundsMax().x - visual->fillMesh()->boundsMin().x, 1.2f, 1e-4f);
    EXPECT_NEAR(visual->fillMesh()->boundsMax().z - visual->fillMesh()->boundsMin().z, 0.8f, 1e-4f);
}

// Scripts change the world: a plane added with a delay is found that much later, a grown one
// is updated to its new size, a removed one is reported removed and its object goes.
TEST_F(ArPlanesTest, PlanesAddedGrownAndRemovedDuringTheSessionAreReported) {
    // With neither a delay nor growth given, t is reported once and never updated by itself; the
    // second that follows also covers the time the session needs before it tracks.
    Start({{"planes", {{{"id", "t"}, {"center", {0, -0.5, 1}}, {"size", {1, 1}}}}}});
    Seconds(1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].added, std::vector<std::string>{"t"});
    changes.clear();

    SimulatedPlane floor;
    floor.id = "floor";
    floor.center = {0, -1.2f, 1};
    // Both sizes are set alike so that the floor does not grow; growth would add updates and break
    // the count of one below.
    floor.size = floor.grownSize = {3, 3};
    std::string error;
    ASSERT_TRUE(sim->world().AddPlane(floor, 0.5, Time::time(), error)) << error;
    // The floor has not been found yet, as its delay is still running, but its id is already
    // taken.
    EXPECT_FALSE(sim->world().AddPlane(floor, 0, Time::time(), error));
    EXPECT_EQ(error, "plane \"floor\" exists already");
    // No frame has run since AddPlane, so this is still the time the delay of 0.5 s counts from.
    const double addedAt = Time::time();
    Seconds(1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].added, std::vector<std::string>{"floor"});
    EXPECT_NEAR(changes[0].time - addedAt, 0.5, 1.5 / 60);

    changes.clear();
    // The new size applies at once rather than growing over time, which is why a single update
    // carrying exactly 2 x 1.5 is expected.
    ASSERT_TRUE(sim->world().GrowPlane("t", {2, 1.5f}, error));
    Frames(2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].updated, std::vector<std::string>{"t"});
    EXPECT_EQ(changes[0].sizes[0], (Vector2{2, 1.5f}));

    changes.clear();
    ArPlane* t = nullptr;
    for (ArPlane* p : manager->trackables())
        if (p->data().name == "t") t = p;
    ASSERT_NE(t, nullptr);
    // A handle turns false when its object is destroyed, where a plain pointer would dangle. The
    // id is copied for the same reason: t must not be used once the removal has been processed.
    Handle<GameObject> object = t->gameObject();
    const ArTrackableId id = t->trackableId();
    ASSERT_TRUE(sim->world().RemovePlane("t", error));
    Frames(2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].removed, std::vector<std::string>{"t"});
    EXPECT_FALSE(object) << "the removed plane's object is destroyed after the notification";
    EXPECT_EQ(manager->GetPlane(id), nullptr);
    EXPECT_FALSE(sim->world().RemovePlane("t", error));
    EXPECT_EQ(error, "no plane \"t\"");
}

TEST_F(ArPlanesTest, EndingTheSessionRemovesItsPlanesAndANewOneFindsThemAgainUnderNewIds) {
    Start({{"planes", {{{"id", "t"}, {"center", {0, -0.5, 1}}, {"size", {1, 1}}}}}});
    Seconds(1);
    ASSERT_EQ(manager->trackables().size(), 1u);
    const ArTrackableId first = manager->trackables()[0]->trackableId();
    changes.clear();
    // The session can be reached through the manager because Start put both on the same object.
    ArSession* session = manager->GetComponent<ArSession>();
    session->set_enabled(false);
    Frames(2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].removed, std::vector<std::string>{"t"});
    session->set_enabled(true);
    Seconds(1);
    ASSERT_EQ(manager->trackables().size(), 1u);
    // Only the id tells the two finds apart, so an id kept from the ended session must not match
    // the plane found in the new one.
    EXPECT_NE(manager->trackables()[0]->trackableId(), first);
}

// An estimated plane is never reported, and a disabled manager changes nothing until enabled.
TEST_F(ArPlanesTest, EstimatedPlanesAreNotReportedAndADisabledManagerWaits) {
    Start({{"planes",
            {{{"id", "guess"}, {"center", {0, -0.5, 1}}, {"size", {1, 1}}, {"estimated", true}},
             {{"id", "t"}, {"center", {0, -0.5, 1}}, {"size", {1, 1}}, {"appear", 1}}}}});
    manager->set_enabled(false);
    // Runs well past the appearance of t at 1 s, so the silence comes from the disabled manager
    // and not from a plane that is still to be found.
    Seconds(2);
    EXPECT_TRUE(changes.empty());
    manager->set_enabled(true);
    Frames(1);
    ASSERT_EQ(changes.size(), 1u);
    // What was missed is delivered on the first frame after enabling. The plane guess has the same
    // place and size as t, so only its estimated flag keeps it out.
    EXPECT_EQ(changes[0].added, std::vector<std::string>{"t"});
}

// A plane prefab gives the planes' objects; the plane manager adds what the prefab lacks.
TEST_F(ArPlanesTest, PlanesAreMadeFromThePrefab) {
    // Set before any frame runs, so that the prefab named below can be found when the first plane
    // needs an object.
    AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
    Start({{"planes", {{{"id", "t"}, {"center", {0, -0.5, 1}}, {"size", {1, 1}}}}}});
    // Assigning it after Start is early enough, since the manager has found no plane until time
    // advances.
    manager->planePrefab = "AR/Plane";
    Seconds(1);
    ASSERT_EQ(manager->trackables().size(), 1u);
    GameObject* go = manager->trackables()[0]->gameObject();
    EXPECT_EQ(go->name, "Plane t");
    auto* visual = go->GetComponent<PlaneVisual>();
    ASSERT_NE(visual, nullptr) << "the prefab's visual";
    EXPECT_NE(visual->fillMesh(), nullptr);

    // Affects planes found from here on; the object of t has been made already. An unknown prefab
    // is logged, and the plane is still tracked.
    manager->planePrefab = "AR/NoSuchPrefab";
    SimulatedPlane more;
    more.id = "more";
    std::string error;
    ASSERT_TRUE(sim->world().AddPlane(more, 0, Time::time(), error));
    Frames(2);
    EXPECT_TRUE(Logged("prefab 'AR/NoSuchPrefab'"));
    EXPECT_EQ(manager->trackables().size(), 2u) << "a plane still gets an object";
}

}  // namespace
}  // namespace wl::test
