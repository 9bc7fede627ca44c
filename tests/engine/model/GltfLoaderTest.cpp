#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>

#include "platform/engine/core/Transform.h"
#include "platform/engine/model/GltfLoader.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/MeshRenderer.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"
#include "tests/support/GltfFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldTestSupport.h"

namespace wl {
namespace {

using test::Near;

std::vector<std::string> ChildNames(const GameObject* go) {
    std::vector<std::string> out;
    for (const auto& c : go->children()) out.push_back(c->name);
    return out;
}

std::shared_ptr<const GltfModel> Rig() {
    auto model = test::ParseGltf(test::RigJson());
    EXPECT_TRUE(model) << (model ? "" : model.error());
    return model ? *model : nullptr;
}

// The point a glTF position names, in the engine's frame: x mirrored.
Vector3 Mirrored(float x, float y, float z) { return {-x, y, z}; }

TEST(GltfLoaderTest, TheDefaultSceneBecomesATreeOfNamedPlacedObjects) {
    auto model = Rig();
    ASSERT_TRUE(model);
    auto root = model->Instantiate();
    EXPECT_EQ(root->name, "rig");
    EXPECT_EQ(root->scene(), nullptr) << "not in a scene until someone adds it";
    // Two nodes named Prop side by side: the second is told apart; scene 1's node is not built.
    EXPECT_EQ(ChildNames(root.get()), (std::vector<std::string>{"Rig", "Prop", "Prop (1)"}));
    EXPECT_EQ(ChildNames(root->Find("Rig")), (std::vector<std::string>{"Lower", "Skin"}));
    EXPECT_EQ(root->FindDeep("Orphan"), nullptr);
    ASSERT_NE(root->Find("Rig/Lower/Upper"), nullptr);
    EXPECT_TRUE(Near(root->Find("Rig/Lower/Upper")->transform()->localPosition, {0, 1, 0}));
    // Where each pose sends a glTF point, worked out in glTF's frame and mirrored: Prop turns
    // (1, 0, 0) 90 degrees about y to (0, 0, -1), doubles it and moves it by (1, 2, 3); Hinge's
    // matrix sends it to (0, 0, 2) + (3, 4, 5).
    const Transform* prop = root->Find("Prop")->transform();
    EXPECT_TRUE(Near(prop->TransformPoint(Mirrored(1, 0, 0)), Mirrored(1, 2, 1)));
    EXPECT_TRUE(Near(prop->lossyScale(), {2, 2, 2}));
    const Transform* hinge = root->Find("Prop (1)/Hinge")->transform();
    EXPECT_TRUE(Near(hinge->TransformPoint(Mirrored(1, 0, 0)), Mirrored(3, 4, 7)));
    EXPECT_TRUE(Near(hinge->TransformPoint(Mirrored(0, 0, 1)), Mirrored(1, 4, 5)));
    // Box's second primitive draws from an object of its own under the node.
    const GameObject* box = root->Find("Prop");
    ASSERT_NE(box->GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(box->GetComponent<MeshFilter>()->mesh->name, "Box");
    EXPECT_EQ(ChildNames(box), (std::vector<std::string>{"Box 1"}));
    ASSERT_NE(box->Find("Box 1")->GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(box->Find("Box 1")->GetComponent<MeshFilter>()->mesh,
              model->meshes[1].primitives[1].mesh);
    // Two trees from one model share meshes but nothing else.
    auto again = model->Instantiate();
    EXPECT_NE(again->Find("Prop"), root->Find("Prop"));
    EXPECT_EQ(again->Find("Prop")->GetComponent<MeshFilter>()->mesh,
              box->GetComponent<MeshFilter>()->mesh);
}

TEST(GltfLoaderTest, MeshesComeInTheEngineFrameFacingTheWayTheirNormalsSay) {
    auto model = Rig();
    ASSERT_TRUE(model);
    const GltfModel::MeshEntry* bar = model->FindMesh("Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(model->FindMesh("Nonexistent"), nullptr);
    ASSERT_EQ(bar->primitives.size(), 1u);
    const Mesh& m = *bar->primitives[0].mesh;
    ASSERT_EQ(m.positions.size(), 6u);
    EXPECT_EQ(m.positions[0], glm::vec3(0.25f, 0, 0)) << "glTF's (-0.25, 0, 0) mirrored";
    EXPECT_EQ(m.positions[5], glm::vec3(-0.25f, 2, 0));
    EXPECT_EQ(m.uvs[4], glm::vec2(0, 0)) << "picture space stays: the top row's left";
    EXPECT_EQ(m.uvs[0], glm::vec2(0, 1));
    ASSERT_EQ(m.indices.size(), 12u);
    // Front faces as the engine winds them (see MeshTest): the edges' cross product points
    // along the normal, here -z, towards a camera in front.
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        EXPECT_NEAR(glm::dot(glm::normalize(glm::cross(b - a, c - a)), m.normals[m.indices[t]]), 1,
                    1e-5)
            << "triangle " << t / 3;
        EXPECT_EQ(m.normals[m.indices[t]], glm::vec3(0, 0, -1));
    }
    ASSERT_TRUE(m.skinned());
    EXPECT_EQ(m.joints[2], glm::u16vec4(0, 1, 0, 0));
    EXPECT_EQ(m.weights[2], glm::vec4(0.5f, 0.5f, 0, 0));
    EXPECT_EQ(m.weights[4], glm::vec4(1, 0, 0, 0));
    EXPECT_EQ(m.joints[4], glm::u16vec4(1, 0, 0, 0));
    // A collider takes a mesh's triangles: the one primitive itself, or all of them as one.
    EXPECT_EQ(model->TrianglesOf("Bar"), bar->primitives[0].mesh);
    EXPECT_EQ(model->TrianglesOf("Nonexistent"), nullptr);
    auto box = model->TrianglesOf("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->positions.size(), 7u);
    EXPECT_EQ(box->indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 6, 5}));
    EXPECT_EQ(box->positions[4], glm::vec3(0)) << "the triangle's first corner";
    // A primitive without indices draws its vertices in order, turned round like the rest.
    const Mesh& triangle = *model->FindMesh("Box")->primitives[1].mesh;
    EXPECT_EQ(triangle.indices, (std::vector<uint32_t>{0, 2, 1}));
    EXPECT_FALSE(triangle.skinned());
    EXPECT_TRUE(triangle.normals.empty());
}

TEST(GltfLoaderTest, MaterialsTakeColourTexturePicturesAndBlending) {
    auto model = Rig();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->materials.size(), 3u);
    const Material& skin = *model->materials[0];
    EXPECT_EQ(skin.shader, "Legacy Shaders/Diffuse");
    EXPECT_EQ(skin.color(), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(skin.mainTexture().empty());
    EXPECT_FALSE(skin.transparent());

    const Material& painted = *model->materials[1];
    const TextureRef picture = painted.mainTexture();
    ASSERT_EQ(picture.kind, TextureRef::Kind::Encoded);
    ASSERT_EQ(model->images.size(), 1u);
    EXPECT_EQ(picture.bytes, model->images[0]) << "the model's bytes, not a copy";
    ASSERT_GT(picture.bytes->size(), 8u);
    EXPECT_EQ((*picture.bytes)[1], 'P') << "still PNG, never decoded here";
    EXPECT_NE(picture.name.find("checker"), std::string::npos) << picture.name;
    EXPECT_EQ(painted.color(), (Color{1, 1, 1, 1}));

    const Material& glass = *model->materials[2];
    EXPECT_EQ(glass.shader, "Unlit/Transparent") << "unlit and blended";
    EXPECT_TRUE(glass.transparent());
    EXPECT_EQ(glass.blend, Material::Blend::Alpha);
    EXPECT_FALSE(glass.depthWrite);
    EXPECT_EQ(glass.cull, Material::Cull::Off) << "double-sided";
    EXPECT_EQ(glass.color(), (Color{0, 0, 1, 0.5f}));

    auto root = model->Instantiate();
    EXPECT_EQ(root->Find("Prop")->GetComponent<MeshRenderer>()->sharedMaterial,
              model->materials[1]);
    EXPECT_EQ(root->Find("Prop/Box 1")->GetComponent<MeshRenderer>()->sharedMaterial,
              model->materials[2]);
    auto* bar = root->Find("Rig/Skin")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sharedMaterial, model->materials[0]);
    EXPECT_EQ(bar->GetComponent<MeshFilter>(), nullptr) << "a skinned renderer holds its mesh";
}

TEST(GltfLoaderTest, BinaryGltfLoadsTheSameModel) {
    const auto doc = test::RigJson();
    auto text = test::ParseGltf(doc);
    auto binary = GltfLoader::Parse(test::Glb(doc), "rig", test::NoFiles());
    ASSERT_TRUE(text) << text.error();
    ASSERT_TRUE(binary) << binary.error();
    ASSERT_EQ((*binary)->meshes.size(), (*text)->meshes.size());
    for (size_t i = 0; i < (*text)->meshes.size(); ++i)
        for (size_t k = 0; k < (*text)->meshes[i].primitives.size(); ++k) {
            const Mesh& a = *(*text)->meshes[i].primitives[k].mesh;
            const Mesh& b = *(*binary)->meshes[i].primitives[k].mesh;
            EXPECT_EQ(a.positions, b.positions);
            EXPECT_EQ(a.indices, b.indices);
            EXPECT_EQ(a.weights, b.weights);
        }
    EXPECT_EQ(*(*binary)->images[0], *(*text)->images[0]);
    EXPECT_EQ((*binary)->PathOf(2), "Rig/Lower/Upper");
}

// Buffers and pictures in files beside the .gltf, through the plain-file resolver, which
// keeps to the model's folder even where a link points out of it.
TEST(GltfLoaderTest, OutsideFilesAreReadFromBesideTheFileAndNowhereElse) {
    test::TempDir dir, elsewhere;
    auto doc = test::RigJson();
    const auto buffer = test::BufferBytes(doc);
    const std::string image = doc["images"][0]["uri"];
    const auto picture = test::Unbase64(std::string_view(image).substr(image.find(',') + 1));
    std::filesystem::create_directories(dir / "data");
    std::filesystem::create_directories(dir / "pictures");
    test::TempDir::Put(dir / "data/rig.bin", std::string(buffer.begin(), buffer.end()));
    test::TempDir::Put(dir / "pictures/checker.png", std::string(picture.begin(), picture.end()));
    doc["buffers"][0]["uri"] = "data/rig.bin";
    doc["images"][0]["uri"] = "./pictures/checker.png";
    test::TempDir::Put(dir / "rig.gltf", doc.dump());
    auto model = GltfLoader::LoadFile(dir / "rig.gltf");
    ASSERT_TRUE(model) << model.error();
    EXPECT_EQ((*model)->name, "rig");
    EXPECT_EQ(*(*model)->images[0], picture);
    EXPECT_EQ((*model)->FindMesh("Bar")->primitives[0].mesh->positions.size(), 6u);

    // The same names through a link that leads out of the folder.
    test::TempDir::Put(elsewhere / "rig.bin", std::string(buffer.begin(), buffer.end()));
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directory_symlink(elsewhere.Path(), dir / "data");
    auto escaped = GltfLoader::LoadFile(dir / "rig.gltf");
    ASSERT_FALSE(escaped);
    EXPECT_NE(escaped.error().find("is not inside"), std::string::npos) << escaped.error();
    EXPECT_FALSE(GltfLoader::LoadFile(dir / "missing.gltf"));
}

}  // namespace
}  // namespace wl
