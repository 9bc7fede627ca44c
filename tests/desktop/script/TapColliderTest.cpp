/*
 * Checks that tap-collider touches the screen where the main camera really sees a named collider,
 * or fails with the reason. A case builds boxes and balls in front of the camera, and the script
 * then taps and looks in the log. TapReporter sits on the camera object and logs what each new
 * touch hits by its own raycast, so a hit is confirmed through input and physics and not by the
 * command itself. The last test asks ColliderTapPoint for the point directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/desktop/script/ColliderTapPoint.h"
#include "platform/desktop/script/InputScriptCommands.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/desktop/script/StandardScriptCommands.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/world/BoxCollider.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/Physics.h"
#include "platform/engine/world/SphereCollider.h"

namespace wl::test {
namespace {

// Says what each new touch hits, as a story's tap handler asks.
class TapReporter : public Component {
    WL_COMPONENT(TapReporter, Component)
public:
    void Update() override {
        for (const Touch& t : Input::touches()) {
            // Later phases of the same touch are skipped, so one tap gives one log line.
            if (t.phase != TouchPhase::Began) continue;
            RaycastHit hit;
            Log::Info("Tapped {0}", Physics::RaycastScreenPoint(t.position, hit)
                                        ? hit.gameObject()->name
                                        : std::string("nothing"));
        }
    }
};

// A camera at the origin looking along +z on an 800 x 600 screen; the runner plays on the
// real frame loop with the input commands.
class TapColliderTest : public ::testing::Test {
public:
    void SetUp() override {
        Engine::Instance().Reset();
        // Fixes the picture's centre at (400, 300), which the last test relies on.
        Screen::SetSize(800, 600);
        scene = Engine::Instance().scenes().Activate("Taps", nlohmann::json::array());
        camera = Add("Main Camera", {0, 0, 0})->AddComponent<Camera>();
        camera->gameObject()->AddComponent<TapReporter>();
    }
    void TearDown() override { Engine::Instance().Reset(); }
    // Public so that the case lambdas can use it through a TapColliderTest reference. The position
    // is local: under a parent it is relative to that parent. Ownership goes to the scene or the
    // parent, and the returned pointer is only borrowed.
    GameObject* Add(const std::string& name, Vector3 position, GameObject* parent = nullptr) {
        auto go = std::make_unique<GameObject>(name);
        go->transform()->localPosition = position;
        return parent ? parent->AddChild(std::move(go)) : scene->AddRoot(std::move(go));
    }
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size,
                     GameObject* parent = nullptr) {
        auto* b = Add(name, position, parent)->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    }
    int Run(const std::string& script) {
        ScriptRunner runner(Engine::Instance(), [] {
            Engine::Instance().Tick(1.f / 60.f);
            return true;
        });
        StandardScriptCommands::Install(runner);
        InputScriptCommands::Install(runner);
        testing::internal::CaptureStderr();
        int status = runner.Run(script, "t.wls");
        err = testing::internal::GetCapturedStderr();
        return status;
    }
    // Neither this nor camera is owned; an engine reset ends the scene, and SetUp must set both
    // again.
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    std::string err;
};

struct TapCase {
    const char* what;
    std::function<void(TapColliderTest&)> build;
    const char* name;
    const char* failure;  // null: the tap hits the named collider's object
};

TEST_F(TapColliderTest, TapsWhereTheMainCameraSeesTheColliderOrSaysWhyNot) {
    using T = TapColliderTest;
    const TapCase cases[] = {
        {"in plain view", [](T& t) { t.Box("Door", {2, 0, 10}, {1, 2, 1}); }, "Door", nullptr},
        {"by path, beside another of the name",
         [](T& t) {
             t.Add("Door", {-2, 0, 10});  // no collider
             // House stands at x = 2, so this door is at (2, 0, 10) in the world, away from the
             // bare Door at x = -2. Only the path tells the two apart.
             t.Box("Door", {0, 0, 10}, {1, 1, 1}, t.Add("House", {2, 0, 0}));
         },
         "House/Door", nullptr},
        {"a ball", [](T& t) { t.Add("Ball", {-1, 1, 6})->AddComponent<SphereCollider>(); }, "Ball",
         nullptr},
        // A wall in front hides the door's centre and left side; its right edge shows.
        {"partly hidden",
         [](T& t) {
             t.Box("Door", {0, 0, 10}, {2, 2, 1});
             // The wall spans x from -1 to 0.4 and its front is at z = 4.95. Seen from the origin,
             // its right edge falls at 0.4 * 9.5 / 4.95, about 0.77, on the door's front at z =
             // 9.5. The door reaches to 1, so a strip on the right stays visible.
             t.Box("Wall", {-0.3f, 0, 5}, {1.4f, 3, 0.1f});
         },
         "Door", nullptr},
        {"wholly hidden",
         [](T& t) {
             t.Box("Door", {0, 0, 10}, {2, 2, 1});
             // Twice as wide as the door and half as far away, the wall covers all of it.
             t.Box("Wall", {0, 0, 5}, {4, 4, 0.1f});
         },
         "Door", "t.wls:1: tap-collider Door: \"Door\" is hidden behind \"Wall\""},
        {"behind the camera", [](T& t) { t.Box("Door", {0, 0, -10}, {1, 1, 1}); }, "Door",
         "\"Door\" is behind the main camera or off the screen"},
        {"off the screen", [](T& t) { t.Box("Door", {100, 0, 10}, {1, 1, 1}); }, "Door",
         "\"Door\" is behind the main camera or off the screen"},
        {"no such name", [](T& t) { t.Box("Door", {0, 0, 10}, {1, 1, 1}); }, "Nope",
         "no active collider \"Nope\""},
        {"collider disabled",
         [](T& t) { t.Box("Door", {0, 0, 10}, {1, 1, 1})->set_enabled(false); }, "Door",
         "no active collider \"Door\""},
        {"object inactive",
         [](T& t) { t.Box("Door", {0, 0, 10}, {1, 1, 1})->gameObject()->SetActive(false); },
         "Door", "no active collider \"Door\""},
        {"no main camera",
         [](T& t) {
             t.Box("Door", {0, 0, 10}, {1, 1, 1});
             t.camera->set_enabled(false);
         },
         "Door", "no main camera to see \"Door\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the scene of the previous case's objects and gives back an enabled camera.
        SetUp();
        c.build(*this);
        const std::string name = c.name;
        // The reporter logs the object's own name, so \"House/Door\" becomes \"Door\". Without a
        // slash, rfind gives npos, adding 1 wraps to 0, and the whole name is kept.
        const std::string leaf = name.substr(name.rfind('/') + 1);
        // The second line makes the status depend on the reporter: a tap that lands on something
        // else fails the script too.
        const int status = Run("tap-collider " + name + "\nexpect-log \"Tapped " + leaf + "\"\n");
        if (c.failure) {
            EXPECT_EQ(status, 1);
            EXPECT_NE(err.find(c.failure), std::string::npos) << err;
        } else {
            EXPECT_EQ(status, 0) << err;
        }
    }
}

TEST_F(TapColliderTest, APartlyHiddenColliderIsTappedOnItsVisiblePart) {
    Box("Door", {0, 0, 10}, {2, 2, 1});
    Box("Wall", {-0.3f, 0, 5}, {1.4f, 3, 0.1f});
    auto p = ColliderTapPoint::Find(*scene, "Door");
    ASSERT_TRUE(p) << p.error();
    // Right of the wall's picture, inside the door's.
    const float wallRight = camera->WorldToScreenPoint({0.4f, 0, 4.95f}).x;
    // The door's front right edge: x = 1 and z = 10 - 0.5 = 9.5.
    const float doorRight = camera->WorldToScreenPoint({1, 0, 9.5f}).x;
    EXPECT_GT(p->x, wallRight);
    EXPECT_LT(p->x, doorRight);
    // In plain view the centre is taken.
    Scene* s = scene;
    s->Find("Wall")->SetActive(false);
    p = ColliderTapPoint::Find(*scene, "Door");
    ASSERT_TRUE(p);
    // The door lies on the camera's axis, so its centre is the middle of the 800 x 600 screen.
    EXPECT_NEAR(p->x, 400, 1e-3);
    EXPECT_NEAR(p->y, 300, 1e-3);
}

}  // namespace
}  // namespace wl::test
