#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ClassRegistration.h"
#include "dialogue/DialogueBase.h"
#include "platform/desktop/bundle/ZipArchiveReader.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/world/BoxCollider.h"
#include "platform/engine/world/Camera.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {

// A served story bundle (samples/server/android/<story>, packed by the build) placed as the AR
// scene places it on the phone profile's table: the camera at the origin looking down 35
// degrees, the model on the plane 0.75 m ahead, turned to face the camera, at scale 1 (the
// size factor of a 1.2 x 0.8 table), on a 1080 x 1920 screen.
class StoryBundleTest : public EngineTest {
protected:
    static std::string Served(const std::string& story) {
        return std::string(WORDLARK_DEFAULT_ROOT) + "/samples/server/android/" + story;
    }

    void SetUp() override {
        EngineTest::SetUp();
        ClassRegistration::RegisterAll();
        ArchiveReader::Install(std::make_shared<ZipArchiveReader>());
        oldRoot = AssetPaths::Root();
        AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
        Screen::SetSize(1080, 1920);
        auto cam = std::make_unique<GameObject>("Main Camera");
        camera = cam->AddComponent<Camera>();
        cam->transform()->localRotation = Transform::Euler(35, 0, 0);
        scene->AddRoot(std::move(cam));
    }
    void TearDown() override {
        Input::Reset();
        model = nullptr;
        if (bundle) bundle->Unload(true);
        ArchiveReader::Install(nullptr);
        AssetPaths::SetRoot(oldRoot);
        EngineTest::TearDown();
    }

    void Place(const std::string& story) {
        std::vector<std::string> problems;
        bundle = AssetBundle::LoadFromFile(Served(story), &problems);
        ASSERT_NE(bundle, nullptr) << Served(story) << ": "
                                   << (problems.empty() ? "" : problems.front());
        model = AssetBundle::Instantiate(bundle->LoadAsset(story));
        ASSERT_NE(model, nullptr) << "no model asset " << story;
        model->transform()->localPosition = {0, -0.45f, 0.6f};
        model->transform()->localRotation = Transform::Euler(0, 180, 0);
        animator = model->GetComponent<Animator>();
        dialogue = model->GetComponent<DialogueBase>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(dialogue, nullptr);
        Frames(1);
    }

    // A finger down and up at p, and a few frames for the story to take the tap.
    void TapAt(Vector2 p, int framesAfter = 4) {
        Input::SetFinger(0, p, true);
        Frames(1);
        Input::SetFinger(0, p, false);
        Frames(framesAfter);
    }

    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
    // Plays frames until the animator is in the state (a minute at the most).
    void Wait(const std::string& state) {
        const double limit = Time::time() + 60;
        while (State() != state && Time::time() < limit) Frames(1);
        ASSERT_EQ(State(), state) << "never reached";
    }

    // The screen point where the named part's box collider has its centre.
    Vector2 ScreenOf(const std::string& name) {
        GameObject* go = model->FindDeep(name);
        EXPECT_NE(go, nullptr) << "no part " << name;
        if (!go) return {};
        auto* box = go->GetComponent<BoxCollider>();
        EXPECT_NE(box, nullptr) << name << " has no box collider";
        const Vector3 p = camera->WorldToScreenPoint(
            go->transform()->TransformPoint(box ? box->center : Vector3{}));
        EXPECT_TRUE(p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920 && p.z > 0)
            << name << " is off the screen at " << p.x << ", " << p.y;
        return {p.x, p.y};
    }

    std::string oldRoot;
    Camera* camera = nullptr;
    std::shared_ptr<AssetBundle> bundle;
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    DialogueBase* dialogue = nullptr;
};

}  // namespace wl::test
