#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/core/GlmMath.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/model/GltfAnimationReader.h"
#include "platform/engine/model/GltfLoader.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"
#include "platform/engine/world/WorldDrawListBuilder.h"
#include "tests/support/GltfFixture.h"
#include "tests/support/WorldTestSupport.h"

namespace wl {
namespace {

using test::Near;

// The rig built into the test's scene, seen by a camera at the origin looking along +z.
class GltfSkinTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto model = test::ParseGltf(test::RigJson());
        ASSERT_TRUE(model) << model.error();
        model_ = *model;
        root = scene->AddRoot(model_->Instantiate());
        root->transform()->localPosition = {0, -1, 5};
        AddObject("Main Camera")->AddComponent<Camera>();
        renderer = root->Find("Rig/Skin")->GetComponent<SkinnedMeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        lower = root->Find("Rig/Lower")->transform();
        upper = root->Find("Rig/Lower/Upper")->transform();
    }
    // Where the renderer puts each vertex: weights over model × joint matrices.
    std::vector<Vector3> Skinned() const {
        std::vector<glm::mat4> joints;
        EXPECT_TRUE(renderer->JointMatrices(joints));
        const glm::mat4 model = renderer->transform()->localToWorldMatrix();
        const Mesh& mesh = *renderer->sharedMesh;
        std::vector<Vector3> out;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            glm::vec4 p(0);
            for (int k = 0; k < 4; ++k)
                p += mesh.weights[i][k] *
                     (model * joints[mesh.joints[i][k]] * glm::vec4(mesh.positions[i], 1));
            out.push_back(GlmMath::FromGlm(glm::vec3(p)));
        }
        return out;
    }
    // Where the bones themselves say a vertex goes: bound to Lower at the origin and to
    // Upper one unit up, mixed by weight.
    Vector3 Expected(size_t i) const {
        const Mesh& mesh = *renderer->sharedMesh;
        const Vector3 v = GlmMath::FromGlm(mesh.positions[i]);
        const Vector3 byLower = lower->TransformPoint(v);
        const Vector3 byUpper = upper->TransformPoint(v - Vector3{0, 1, 0});
        const float toUpper = mesh.joints[i][0] == 1 ? mesh.weights[i][0] : mesh.weights[i][1];
        return byLower * (1 - toUpper) + byUpper * toUpper;
    }
    std::shared_ptr<const GltfModel> model_;
    GameObject* root = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
    Transform* lower = nullptr;
    Transform* upper = nullptr;
};

TEST_F(GltfSkinTest, BonesBindPosesAndRootComeFromTheSkin) {
    ASSERT_EQ(renderer->bones.size(), 2u);
    EXPECT_EQ(renderer->bones[0].Get(), lower);
    EXPECT_EQ(renderer->bones[1].Get(), upper);
    EXPECT_EQ(renderer->rootBone.Get(), lower) << "the skin's skeleton";
    ASSERT_EQ(renderer->bindposes.size(), 2u);
    EXPECT_EQ(renderer->bindposes[1], glm::translate(glm::mat4(1), glm::vec3(0, -1, 0)));
}

// The skinned node itself sits at (5, 5, 5); a skin ignores it, so at rest the mesh lies where
// it was modelled below the rig.
TEST_F(GltfSkinTest, JointMatricesMoveEachVertexWithItsBones) {
    auto rest = Skinned();
    for (size_t i = 0; i < rest.size(); ++i) {
        EXPECT_TRUE(Near(rest[i], Expected(i))) << "vertex " << i;
        EXPECT_TRUE(Near(rest[i], root->transform()->TransformPoint(
                                      GlmMath::FromGlm(renderer->sharedMesh->positions[i]))))
            << "vertex " << i;
    }
    upper->localRotation = Transform::Euler(0, 0, 90);
    lower->localPosition = {0.5f, 0, 0};
    auto bent = Skinned();
    for (size_t i = 0; i < bent.size(); ++i) EXPECT_TRUE(Near(bent[i], Expected(i))) << i;
    // The top row turned about the middle: from straight above it to level with it.
    EXPECT_NEAR(bent[4].y, bent[2].y, 0.3f);
    EXPECT_GT(std::fabs(bent[4].x - bent[2].x), 0.7f);
}

