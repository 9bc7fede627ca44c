/*
 * Checks that a glTF model, its buffer and its picture can all be taken from a bundle.
 * `AddFinModel` puts a tiny model into the story fixture, and each test then edits the fixture's
 * JSON tree and assets before `Files()` turns it into what the reader serves. The tests cover a
 * working model with collider, sprite and animation, loads that must fail with a given reason, and
 * clip assets that add events to a model's animation. References of the form "file#name" pick one
 * mesh or animation inside a model file.
 */
#include <algorithm>
#include <cstring>

#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/world/MeshCollider.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/MeshRenderer.h"
#include "tests/support/BundleTestSupport.h"

namespace wl::test {
namespace {

// A 2 x 2 PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
    "\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x12\x49\x44\x41\x54\x78\xda\x63\xf8\xcf"
    "\xc0\xf0\x1f\x0c\x81\x34\x18\x00\x00\x49\xc8\x09\xf7\x03\xd9\x64\xf1\x00\x00\x00\x00\x49\x45"
    "\x4e\x44\xae\x42\x60\x82",
    75);

// Copies the values' memory as it stands, so the bytes have the host's order; glTF buffers are
// little-endian. Callers name T because it fixes the width: four uint16_t values take 8 bytes, as
// do two floats.
template <class T>
void Append(std::string& bin, std::initializer_list<T> values) {
    for (T v : values) bin.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// models/fin.gltf: node "Fin" with the one-triangle mesh "Tri" drawn with a material whose
// picture is models/tex.png, a translation animation "Wave" of Fin, and its data in
// models/fin.bin: what a model file brings into a bundle beside it.
void AddFinModel(BundleFixture& f) {
    // The order of these calls fixes the byte offsets in the JSON below: 0, 36, 60, 68 and 76,
    // with 100 bytes in all. Adding or resizing a block moves each one after it, and its buffer
    // view must follow.
    std::string bin;
    Append<float>(bin, {0, 0, 0, 1, 0, 0, 0, 1, 0});  // positions, 36 bytes
    Append<float>(bin, {0, 0, 1, 0, 0, 1});           // uvs, 24
    // Three indices end at byte 66, which is not a multiple of four. The fourth value moves the
    // next floats to byte 68, while the view's length of 6 and the count of 3 leave it out.
    Append<uint16_t>(bin, {0, 1, 2, 0});              // indices (+ padding), 8
    Append<float>(bin, {0, 1});                       // times, 8
    // The two keys raise y from 0 to 2 over one second. glTF interpolates linearly by default, so
    // y passes 0.5 after a quarter of a second.
    Append<float>(bin, {0, 0, 0, 0, 2, 0});           // translations, 24
    // Accessor n reads buffer view n here, so the same numbers serve for both: 0 positions, 1 uvs,
    // 2 indices, 3 times, 4 translations.
    auto gltf = nlohmann::json::parse(R"({
      "asset": {"version": "2.0"},
      "scene": 0, "scenes": [{"nodes": [0]}],
      "nodes": [{"name": "Fin", "mesh": 0}],
      "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1},
                                                 "indices": 2, "material": 0}]}],
      "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
      "textures": [{"source": 0}],
      "images": [{"uri": "tex.png"}],
      "buffers": [{"uri": "fin.bin", "byteLength": 100}],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                      {"buffer": 0, "byteOffset": 36, "byteLength": 24},
                      {"buffer": 0, "byteOffset": 60, "byteLength": 6},
                      {"buffer": 0, "byteOffset": 68, "byteLength": 8},
                      {"buffer": 0, "byteOffset": 76, "byteLength": 24}],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
         "min": [0, 0, 0], "max": [1, 1, 0]},
        {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC2"},
        {"bufferView": 2, "componentType": 5123, "count": 3, "type": "SCALAR"},
        {"bufferView": 3, "componentType": 5126, "count": 2, "type": "SCALAR",
         "min": [0], "max": [1]},
        {"bufferView": 4, "componentType": 5126, "count": 2, "type": "VEC3"}],
      "animations": [{"name": "Wave", "samplers": [{"input": 3, "output": 4}],
                      "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]
    })");
    // The keys carry the "models/" folder while the model's own URIs are just "fin.bin" and
    // "tex.png". They must therefore be resolved relative to the model file.
    f.media["models/fin.gltf"] = gltf.dump();
    f.media["models/fin.bin"] = bin;
    f.media["models/tex.png"] = kPng;
}

