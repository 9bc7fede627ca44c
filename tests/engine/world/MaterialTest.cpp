/*
 * Materials are checked from three sides: as a store of named properties, as render state chosen
 * by shader name, and as files loaded from the asset folder. Setting a known shader replaces
 * queue, blend and write flags but leaves the properties alone. A file is applied on top of that,
 * so its own queue can replace the shader's. Names and paths that could lead outside their folder
 * are turned down both in code and in files.
 */
#include "platform/engine/world/Material.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/world/MaterialFile.h"
#include "platform/engine/world/ShaderTable.h"
#include "tests/support/WorldTestSupport.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

TEST(MaterialTest, PropertiesAreReadBackByNameAndKind) {
    Material m;
    m.SetFloat("_OpacityValue", 0.4f);
    m.SetColor("_Color", {1, 0, 0, 1});
    m.SetVector("_Offset", {1, 2, 3, 4});
    m.set_mainTexture(TextureRef::Named("Water1"));
    EXPECT_FLOAT_EQ(m.GetFloat("_OpacityValue"), 0.4f);
    EXPECT_EQ(m.color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.GetVector("_Offset"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(m.mainTexture(), TextureRef::Named("Water1"));
    // Missing, or of another kind: the fallback.
    EXPECT_FLOAT_EQ(m.GetFloat("_Color", 7), 7);
    EXPECT_EQ(m.GetColor("_Missing", {0, 0, 1, 1}), (Color{0, 0, 1, 1}));
    EXPECT_TRUE(m.GetTexture("_EmisMap").empty());
    // The failed lookup just above did not create the property.
    EXPECT_FALSE(m.HasProperty("_EmisMap"));
    m.set_mainTexture(TextureRef::Named("Water2"));  // the flip-book's next frame
    EXPECT_EQ(m.mainTexture().name, "Water2");
    // Opacity, colour, offset and main texture make four: setting the texture again replaced its
    // entry instead of adding one.
    EXPECT_EQ(m.properties().size(), 4u);
}

TEST(MaterialTest, ShadersBringTheirQueueBlendAndDepthState) {
    struct Case {
        const char* shader;
        int queue;
        Material::Blend blend;
        bool depthWrite, colorWrite, transparent;
    };
    using B = Material::Blend;
    // Queue, blend, depth write, colour write, transparent. Blending alone does not make a
    // material transparent: "Custom/ARShadow" blends by alpha but sits at 2450, writes depth and
    // counts as not transparent.
    const Case cases[] = {
        {"Unlit/Texture", 2000, B::Opaque, true, true, false},
        {"Legacy Shaders/Diffuse", 2000, B::Opaque, true, true, false},
        {"Unlit/Transparent", 3000, B::Alpha, false, true, true},
        {"DepthMask", 1990, B::Opaque, true, false, false},
        {"Custom/ARShadow", 2450, B::Alpha, true, true, false},
        {"Custom/EmisOp", 3000, B::Alpha, false, true, true},
        {"Legacy Shaders/Self-Illumin/Diffuse", 2000, B::Opaque, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shader);
        Material m;
        // Set before the shader, so that the check at the end of the loop shows the colour
        // outlived the change.
        m.SetColor("_Color", {0, 1, 0, 1});
        ASSERT_TRUE(m.SetShader(c.shader));
        EXPECT_EQ(m.shader, c.shader);
        EXPECT_EQ(m.renderQueue, c.queue);
        EXPECT_EQ(m.blend, c.blend);
        EXPECT_EQ(m.depthWrite, c.depthWrite);
        EXPECT_EQ(m.colorWrite, c.colorWrite);
        EXPECT_EQ(m.transparent(), c.transparent);
        EXPECT_EQ(m.color(), (Color{0, 1, 0, 1}));  // properties stay
    }
    Material own;
    own.renderQueue = 2100;
    // SetShader still succeeds for a well-formed name the table does not know, so true does not
    // mean that the render state was set. Here the queue of 2100 is kept.
    ASSERT_TRUE(own.SetShader("Custom/Sparkle"));  // not in the table: state stays
    EXPECT_EQ(own.renderQueue, 2100);
}

// The refused names cover an empty name, a parent folder, an absolute path, empty and dot
// segments, a trailing slash, a backslash, a control character, a colon and a letter outside
// ASCII. A refused name changes nothing: the material keeps its default shader.
TEST(MaterialTest, ShaderNamesThatCouldLeaveTheShaderFolderAreRefused) {
    for (const char* bad : {"", "../secret", "/etc/passwd", "a//b", "a/./b", "a/", "x\\y",
                            "a\nb", "C:stuff", "na\xC3\xAFve"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ShaderTable::IsSafeName(bad));
        Material m;
        EXPECT_FALSE(m.SetShader(bad));
        EXPECT_EQ(m.shader, "Unlit/Texture");
    }
    // Spaces, hyphens, underscores, digits and dots inside a segment are accepted, as is more than
    // one folder level.
    for (const char* good : {"DepthMask", "Custom/ARShadow", "Legacy Shaders/Self-Illumin/Diffuse",
                             "Custom/EmisOp", "v1.2_x"})
        EXPECT_TRUE(ShaderTable::IsSafeName(good)) << good;
}

class MaterialFileTest : public test::WorldTest {};

TEST_F(MaterialFileTest, FilesGiveShaderQueueAndEveryKindOfProperty) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "Tex");
    // One byte of text is enough here, because loading the material only finds the texture's path
    // and does not decode the picture.
    std::ofstream(dir / "Tex/wood.png") << "x";
    std::filesystem::create_directories(dir / "Materials");
    std::ofstream(dir / "Materials/Wood.mat.json") << R"({"shader": "Unlit/Transparent",
        "renderQueue": 3100, "properties": {"_MainTex": {"texture": "Tex/wood"},
        "_Color": {"color": [1, 0.5, 0, 1]}, "_Tiling": {"vector": [2, 2, 0, 0]},
        "_OpacityValue": 0.5}})";
    // The root has to be set before loading, since the resource names are relative to it and leave
    // out the file extensions.
    AssetPaths::SetRoot(dir.Path());
    auto m = Material::LoadResource("Materials/Wood");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->path, "Materials/Wood");
    EXPECT_EQ(m->blend, Material::Blend::Alpha);
    // The shader alone would give 3000; the file's value wins, while the alpha blend still comes
    // from the shader.
    EXPECT_EQ(m->renderQueue, 3100);
    EXPECT_EQ(m->mainTexture().kind, TextureRef::Kind::File);
    EXPECT_EQ(m->mainTexture().name, dir / "Tex/wood.png");
    EXPECT_EQ(m->color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(m->GetVector("_Tiling"), glm::vec4(2, 2, 0, 0));
    EXPECT_FLOAT_EQ(m->GetFloat("_OpacityValue"), 0.5f);
    // The same object comes back, not an equal copy, so a change made through one holder is seen
    // by the others.
    EXPECT_EQ(Material::LoadResource("Materials/Wood"), m);  // cached
    // A missing file gives a null pointer, which the caller has to test for.
    EXPECT_FALSE(Material::LoadResource("Materials/None"));
}

TEST(MaterialFileParseTest, DamagedFilesAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The second column is only a piece of the expected message. For a bad property it is the
    // property's name, so whoever wrote the file can find the entry. Broken JSON and valid JSON of
    // the wrong kind share one reason.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{", "not a JSON object"},
        {R"({"properties": {}})", "no \"shader\""},
        {R"({"shader": "../x"})", "not a safe path"},
        {R"({"shader": "Unlit/Texture", "renderQueue": "high"})", "renderQueue"},
        {R"({"shader": "Unlit/Texture", "properties": []})", "not an object"},
        {R"({"shader": "Unlit/Texture", "properties": {"_Color": {"color": [1, 0]}}})", "_Color"},
        {R"({"shader": "Unlit/Texture", "properties": {"_A": "red"}})", "_A"},
        {R"({"shader": "Unlit/Texture", "properties": {"_T": {"texture": "../../etc/x"}}})", "_T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto r = MaterialFile::Parse(c.json);
        // This has to stop the test on failure, because error() is read next and has a meaning
        // only for a failed parse.
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
    }
}

}  // namespace
}  // namespace wl