TEST_F(GltfSkinTest, TheDrawListCarriesJointsAndBoundsThatHoldTheBentMesh) {
    upper->localRotation = Transform::Euler(0, 0, 90);
    WorldDrawList list;
    WorldDrawListBuilder::Build(scene, 800, 600, list);
    ASSERT_EQ(list.views.size(), 1u);
    const WorldDrawList::Item* skinned = nullptr;
    for (const auto& item : list.views[0].items)
        if (item.object == renderer->gameObject()) skinned = &item;
    ASSERT_NE(skinned, nullptr);
    std::vector<glm::mat4> joints;
    ASSERT_TRUE(renderer->JointMatrices(joints));
    EXPECT_EQ(skinned->joints, joints);
    EXPECT_EQ(skinned->mesh, renderer->sharedMesh);
    glm::vec3 lo, hi;
    SkinnedMeshRenderer::Bounds(*skinned->mesh, skinned->joints, lo, hi);
    const glm::mat4 toLocal = glm::inverse(skinned->model);
    for (Vector3 p : Skinned()) {
        const glm::vec3 local = glm::vec3(toLocal * glm::vec4(GlmMath::ToGlm(p), 1));
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(local, lo - 1e-4f)) &&
                    glm::all(glm::lessThanEqual(local, hi + 1e-4f)));
    }
    // A skin that cannot be drawn skinned is not drawn at all.
    renderer->bindposes.pop_back();
    WorldDrawListBuilder::Build(scene, 800, 600, list);
    for (const auto& item : list.views[0].items) EXPECT_NE(item.object, renderer->gameObject());
    renderer->bindposes.push_back(glm::mat4(1));
    for (int i = 0; i < SkinnedMeshRenderer::kMaxBones; ++i) {
        renderer->bones.push_back(upper);
        renderer->bindposes.push_back(glm::mat4(1));
    }
    EXPECT_FALSE(renderer->JointMatrices(joints));
    EXPECT_TRUE(joints.empty());
}

// Channels become curves on the paths of the built tree, in the engine's frame.
TEST(GltfAnimationTest, ChannelsBecomeCurvesWithTheirKeysAndInterpolation) {
    auto model = test::ParseGltf(test::RigJson());
    ASSERT_TRUE(model) << model.error();
    auto bend = (*model)->FindAnimation("Bend");
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ((*model)->FindAnimation("Nothing"), nullptr);
    EXPECT_FLOAT_EQ(bend->length, 1);
    ASSERT_EQ(bend->curves.size(), 2u);
    const AnimationCurve& turn = bend->curves[0];
    EXPECT_EQ(turn.path, "Rig/Lower/Upper");
    EXPECT_EQ(turn.property, AnimationCurve::Property::Rotation);
    EXPECT_EQ(turn.interpolation, AnimationCurve::Interpolation::Linear);
    EXPECT_EQ(turn.times, (std::vector<float>{0, 1}));
    // 90 degrees about z in glTF's frame is 90 degrees the other way in the mirrored one: the
    // same turn as the engine's own Euler angles give.
    const glm::vec4 q = turn.values[1];
    EXPECT_TRUE(test::SameRotation({q.x, q.y, q.z, q.w}, Transform::Euler(0, 0, -90)));
    const AnimationCurve& move = bend->curves[1];
    EXPECT_EQ(move.path, "Rig/Lower");
    EXPECT_EQ(move.property, AnimationCurve::Property::Position);
    EXPECT_EQ(move.values[1], glm::vec4(-1, 0, 0, 0));

    auto blink = (*model)->FindAnimation("Blink");
    ASSERT_NE(blink, nullptr);
    ASSERT_EQ(blink->curves.size(), 1u);
    EXPECT_EQ(blink->curves[0].path, "Prop");
    EXPECT_EQ(blink->curves[0].property, AnimationCurve::Property::Scale);
    EXPECT_EQ(blink->curves[0].interpolation, AnimationCurve::Interpolation::Step);
    EXPECT_EQ(blink->curves[0].times, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(blink->curves[0].values[1], glm::vec4(0));
    // Every curve finds its object in a tree made from the model.
    auto root = (*model)->Instantiate();
    for (const auto& clip : (*model)->animations)
        for (const auto& curve : clip->curves)
            EXPECT_NE(root->Find(curve.path), nullptr) << curve.path;
}

// A cubic spline is sampled: with flat tangents from 0 to 1 its value at a quarter of the way
// is 3u² - 2u³ = 0.15625 (mirrored in x).
TEST(GltfAnimationTest, CubicSplinesAreSampledIntoLinearKeys) {
    auto doc = test::RigJson();
    const int values = test::AddAccessor(doc,
                                         test::Raw<float>({0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                                           0, 0, 0, 1, 0, 0, 0, 0, 0}),
                                         5126, "VEC3", 6);
    doc["animations"][0]["samplers"][1]["output"] = values;
    doc["animations"][0]["samplers"][1]["interpolation"] = "CUBICSPLINE";
    auto model = test::ParseGltf(doc);
    ASSERT_TRUE(model) << model.error();
    const AnimationCurve& move = (*model)->FindAnimation("Bend")->curves[1];
    EXPECT_EQ(move.interpolation, AnimationCurve::Interpolation::Linear);
    ASSERT_EQ(move.times.size(), size_t(GltfAnimationReader::kSplineSteps) + 1);
    EXPECT_FLOAT_EQ(move.times[1], 0.25f);
    EXPECT_NEAR(move.values[1].x, -0.15625f, 1e-6);
    EXPECT_NEAR(move.values[2].x, -0.5f, 1e-6);
    EXPECT_EQ(move.values.back(), glm::vec4(-1, 0, 0, 0));
}

}  // namespace
}  // namespace wl