// Adds nothing to the shared fixture but gives these tests a suite name of their own.
class BundleModelTest : public BundleTest<MemoryArchiveReader> {};

// A model file placed in the tree brings its nodes, meshes and pictures from the bundle; an
// entry naming its node adds a collider on the model's own mesh; a controller plays its clip.
TEST_F(BundleModelTest, GltfModelsInTheTreeTakeTheirFilesFromTheBundle) {
    BundleFixture f = BundleFixture::Story();
    AddFinModel(f);
    // The tree names "FinAnim" before that asset is added further down. The order of these edits
    // does not matter, because references are resolved when the finished files are loaded.
    f.Model()["children"].push_back(nlohmann::json::parse(R"({
        "gltf": "models/fin.gltf", "name": "FinModel",
        "components": [{"type": "Animator", "fields": {"controller": "FinAnim"}}],
        "children": [{"name": "Fin", "components": [
          {"type": "MeshCollider", "fields": {"sharedMesh": "models/fin.gltf#Tri"}}]}]})"));
    // The sprite names the same picture entry that the model's material uses, so one entry must
    // serve both.
    f.Model()["children"].push_back(nlohmann::json::parse(R"({"name": "Badge", "rect": {},
        "components": [{"type": "Image", "fields": {"sprite": "models/tex.png"}}]})"));
    f.document["assets"]["FinAnim"] = nlohmann::json::parse(
        R"({"controller": {"states": [{"name": "Wave", "clip": "models/fin.gltf#Wave"}]}})");
    reader->files["/data/shark"] = f.Files();
    auto request = Load("/data/shark");
    ASSERT_NE(request->assetBundle, nullptr) << request->error;
    GameObject* shark = AssetBundle::Instantiate(request->assetBundle->LoadAsset("shark"));
    ASSERT_NE(shark, nullptr);

    GameObject* fin = shark->Find("FinModel/Fin");
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(shark->Find("FinModel")->children().size(), 1u) << "Fin added to, not doubled";
    auto* filter = fin->GetComponent<MeshFilter>();
    auto* collider = fin->GetComponent<MeshCollider>();
    ASSERT_TRUE(filter && collider);
    // Identity is compared: "models/fin.gltf#Tri" must give the very mesh that the node draws, not
    // a second copy with equal triangles.
    EXPECT_EQ(collider->sharedMesh(), filter->mesh) << "the model's own triangles";
    EXPECT_EQ(filter->mesh->indices.size(), 3u);
    TextureRef tex = fin->GetComponent<MeshRenderer>()->sharedMaterial->mainTexture();
    // The texture keeps the picture in its encoded form, which is why its bytes can be compared
    // one for one with the PNG put into the bundle.
    ASSERT_EQ(tex.kind, TextureRef::Kind::Encoded);
    EXPECT_EQ(std::string(tex.bytes->begin(), tex.bytes->end()), kPng);

    auto* badge = shark->Find("Badge")->GetComponent<Image>();
    ASSERT_TRUE(badge && badge->sprite);
    EXPECT_EQ(badge->sprite->width, 2);
    // An empty file name together with bytes that are present shows that the sprite lives in
    // memory. Its width of 2 comes from the picture.
    EXPECT_TRUE(badge->sprite->file.empty());
    ASSERT_NE(badge->sprite->bytes, nullptr);

    // Enough frames to take the linear rise well past 0.5.
    Frames(31);
    EXPECT_GT(fin->transform()->localPosition.y, 0.5f) << "the model's animation plays";
    EXPECT_FALSE(Logged("E "));
}

TEST_F(BundleModelTest, BrokenModelReferencesFailTheLoad) {
    // Each case breaks one thing in a fixture that is otherwise valid, so the failure can be put
    // down to that change.
    struct Case {
        const char* what;
        std::function<void(BundleFixture&)> change;
        // Matched as a part of the error. Reasons that end after the entry's name leave the
        // wording of the detail free.
        const char* reason;
    };
    // A missing buffer and a bad picture are both reported against the model that needs them, not
    // against the buffer or the picture.
    const std::vector<Case> cases = {
        {"model file missing its buffer", [](BundleFixture& f) { f.media.erase("models/fin.bin"); },
         "entry 'models/fin.gltf': "},
        {"tree naming a model the bundle lacks",
         [](BundleFixture& f) { f.Model()["children"][1]["gltf"] = "models/whale.gltf"; },
         "no glTF model 'models/whale.gltf' in the bundle"},
        {"collider naming a mesh the model lacks",
         [](BundleFixture& f) {
             // Child 1 is the model entry pushed in the loop below, after the story's own child 0.
             // Inside it, child 0 is "Fin" and component 0 its collider.
             f.Model()["children"][1]["children"][0]["components"][0]["fields"]["sharedMesh"] =
                 "models/fin.gltf#Fang";
         },
         "glTF model 'models/fin.gltf' has no mesh 'Fang'"},
        {"picture that is no picture",
         [](BundleFixture& f) { f.media["models/tex.png"] = "not a png"; },
         "entry 'models/fin.gltf': "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BundleFixture f = BundleFixture::Story();
        AddFinModel(f);
        f.Model()["children"].push_back(nlohmann::json::parse(R"({
            "gltf": "models/fin.gltf", "children": [{"name": "Fin", "components": [
              {"type": "MeshCollider", "fields": {"sharedMesh": "models/fin.gltf#Tri"}}]}]})"));
        // The change must come after the model entry is pushed, since two cases index into it, and
        // before `Files()`, which supplies what is loaded.
        c.change(f);
        reader->files["/data/shark"] = f.Files();
        auto request = Load("/data/shark");
        EXPECT_EQ(request->assetBundle, nullptr);
        // The whole error is printed on a mismatch, since the search alone would not show what was
        // reported.
        EXPECT_NE(request->error.find(c.reason), std::string::npos) << request->error;
    }
}

// A model file's animation has no events: a clip asset takes it as its base and adds them.
TEST_F(BundleModelTest, ClipAssetsAddEventsToAModelsAnimation) {
    struct Case {
        const char* what;
        const char* clip;
        const char* error;  // empty: loads
    };
    // Each clip is valid JSON, so a refusal must come from the bundle loader and not from the
    // parse in this test. The last case expects the asset's name, "FinWave", in front of the
    // detail.
    const std::vector<Case> cases = {
        {"events added", R"({"base": "models/fin.gltf#Wave", "loop": true,
           "events": [{"time": 0.2, "function": "Say", "text": "wave"}]})", ""},
        {"animation the model lacks", R"({"base": "models/fin.gltf#Dive", "events": []})",
         "no glTF animation 'models/fin.gltf#Dive'"},
        {"base that is no model's", R"({"base": "Wave"})", "\"base\" must name"},
        {"bad event", R"({"base": "models/fin.gltf#Wave", "events": [{"time": 0.2}]})",
         "asset 'FinWave': "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BundleFixture f = BundleFixture::Story();
        AddFinModel(f);
        // The probe sits on the same object as the animator, because that is where clip events are
        // called. Its tag "fin" gives the journal entry "fin:Say wave".
        f.Model()["children"].push_back(nlohmann::json::parse(R"({
            "gltf": "models/fin.gltf", "name": "FinModel",
            "components": [{"type": "Animator", "fields": {"controller": "FinAnim"}},
                           {"type": "Probe", "fields": {"tag": "fin"}}]})"));
        f.document["assets"]["FinWave"] = {{"clip", nlohmann::json::parse(c.clip)}};
        // The controller's state names the clip asset instead of the model's animation. Naming the
        // animation directly would play the curves without the event.
        f.document["assets"]["FinAnim"] = nlohmann::json::parse(
            R"({"controller": {"states": [{"name": "Wave", "clip": "FinWave"}]}})");
        reader->files["/data/shark"] = f.Files();
        // The journal is shared by all the cases, so entries from an earlier one must not reach
        // this one's count.
        Probe::Journal().clear();
        auto request = Load("/data/shark");
        // An empty string starts with its terminating zero, which is false, so just the cases with
        // an error text take this branch.
        if (*c.error) {
            EXPECT_EQ(request->assetBundle, nullptr);
            EXPECT_NE(request->error.find(c.error), std::string::npos) << request->error;
            continue;
        }
        ASSERT_NE(request->assetBundle, nullptr) << request->error;
        GameObject* shark = AssetBundle::Instantiate(request->assetBundle->LoadAsset("shark"));
        ASSERT_NE(shark, nullptr);
        Frames(31);
        EXPECT_GT(shark->Find("FinModel/Fin")->transform()->localPosition.y, 0.5f)
            << "the model's own curves still play";
        // The clip loops after one second, so a second call would need 1.2 s of play. One entry
        // shows that the event at 0.2 s fired and did not repeat.
        EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "fin:Say wave"), 1);
        EXPECT_FALSE(Logged("E "));
    }
}

}  // namespace
}  // namespace wl::test
