#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/core/Transform.h"
#include "platform/engine/model/GltfLoader.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"
#include "tests/support/GlPictureTest.h"
#include "tests/support/GltfFixture.h"
#include "tests/support/LogCapture.h"

namespace wl {
namespace {

// The fixture's rig (a green bar two units tall, bent at its middle by the bone Upper) and its
// textured quad, drawn by the renderer from their object tree.
class GlSkinnedMeshTest : public test::GlPictureTest {
protected:
    void SetUp() override {
        GlPictureTest::SetUp();
        auto model = test::ParseGltf(test::RigJson());
        ASSERT_TRUE(model) << model.error();
        model_ = *model;
        root_ = model_->Instantiate();
        renderer = root_->Find("Rig/Skin")->GetComponent<SkinnedMeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        upper = root_->Find("Rig/Lower/Upper")->transform();
        root_->transform()->localPosition = {0, -1, 4};  // the bar from y = -1 to 1, 4 ahead
    }
    void DrawBar() {
        auto view = ScreenView();
        WorldDrawList::Item item =
            ItemOf(renderer->sharedMesh, MaterialOf("Unlit/Texture", {0, 1, 0, 1}),
                   renderer->transform()->localToWorldMatrix());
        ASSERT_TRUE(renderer->JointMatrices(item.joints));
        view.items.push_back(std::move(item));
        DrawView(view);
    }
    // The pixel a world point lands on.
    static std::array<int, 2> PixelOf(Vector3 p) {
        const auto v = ScreenView();
        const glm::vec4 clip = v.projection * v.view * glm::vec4(p.x, p.y, p.z, 1);
        return {int(std::lround((clip.x / clip.w + 1) / 2 * kSize)),
                int(std::lround((clip.y / clip.w + 1) / 2 * kSize))};
    }
    bool Green(Vector3 p) const {
        auto [x, y] = PixelOf(p);
        return Near(At(x, y), {0, 255, 0, 255});
    }

    std::shared_ptr<const GltfModel> model_;
    std::unique_ptr<GameObject> root_;
    SkinnedMeshRenderer* renderer = nullptr;
    Transform* upper = nullptr;
};

TEST_F(GlSkinnedMeshTest, TheBarBendsWhereItsBoneTurns) {
    DrawBar();
    const Transform* rig = root_->transform();
    EXPECT_TRUE(Green(rig->TransformPoint({0, 0.5f, 0})));
    EXPECT_TRUE(Green(rig->TransformPoint({0, 1.8f, 0})));
    EXPECT_FALSE(Green(rig->TransformPoint({0.6f, 1, 0})));
    // Turned a quarter about z, the upper half lies level from the middle, on the side the
    // bone's own transform says: its tip is Upper's (0, 1, 0) less the bind offset.
    upper->localRotation = Transform::Euler(0, 0, 90);
    DrawBar();
    const Vector3 tip = upper->TransformPoint({0, 0.8f, 0});
    ASSERT_GT(std::fabs(tip.x - rig->TransformPoint({0, 1, 0}).x), 0.7f);
    EXPECT_TRUE(Green(tip));
    EXPECT_TRUE(Green(upper->TransformPoint({0, 0.5f, 0})));
    EXPECT_TRUE(Green(rig->TransformPoint({0, 0.4f, 0}))) << "the lower half stays";
    EXPECT_FALSE(Green(rig->TransformPoint({0, 1.8f, 0}))) << "nothing is left above";
    // A shader without a skinned form leaves the skinned mesh out, and says so once.
    test::LogCapture log;
    auto view = ScreenView();
    view.items.push_back(ItemOf(renderer->sharedMesh, MaterialOf("Custom/ARShadow", {0, 1, 0, 1}),
                                renderer->transform()->localToWorldMatrix()));
    ASSERT_TRUE(renderer->JointMatrices(view.items.back().joints));
    DrawView(view);
    DrawView(view);
    EXPECT_FALSE(Green(tip));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Custom/ARShadow cannot draw skinned meshes"), 1);
}

// The quad's picture comes from the model's bytes in memory; seen from the front (glTF's -z
// side) its top row reads red, green from right to left.
TEST_F(GlSkinnedMeshTest, APictureHeldInMemoryDrawsOnItsMesh) {
    auto painted = std::make_shared<Material>(*model_->materials[1]);
    ASSERT_EQ(painted->mainTexture().kind, TextureRef::Kind::Encoded);
    painted->SetShader("Unlit/Texture");
    auto view = ScreenView();
    view.items.push_back(ItemOf(model_->FindMesh("Box")->primitives[0].mesh, painted, At(0, 0, 2)));
    DrawView(view);
    // The quad spans x and y from -0.5 to 0.5 at z = 2: about pixels 13 to 187.
    EXPECT_TRUE(Near(At(140, 140), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(60, 140), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(140, 60), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(60, 60), {255, 255, 255, 255}));
    EXPECT_EQ(renderer_->textures().fileCount(), 1u);
    // Once nothing holds the bytes, the texture goes with the next prune.
    view.items.clear();
    painted.reset();
    model_.reset();
    root_.reset();
    renderer_->textures().Prune();
    EXPECT_EQ(renderer_->textures().fileCount(), 0u);
}

TEST_F(GlSkinnedMeshTest, BytesThatAreNoPictureDrawAsNothingAndAreReportedOnce) {
    test::LogCapture log;
    auto junk = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3});
    const TextureRef ref = TextureRef::Encoded(junk, "model image 0");
    EXPECT_EQ(renderer_->textures().Resolve(ref).id, 0u);
    EXPECT_EQ(renderer_->textures().Resolve(ref).id, 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Picture not shown: model image 0: "), 1);
    EXPECT_EQ(renderer_->textures().Resolve(TextureRef::Encoded(nullptr, "none")).id, 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Picture not shown: none: no bytes"), 1);
}

}  // namespace
}  // namespace wl
