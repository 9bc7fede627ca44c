/*
 * Tests how a scene becomes a draw list: a view per camera, holding the sorted items it sees, its
 * clearing, backdrop and colour grading, and one lighting for the whole list. The tests place
 * cameras, meshes and lights, build for an 800 by 600 screen and read the result. The fixture's
 * single list is filled again by each build, so a view has to be read before the next one.
 */
#include "platform/engine/world/WorldDrawListBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/ColorGrading.h"
#include "platform/engine/world/Light.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/MeshRenderer.h"
#include "platform/engine/world/RenderSettings.h"
#include "platform/engine/world/ShaderTable.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldTestSupport.h"

namespace wl {
namespace {

// A camera at the origin looking along +z, and meshes placed in front of it.
class WorldDrawListBuilderTest : public test::WorldTest {
protected:
    // The base class goes first, as AddObject needs its scene. The camera is the first object
    // added, and the tests of the main view rely on that place in the hierarchy.
    void SetUp() override {
        WorldTest::SetUp();
        camera = AddObject("Main Camera")->AddComponent<Camera>();
    }
    // Gives every object a material of its own, so a test can change one without touching the
    // others. The cube reaches half a unit from its position on each side.
    MeshRenderer* AddMesh(const std::string& name, Vector3 at, const std::string& shader) {
        GameObject* go = AddObject(name, at);
        go->AddComponent<MeshFilter>()->mesh = Mesh::Cube();
        auto* r = go->AddComponent<MeshRenderer>();
        r->sharedMaterial = std::make_shared<Material>();
        EXPECT_TRUE(r->sharedMaterial->SetShader(shader));
        return r;
    }
    // Returns the view drawn last, the only one when the scene has one camera. The reference
    // points into the list, so use it before building again.
    const WorldDrawList::View& Build() {
        WorldDrawListBuilder::Build(scene, 800, 600, list);
        EXPECT_FALSE(list.views.empty());
        return list.views.back();
    }
    // Object names in the order they are drawn.
    static std::vector<std::string> Names(const WorldDrawList::View& v) {
        std::vector<std::string> out;
        for (const auto& i : v.items) out.push_back(i.object->name);
        return out;
    }
    Camera* camera = nullptr;
    WorldDrawList list;
};

// The queue of the material decides before distance does: the mask comes first although it is
// farthest, at z 50, and the shadow at z 6 comes after the opaque box at z 20. Only within a group
// does depth count, near to far for opaque and far to near for glass.
TEST_F(WorldDrawListBuilderTest, OpaqueFrontToBackByQueueThenTransparentBackToFront) {
    AddMesh("farOpaque", {0, 0, 20}, "Unlit/Texture");
    AddMesh("nearGlass", {0, 0, 4}, "Unlit/Transparent");
    AddMesh("nearOpaque", {0, 0, 5}, "Legacy Shaders/Diffuse");
    AddMesh("farGlass", {1, 0, 30}, "Unlit/Transparent");
    AddMesh("shadow", {0, -1, 6}, "Custom/ARShadow");
    AddMesh("mask", {0, 0, 50}, "DepthMask");
    const auto& v = Build();
    EXPECT_EQ(Names(v), (std::vector<std::string>{"mask", "nearOpaque", "farOpaque", "shadow",
                                                   "farGlass", "nearGlass"}));
    // Depth is taken at the object's position, not at the cube's front face, which is at 4.5.
    EXPECT_NEAR(v.items[1].viewDepth, 5, 1e-4);
    // The mask leaves the colours of the picture as they are.
    EXPECT_FALSE(v.items[0].material->colorWrite);
    // The world matrix places the cube where its object is.
    EXPECT_FLOAT_EQ(v.items[1].model[3][2], 5);
}

// The objects at z 5 are in plain view, so only what was switched off or removed can leave them
// out.
TEST_F(WorldDrawListBuilderTest, WhatCannotBeSeenOrDrawnIsLeftOut) {
    AddMesh("behind", {0, 0, -3}, "Unlit/Texture");
    AddMesh("pastFar", {0, 0, 2000}, "Unlit/Texture");
    // Spans z -0.3 to 0.7, across the near plane. A test of the centre alone could drop it, though
    // part of it can be seen.
    AddMesh("straddlesNear", {0, 0, 0.2f}, "Unlit/Texture");
    AddMesh("off", {0, 0, 5}, "Unlit/Texture")->set_enabled(false);
    AddMesh("hidden", {0, 0, 5}, "Unlit/Texture")->gameObject()->SetActive(false);
    AddMesh("noMaterial", {0, 0, 5}, "Unlit/Texture")->sharedMaterial = nullptr;
    AddMesh("noMesh", {0, 0, 5}, "Unlit/Texture")->GetComponent<MeshFilter>()->mesh = nullptr;
    AddMesh("seen", {0, 0, 5}, "Unlit/Texture");
    EXPECT_EQ(Names(Build()), (std::vector<std::string>{"straddlesNear", "seen"}));
}

TEST_F(WorldDrawListBuilderTest, RenderTargetsDrawFirstThenTheScreenByDepth) {
    camera->depth = 5;
    Camera* overlay = AddObject("overlay")->AddComponent<Camera>();
    overlay->depth = -1;
    overlay->clearFlags = Camera::ClearFlags::Depth;
    // Stands beyond the box and looks back at it, so the box is 5 away from this camera as well.
    Camera* mirror = AddObject("mirror", {0, 0, 10}, {0, 180, 0})->AddComponent<Camera>();
    mirror->targetTexture = "Mirror";
    mirror->targetWidth = 128;
    mirror->targetHeight = 64;
    // The highest depth of the three, yet its view comes first: a texture has to be drawn before
    // the screen's cameras can show it.
    mirror->depth = 10;
    camera->backgroundTexture = "CameraPicture";
    AddMesh("box", {0, 0, 5}, "Unlit/Texture");
    Build();
    ASSERT_EQ(list.views.size(), 3u);
    const auto& m = list.views[0];
    EXPECT_EQ(m.target, "Mirror");
    EXPECT_EQ(m.width, 128);
    EXPECT_EQ(m.height, 64);
    EXPECT_FALSE(m.main);
    ASSERT_EQ(m.items.size(), 1u);
    EXPECT_NEAR(m.items[0].viewDepth, 5, 1e-4);  // seen from the other side
    // Depth -1 puts the overlay before the main camera's 5.
    EXPECT_FALSE(list.views[1].clearColor);       // the overlay: depth only
    EXPECT_TRUE(list.views[1].clearDepth);
    EXPECT_FALSE(list.views[1].main);
    const auto& main = list.views[2];
    EXPECT_EQ(main.target, "");
    EXPECT_EQ(main.width, 800);
    EXPECT_EQ(main.backdrop, TextureRef::Named("CameraPicture"));
    EXPECT_TRUE(main.clearColor);
    EXPECT_TRUE(main.main);  // the first camera in the hierarchy that draws to the screen
}

TEST_F(WorldDrawListBuilderTest, MainViewIsTheFirstScreenCameraInTheHierarchy) {
    Camera* second = AddObject("second")->AddComponent<Camera>();
    second->depth = -10;  // drawn first, but not the main camera
    Build();
    ASSERT_EQ(list.views.size(), 2u);
    EXPECT_FALSE(list.views[0].main);
    EXPECT_TRUE(list.views[1].main);
    // A point straight ahead must land in the middle of the picture, with its depth inside the
    // clip range of -1 to 1.
    glm::vec4 p = list.views[1].projection * list.views[1].view * glm::vec4(0, 0, 10, 1);
    EXPECT_NEAR(p.x / p.w, 0, 1e-5);
    EXPECT_GT(p.z / p.w, -1);
    EXPECT_LT(p.z / p.w, 1);
}

// The first build has no lights and no settings, and so gives the defaults: intensity 0 and the
// default ambient.
TEST_F(WorldDrawListBuilderTest, LightingIsTheFirstDirectionalLightAndTheAmbient) {
    Build();
    EXPECT_EQ(list.lighting.intensity, 0);
    EXPECT_EQ(list.lighting.ambient, RenderSettings::kDefaultAmbient);
    // Neither this light nor the next may be chosen, though both come before the sun: one is not
    // directional, the other is disabled.
    AddObject("spot")->AddComponent<Light>()->type = Light::Type::Spot;
    AddObject("offSun", {}, {0, 0, 0})->AddComponent<Light>()->set_enabled(false);
    // A quarter turn about x tips the forward axis from +z to -y.
    Light* sun = AddObject("sun", {}, {90, 0, 0})->AddComponent<Light>();
    sun->color = {1, 0.9f, 0.8f, 1};
    sun->intensity = 1.5f;
    // Also directional and enabled, but later in the hierarchy than the sun.
    AddObject("moon", {}, {0, 0, 0})->AddComponent<Light>();
    AddObject("settings")->AddComponent<RenderSettings>()->ambientLight = {0.1f, 0.2f, 0.3f, 1};
    Build();
    EXPECT_NEAR(list.lighting.direction.y, -1, 1e-5);  // shining straight down
    EXPECT_EQ(list.lighting.color, sun->color);
    EXPECT_EQ(list.lighting.intensity, 1.5f);
    EXPECT_EQ(list.lighting.ambient, (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(WorldDrawListBuilderTest, ColourGradingOfTheCameraGivesThePostPass) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "Luts");
    // The builder only has to find the file, so its content need not be a picture.
    std::ofstream(dir / "Luts/Night.png") << "not decoded here";
    AssetPaths::SetRoot(dir.Path());
    auto* grading = camera->gameObject()->AddComponent<ColorGrading>();
    // Named without an extension; the view gets the full path with .png.
    grading->lookupTexture = "Luts/Night";
    grading->lutSize = 32;
    grading->blend = 1.5f;
    const auto& v = Build();
    EXPECT_EQ(v.grading.lut.kind, TextureRef::Kind::File);
    EXPECT_EQ(v.grading.lut.name, dir / "Luts/Night.png");
    EXPECT_EQ(v.grading.size, 32);
    EXPECT_EQ(v.grading.blend, 1);  // clamped
    grading->lookupTexture = "Luts/Missing";
    grading->blend = 0.25f;
    // A table that cannot be found leaves the reference empty and the view is still built.
    EXPECT_TRUE(Build().grading.lut.empty());
    grading->set_enabled(false);
    // A disabled component counts as no grading, although its blend is still 0.25.
    EXPECT_EQ(Build().grading.blend, 0);
}

TEST_F(WorldDrawListBuilderTest, AnOwnMaterialChangedByNameIsDrawnForThatObjectOnly) {
    MeshRenderer* a = AddMesh("a", {0, 0, 5}, "Unlit/Texture");
    MeshRenderer* b = AddMesh("b", {0, 0, 6}, "Unlit/Texture");
    b->sharedMaterial = a->sharedMaterial;
    // The shared material turns green before a takes its copy. Calling material() then gives a its
    // own, so the red set on it must not reach b.
    a->sharedMaterial->set_color({0, 1, 0, 1});
    a->material()->SetColor("_Color", {1, 0, 0, 1});
    const auto& v = Build();
    ASSERT_EQ(v.items.size(), 2u);
    // Sorted near to far, a at z 5 is the first item and b at z 6 the second.
    EXPECT_EQ(v.items[0].material->GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(v.items[1].material->GetColor("_Color"), (Color{0, 1, 0, 1}));
    // A new shared material replaces the copy.
    a->sharedMaterial = std::make_shared<Material>();
    EXPECT_EQ(Build().items[0].material, a->sharedMaterial);
}

// The whole way from JSON to draw list: a material named in the scene is read from its file under
// the asset root, and the field values reach the view and the lighting.
TEST_F(WorldDrawListBuilderTest, ScenesNameCamerasLightsMeshesAndMaterialFiles) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "Materials");
    std::ofstream(dir / "Materials/Red.mat.json")
        << R"({"shader": "Legacy Shaders/Diffuse", "properties": {"_Color": {"color": [1, 0, 0, 1]}}})";
    AssetPaths::SetRoot(dir.Path());
    // The new scene replaces the one from SetUp along with its camera, so the single view below
    // belongs to the camera in the JSON.
    Engine::Instance().Reset();
    scene = Engine::Instance().scenes().Activate("W", nlohmann::json::parse(R"([
        {"name": "Camera", "components": [{"type": "Camera", "fields": {"fieldOfView": 40}}]},
        {"name": "Sun", "components": [{"type": "Light", "fields": {"type": 1, "intensity": 2}}]},
        {"name": "Box", "transform": {"localPosition": [0, 0, 3]}, "components": [
          {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
          {"type": "MeshRenderer", "fields": {"sharedMaterial": "Materials/Red"}}]}])"));
    ASSERT_NE(scene, nullptr);
    WorldDrawListBuilder::Build(scene, 800, 600, list);
    ASSERT_EQ(list.views.size(), 1u);
    ASSERT_EQ(list.views[0].items.size(), 1u);
    const auto& item = list.views[0].items[0];
    EXPECT_EQ(item.mesh->name, "Cube");
    EXPECT_EQ(item.material->shader, "Legacy Shaders/Diffuse");
    EXPECT_EQ(item.material->color(), (Color{1, 0, 0, 1}));
    EXPECT_NEAR(item.viewDepth, 3, 1e-5);
    // Reaches the lighting only if type 1 was read as a directional light.
    EXPECT_EQ(list.lighting.intensity, 2);
}

}  // namespace
}  // namespace wl
