/*
 * Pins down the rotation convention and the parent and child arithmetic of transforms. Objects are
 * added to a test world with a local position and Euler angles in degrees, and the tests compare
 * the resulting axes, world poses and matrices with values worked out by hand. Later tests move
 * objects between parents and check which pose is kept, which moves are refused and what happens
 * to the active state. Comparisons use small tolerances because the angles pass through
 * quaternions.
 */
#include "platform/engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "tests/support/TestComponents.h"
#include "tests/support/WorldTestSupport.h"

namespace wl {
namespace {

using test::Near;
using test::SameRotation;

class TransformTest : public test::WorldTest {};

TEST_F(TransformTest, EulerDegreesTurnTheAxesTheEngineWay) {
    struct Case {
        Vector3 euler, forward, up, right;
    };
    // With no turn, forward is +z, up is +y and right is +x. A positive yaw takes forward towards
    // +x, a positive pitch takes it down and a positive roll takes right towards up.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},    // yaw right
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},    // pitch: looks down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},    // roll
        {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
        // z, then x, then y: pitched down 90 and yawed 90, forward still points down.
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
        GameObject* go = AddObject("o", {}, c.euler);
        EXPECT_TRUE(Near(go->transform()->forward(), c.forward));
        EXPECT_TRUE(Near(go->transform()->up(), c.up));
        EXPECT_TRUE(Near(go->transform()->right(), c.right));
    }
}

TEST_F(TransformTest, EulerAnglesComeBackAsTheyWentInWithinZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Angles come back in the range from 0 up to 360, so -30 returns as 330 and 400 as 40. The
    // pitches stay clear of straight up and down, where yaw and roll can't be told apart; 89 and
    // 271 come within a degree of it.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},     {{45, -90, 170}, {45, 270, 170}},
        {{0, 400, 0}, {0, 40, 0}},      {{89, 10, 5}, {89, 10, 5}},
        {{271, 0, 0}, {271, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        Quaternion q = Transform::Euler(c.in.x, c.in.y, c.in.z);
        EXPECT_TRUE(Near(Transform::ToEuler(q), c.out, 2e-3f));
    }
    // Straight down: the roll folds into the yaw, and the turn is still the same.
    Quaternion down = Transform::Euler(90, 30, 20);
    // At pitch 90 a roll has the same effect as an opposite yaw, so yaw 30 with roll 20 equals yaw
    // 10 with roll 0. The angles differ from the input, which is why the rotations are compared
    // instead.
    Vector3 e = Transform::ToEuler(down);
    EXPECT_NEAR(e.x, 90, 1e-2);
    EXPECT_EQ(e.z, 0);
    EXPECT_TRUE(SameRotation(Transform::Euler(e.x, e.y, e.z), down, 1e-3f));
    EXPECT_TRUE(SameRotation(Transform::AngleAxis(90, {0, 1, 0}), Transform::Euler(0, 90, 0)));
}

TEST_F(TransformTest, ChildPoseComposesWithItsParents) {
    GameObject* parent = AddObject("p", {1, 2, 3}, {0, 90, 0});
    parent->transform()->localScale = {2, 2, 2};
    GameObject* child = AddObject("c", {1, 0, 0}, {0, 90, 0}, parent);
    Transform* t = child->transform();
    // The parent's scale applies first, then its turn, then its offset: (1, 0, 0) grows to (2, 0,
    // 0), turns to (0, 0, -2) and lands at (1, 2, 3) + (0, 0, -2).
    EXPECT_TRUE(Near(t->position(), {1, 2, 1}));  // (2, 0, 0) turned right is (0, 0, −2)
    EXPECT_TRUE(Near(t->forward(), {0, 0, -1}));  // two quarter turns
    EXPECT_TRUE(Near(t->eulerAngles(), {0, 180, 0}, 1e-3f));
    EXPECT_TRUE(Near(t->lossyScale(), {2, 2, 2}));
    const Vector3 local{0.5f, -1, 2};
    // The w of 1 lets the matrix's translation take part, as it must for a point.
    glm::vec4 m = t->localToWorldMatrix() * glm::vec4(local.x, local.y, local.z, 1);
    EXPECT_TRUE(Near({m.x, m.y, m.z}, t->TransformPoint(local)));
    EXPECT_TRUE(Near(t->InverseTransformPoint(t->TransformPoint(local)), local));
    EXPECT_TRUE(Near(t->InverseTransformDirection(t->TransformDirection({0, 0, 1})), {0, 0, 1}));
    // The setters take world values, so they have to undo the parent's offset, turn and scale to
    // find the local ones.
    t->set_position({5, 5, 5});
    EXPECT_TRUE(Near(t->position(), {5, 5, 5}));
    t->set_eulerAngles({0, 45, 0});
    EXPECT_TRUE(Near(t->eulerAngles(), {0, 45, 0}, 1e-3f));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessToldNot) {
    GameObject* a = AddObject("a", {10, 0, 0}, {0, 90, 0});
    a->transform()->localScale = {2, 2, 2};
    GameObject* b = AddObject("b", {0, 5, 0}, {30, 0, 0});
    // In the world this child sits at (12, 2, -2): (1, 1, 1) doubles to (2, 2, 2), turns to (2, 2,
    // -2) and moves by 10 along x. The scale is uniform, so it can be kept exactly under a parent
    // that is turned differently.
    GameObject* child = AddObject("c", {1, 1, 1}, {0, 0, 45}, a);
    Transform* t = child->transform();
    const Vector3 pos = t->position(), scale = t->lossyScale();
    const Quaternion rot = t->rotation();

    ASSERT_TRUE(t->SetParent(b->transform()));
    EXPECT_EQ(child->parent(), b);
    EXPECT_TRUE(Near(t->position(), pos));
    EXPECT_TRUE(SameRotation(t->rotation(), rot));
    EXPECT_TRUE(Near(t->lossyScale(), scale));

    ASSERT_TRUE(t->SetParent(nullptr));  // to the scene's roots
    EXPECT_EQ(child->parent(), nullptr);
    // An object that becomes a root goes to the end of the list.
    EXPECT_EQ(scene->roots().back().get(), child);
    EXPECT_TRUE(Near(t->position(), pos));

    const Vector3 local = t->localPosition;
    // With false the local values stay and the world pose moves: local (12, 2, -2) under a becomes
    // (6, 4, -24) in the world.
    ASSERT_TRUE(t->SetParent(a->transform(), false));
    EXPECT_TRUE(Near(t->localPosition, local));
    EXPECT_FALSE(Near(t->position(), pos));

    // Accepting this would make a loop of parents. The refused call has to leave both objects
    // where they were.
    EXPECT_FALSE(a->transform()->SetParent(t));  // under its own child
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(child->parent(), a);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisablesTheObject) {
    GameObject* off = AddObject("off");
    off->SetActive(false);
    GameObject* go = AddObject("go");
    go->AddComponent<test::Probe>();
    // Adding the component has already written entries of its own; clearing them leaves only what
    // the two moves cause.
    test::Probe::Journal().clear();
    ASSERT_TRUE(go->transform()->SetParent(off->transform()));
    EXPECT_FALSE(go->activeInHierarchy());
    // The object's own active flag was never changed, so leaving the inactive parent is enough to
    // enable it again.
    ASSERT_TRUE(go->transform()->SetParent(nullptr));
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(test::Probe::Journal(), (std::vector<std::string>{"p:OnDisable", "p:OnEnable"}));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTargetWithUpKeptUp) {
    struct Case {
        Vector3 from, target;
    };
    // No case looks straight up or down, since the check that up points above the horizon would
    // fail there.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, -5}}, {{1, 2, 3}, {4, 2, 3}}, {{0, 0, 0}, {1, 1, 1}},
        {{0, 5, -5}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << " " << c.target.y << " " << c.target.z);
        Transform* t = AddObject("o", c.from)->transform();
        t->LookAt(c.target);
        Vector3 d = c.target - c.from;
        EXPECT_TRUE(Near(t->forward(), d * (1.f / d.Magnitude())));
        // A level right axis alone would also fit an upside-down pose; the check on up rules that
        // out.
        EXPECT_NEAR(t->right().y, 0, 1e-5);  // no roll
        EXPECT_GT(t->up().y, 0);
    }
    Transform* t = AddObject("same", {1, 1, 1}, {0, 30, 0})->transform();
    // The target is the object's own position, which gives no direction, so the rotation has to
    // stay as it was.
    t->LookAt({1, 1, 1});
    EXPECT_TRUE(Near(t->eulerAngles(), {0, 30, 0}, 1e-3f));
}

}  // namespace
}  // namespace wl
