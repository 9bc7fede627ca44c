/*
 * Camera projection is checked against an 800 x 600 screen: first with points worked out by hand,
 * then by going from screen to world and back under several poses, and finally against the
 * camera's own matrices. Screen points have their origin at the bottom left, and their z is the
 * depth in front of the camera in world units. The last test covers which camera counts as the
 * main one.
 */
#include "platform/engine/world/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/vec4.hpp>

#include "tests/support/WorldTestSupport.h"

namespace wl {
namespace {

using test::Near;

// Cameras on the 800 x 600 test screen.
class CameraTest : public test::WorldTest {
protected:
    Camera* AddCamera(Vector3 position, Vector3 euler, const std::string& name = "cam") {
        return AddObject(name, position, euler)->AddComponent<Camera>();
    }
    // One component of the cross product. All three are zero when the vectors are parallel, which
    // is how a point is shown to lie on a ray's line.
    static float Cross(Vector3 a, Vector3 b, int i) {
        Vector3 c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        return i == 0 ? c.x : i == 1 ? c.y : c.z;
    }
};

TEST_F(CameraTest, KnownPointsLandOnKnownPixels) {
    Camera* cam = AddCamera({}, {});
    // tan(30 degrees) is about 0.577, so at depth 10 the view reaches 5.77 units up and down.
    const float t = std::tan(3.14159265f / 6);  // half of the 60 degree field, 10 units away
    struct Case {
        Vector3 world, screen;
    };
    // The last row lies at depth 20, where the half-height is 20t. 5t is a quarter of that, and a
    // quarter of 300 pixels is 75. Pixels are square, so the same holds sideways.
    const Case cases[] = {
        {{0, 0, 10}, {400, 300, 10}},
        {{0, 10 * t, 10}, {400, 600, 10}},             // top edge
        {{-10 * t * 800 / 600, 0, 10}, {0, 300, 10}},  // left edge
        {{0, 0, 0.3f}, {400, 300, 0.3f}},              // on the near plane
        {{5 * t, -5 * t, 20}, {400 + 75, 300 - 75, 20}},  // a quarter of the half-height down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << " " << c.world.y << " " << c.world.z);
        EXPECT_TRUE(Near(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f));
    }
    // Behind the camera the depth is negative.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0);
}

// Several turned and moved poses are used, since an error in the order of rotation and translation
// would not show at the origin.
TEST_F(CameraTest, ScreenAndWorldPointsRoundTripFromAnyPose) {
    struct Pose {
        Vector3 position, euler;
        float fov;
    };
    const Pose poses[] = {
        {{0, 0, 0}, {0, 0, 0}, 60},   {{1, 2, -3}, {20, 45, 0}, 45},
        {{0, 1.5f, -2}, {35, 0, 0}, 60}, {{-4, 0, 8}, {0, 200, 10}, 90},
    };
    const Vector3 screens[] = {{0, 0, 1}, {400, 300, 5}, {799, 599, 2}, {123, 456, 50}};
    for (const auto& p : poses) {
        SCOPED_TRACE(testing::Message() << p.euler.x << " " << p.euler.y << " " << p.euler.z);
        Camera* cam = AddCamera(p.position, p.euler);
        cam->fieldOfView = p.fov;
        for (Vector3 s : screens) {
            Vector3 world = cam->ScreenToWorldPoint(s);
            EXPECT_TRUE(Near(cam->WorldToScreenPoint(world), s, 2e-2f));
            // The ray through that pixel passes through the point.
            Ray ray = cam->ScreenPointToRay({s.x, s.y});
            EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5);
            // If the ray passes through the point, the way there from its origin is parallel to
            // its direction, whatever the distance.
            Vector3 d = world - ray.origin;
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(Cross(d, ray.direction, i), 0, 2e-3);
            // It starts on the near plane and runs away from the camera.
            EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-4);
            EXPECT_GT(cam->WorldToScreenPoint(ray.GetPoint(10)).z, cam->nearClipPlane);
        }
        // (400, 300) is the middle of the screen, where the ray must agree with the transform's
        // forward direction.
        Ray centre = cam->ScreenPointToRay({400, 300});
        EXPECT_TRUE(Near(centre.direction, cam->transform()->forward()));
    }
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenPoints) {
    Camera* cam = AddCamera({1, 2, -3}, {20, 45, 0});
    const Vector3 p{2, 1, 4};
    // The matrices apply from right to left: world to eye space, then eye to clip space. Dividing
    // by w gives -1 to 1, and (v + 1) / 2 times the screen size gives pixels.
    glm::vec4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * glm::vec4(2, 1, 4, 1);
    Vector3 s = cam->WorldToScreenPoint(p);
    EXPECT_NEAR((clip.x / clip.w + 1) / 2 * 800, s.x, 1e-2);
    EXPECT_NEAR((clip.y / clip.w + 1) / 2 * 600, s.y, 1e-2);
    glm::vec4 eye = cam->worldToCameraMatrix() * glm::vec4(2, 1, 4, 1);
    EXPECT_NEAR(-eye.z, s.z, 1e-4);  // GL eye space looks down −z
    // With a target texture the camera takes its size from the target instead of the screen: 100 /
    // 400 = 0.25.
    cam->targetTexture = "Mirror";
    cam->targetWidth = 100;
    cam->targetHeight = 400;
    EXPECT_EQ(cam->pixelWidth(), 100);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.25f);
}

// Each camera before "first" fails for one reason: it draws to a texture, is disabled, or sits on
// an inactive object. With no camera at all the answer is null, so callers have to check.
TEST_F(CameraTest, MainIsTheFirstActiveCameraThatDrawsToTheScreen) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* mirror = AddCamera({}, {}, "mirror");
    mirror->targetTexture = "Mirror";
    Camera* off = AddCamera({}, {}, "off");
    off->set_enabled(false);
    Camera* hidden = AddCamera({}, {}, "hidden");
    hidden->gameObject()->SetActive(false);
    Camera* first = AddCamera({}, {}, "first");
    AddCamera({}, {}, "second");
    EXPECT_EQ(Camera::main(), first);
}

}  // namespace
}  // namespace wl
