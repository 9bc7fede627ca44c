#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/core/SceneLoader.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"
#include "tests/support/WorldTestSupport.h"

namespace wl {
namespace {

class SkinnedMeshRendererTest : public test::WorldTest {};

// A scene file (or a bundle's model) sets the skin by name: bones and the root by path in the
// tree, bind poses as 16 numbers column by column.
TEST_F(SkinnedMeshRendererTest, ScenesSetBonesBindPosesAndRootByName) {
    EXPECT_TRUE(Registry::Instance().IsA("SkinnedMeshRenderer", "MeshRenderer"));
    auto built = SceneLoader::Build(nlohmann::json::parse(R"([
        {"name": "Arm", "children": [{"name": "Lower", "children": [{"name": "Upper"}]}]},
        {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "fields": {
          "sharedMesh": "Quad",
          "bones": ["Arm/Lower", "Arm/Lower/Upper"],
          "bindposes": [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1],
                        [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1]],
          "rootBone": "Arm/Lower"}}]},
        {"name": "Bad", "components": [{"type": "SkinnedMeshRenderer", "fields": {
          "bindposes": [[1, 2, 3]], "bones": ["Nowhere"]}}]}])"),
                                    "skin.json");
    ASSERT_EQ(built.roots.size(), 3u);
    auto* r = built.roots[1]->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(r, nullptr);
    GameObject* lower = built.roots[0]->Find("Lower");
    ASSERT_EQ(r->bones.size(), 2u);
    EXPECT_EQ(r->bones[0].Get(), lower->transform());
    EXPECT_EQ(r->bones[1].Get(), lower->Find("Upper")->transform());
    EXPECT_EQ(r->rootBone.Get(), lower->transform());
    ASSERT_EQ(r->bindposes.size(), 2u);
    EXPECT_EQ(r->bindposes[1], glm::translate(glm::mat4(1), glm::vec3(0, -1, 0)));
    EXPECT_EQ(r->sharedMesh->name, "Quad");
    // Errors name the field: a matrix of three numbers, a bone that is not there.
    std::string errors;
    for (const auto& e : built.errors) errors += e + "\n";
    EXPECT_NE(errors.find("bindposes[0]"), std::string::npos) << errors;
    EXPECT_NE(errors.find("bones[0]"), std::string::npos) << errors;
}

// Built-in meshes carry no skin: such a renderer draws nothing rather than an unbent mesh.
TEST_F(SkinnedMeshRendererTest, OnlyAMeshWithSkinAndMatchingBonesIsDrawnSkinned) {
    GameObject* bone = AddObject("Bone", {0, 2, 0});
    GameObject* body = AddObject("Body", {1, 0, 0});
    auto* r = body->AddComponent<SkinnedMeshRenderer>();
    r->sharedMesh = Mesh::Quad();
    r->bones = {bone->transform()};
    r->bindposes = {glm::mat4(1)};
    std::vector<glm::mat4> joints;
    EXPECT_FALSE(r->JointMatrices(joints)) << "no joints or weights";
    auto skinned = std::make_shared<Mesh>(*Mesh::Quad());
    skinned->joints.assign(4, glm::u16vec4(0));
    skinned->weights.assign(4, glm::vec4(1, 0, 0, 0));
    r->sharedMesh = skinned;
    ASSERT_TRUE(r->JointMatrices(joints));
    // The bone's place seen from the body: one left, two up.
    EXPECT_EQ(joints[0], glm::translate(glm::mat4(1), glm::vec3(-1, 2, 0)));
    glm::vec3 lo, hi;
    SkinnedMeshRenderer::Bounds(*skinned, joints, lo, hi);
    EXPECT_EQ(lo, glm::vec3(-1.5f, 1.5f, 0));
    EXPECT_EQ(hi, glm::vec3(-0.5f, 2.5f, 0));
    // A bone that is gone leaves its vertices as bound.
    scene->Destroy(bone);
    Frames(1);
    ASSERT_TRUE(r->JointMatrices(joints));
    EXPECT_EQ(joints[0], glm::mat4(1));
}

}  // namespace
}  // namespace wl
