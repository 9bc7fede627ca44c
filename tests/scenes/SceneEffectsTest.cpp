#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/MediaClasses.h"
#include "platform/engine/media/VideoClip.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/UiClasses.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/MeshRenderer.h"
#include "platform/engine/world/WorldClasses.h"
#include "scenes/DepthMask.h"
#include "scenes/PicAnimator.h"
#include "scenes/SceneEffects.h"
#include "scenes/VideoImageCtrl.h"
#include "scenes/Water.h"
#include "tests/support/EngineTestSupport.h"

namespace wl {
namespace {

class SceneEffectsTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        auto& r = Registry::Instance();
        Transform::Register(r);
        RectTransform::Register(r);
        UiClasses::Register(r);
        MediaClasses::Register(r);
        WorldClasses::Register(r);
        SceneEffects::Register(r);
    }
    Scene* Load(const nlohmann::json& objects) {
        scene = Engine::Instance().scenes().Activate("Effects", objects);
        return scene;
    }
};

TEST_F(SceneEffectsTest, TimerDestroyRemovesItsObjectAfterItsTime) {
    struct Case {
        const char* label;
        nlohmann::json fields;
        double lifetime;
    };
    for (const Case& c : {Case{"default", nlohmann::json::object(), 8.0},
                          Case{"configured", {{"time", 1.5}}, 1.5}}) {
        SCOPED_TRACE(c.label);
        Load(nlohmann::json::array(
            {{{"name", "Smoke"},
              {"components", {{{"type", "TimerDestroy"}, {"fields", c.fields}}}}}}));
        const double start = Time::time();
        Frames(1);
        Until(start + c.lifetime - 0.1);
        EXPECT_NE(scene->Find("Smoke"), nullptr);
        Until(start + c.lifetime + 0.1);
        EXPECT_EQ(scene->Find("Smoke"), nullptr);
    }
}

TEST_F(SceneEffectsTest, FlyMovesAFixedStepPerFrameAlongItsOwnBack) {
    Load(nlohmann::json::array({{{"name", "Plane"},
                                 {"transform", {{"localRotation", {0, 0.70710678, 0, 0.70710678}}}},
                                 {"components", {{{"type", "fly"}}}}}}));
    GameObject* plane = scene->Find("Plane");
    ASSERT_NE(plane, nullptr);
    const Vector3 forward = plane->transform()->forward();
    const Vector3 start = plane->transform()->position();
    Frames(5);
    const Vector3 moved = plane->transform()->position() - start;
    // Whatever the frame time: the step is per frame.
    for (float f :
         {moved.x - forward.x * -2.f, moved.y - forward.y * -2.f, moved.z - forward.z * -2.f})
        EXPECT_NEAR(f, 0, 1e-4f);
    EXPECT_NEAR(forward.x, 1, 1e-5f);
}

TEST_F(SceneEffectsTest, MaskAndShadowSwitchTheirRenderersShader) {
    struct Case {
        const char* type;
        const char* shader;
        bool colorWrite;
        bool transparentEnough;  // drawn after opaque geometry
    };
    for (const Case& c : {Case{"DepthMask", "DepthMask", false, false},
                          Case{"Shadow", "Custom/ARShadow", true, true}}) {
        SCOPED_TRACE(c.type);
        Load(nlohmann::json::array(
            {{{"name", "Surface"},
              {"components", {{{"type", "MeshRenderer"}}, {{"type", c.type}}}}}}));
        Frames(1);
        auto* r = scene->Find("Surface")->GetComponent<MeshRenderer>();
        auto m = r->drawnMaterial();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->shader, c.shader);
        EXPECT_EQ(m->colorWrite, c.colorWrite);
        EXPECT_EQ(m->renderQueue > Material::kGeometryQueue, c.transparentEnough);
    }
}

TEST_F(SceneEffectsTest, PicAnimatorShowsPictureZeroFirstAndLoopsEveryQuarterSecond) {
    Load(nlohmann::json::array(
        {{{"name", "Flip"},
          {"rect", nlohmann::json::object()},
          {"components", {{{"type", "Image"}}, {{"type", "PicAnimator"}}}}}}));
    GameObject* go = scene->Find("Flip");
    auto* anim = go->GetComponent<PicAnimator>();
    auto* image = go->GetComponent<Image>();
    for (int i = 0; i < 4; ++i) anim->pics.push_back(std::make_shared<Sprite>());
    auto index = [&]() -> int {
        for (int i = 0; i < 4; ++i)
            if (image->sprite == anim->pics[static_cast<size_t>(i)]) return i;
        return -1;
    };
    Frames(1);
    const double start = Time::time();
    EXPECT_EQ(index(), 0);
    std::vector<int> seen{index()};
    while (Time::time() < start + 0.6) {
        Frames(1);
        if (index() != seen.back()) seen.push_back(index());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
}

TEST_F(SceneEffectsTest, WaterAndSeaSurfaceShowTheSecondPictureFirstAndWrap) {
    for (const char* type : {"Water", "SeaSurface"}) {
        SCOPED_TRACE(type);
        Load(nlohmann::json::array(
            {{{"name", "Sea"},
              {"components", {{{"type", "MeshRenderer"}}, {{"type", type}}}}}}));
        GameObject* go = scene->Find("Sea");
        auto* water = static_cast<Water*>(go->GetComponentByName(type));
        ASSERT_NE(water, nullptr);
        for (int i = 0; i < 3; ++i) {
            auto pic = std::make_shared<Sprite>();
            pic->file = "/pictures/wave" + std::to_string(i) + ".png";
            water->texs.push_back(pic);
        }
        auto shown = [&] {
            auto m = go->GetComponent<MeshRenderer>()->drawnMaterial();
            const std::string& f = m->mainTexture().name;
            return f.empty() ? -1 : f[f.size() - 5] - '0';
        };
        Frames(1);
        const double start = Time::time();
        std::vector<int> seen{shown()};
        while (Time::time() < start + 0.2) {
            Frames(1);
            if (shown() != seen.back()) seen.push_back(shown());
        }
        // 25 a second: five pictures in 0.2 s after the first.
        EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    }
}

TEST_F(SceneEffectsTest, VideoImageFitsTheScreenAndShowsAfterAMoment) {
    Screen::SetSize(1080, 2340);
    Load(nlohmann::json::array({{{"name", "Canvas"},
                                 {"rect", nlohmann::json::object()},
                                 {"components", {{{"type", "Canvas"}}}},
                                 {"children",
                                  {{{"name", "Video"}, {"rect", nlohmann::json::object()}},
                                   {{"name", "Ctrl"},
                                    {"components",
                                     {{{"type", "VideoPlayer"}},
                                      {{"type", "VideoImageCtrl"},
                                       {"fields",
                                        {{"canvas", "Canvas"},
                                         {"imageRect", "Canvas/Video"},
                                         {"videoPlayer", "Canvas/Ctrl"}}}}}}}}}}}));
    auto* player = scene->Find("Ctrl")->GetComponent<VideoPlayer>();
    player->clip = std::make_shared<VideoClip>();
    player->clip->width = 1920;
    player->clip->height = 1080;
    GameObject* video = scene->Find("Video");
    Frames(1);
    EXPECT_FALSE(video->activeSelf());
    auto* rect = video->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 1080);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 607.5f);
    const double start = Time::time();
    Until(start + 0.25);
    EXPECT_FALSE(video->activeSelf());
    Until(start + 0.35);
    EXPECT_TRUE(video->activeSelf());
}

}  // namespace
}  // namespace wl
