/*
 * Loads shader folders through ShaderLibrary on a real GL context and checks what comes out:
 * programs found by name, their uniforms and default values, or an error that names the file and
 * line. The app's own shaders are compiled on OpenGL ES and again on desktop OpenGL, while small
 * broken folders written to a temporary directory provoke the errors. The fixture's tests share
 * one ES context, so a test that opens another has to make the shared one current again. The last
 * test needs no context, because it only rewrites driver log text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/desktop/render/ShaderLibrary.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before a library
// reads it. It creates the file but not its folder.
void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The least that compiles as the shared vertex stage, so errors in these tests come from the other
// files.
const char* kVertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";

class ShaderLibraryTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests use the context without
    // checking it again.
    void SetUp() override {
        std::string error;
        context_ = test::SharedGlContext(error);
        ASSERT_NE(context_, nullptr) << error;
    }
    EglSurfacelessContext* context_ = nullptr;
};

TEST_F(ShaderLibraryTest, EveryShaderOfTheAppCompilesOnOpenGlEs) {
    ShaderLibrary library;
    std::string error;
    ASSERT_TRUE(library.Load(test::SourcePath("assets/shaders"), true, error)) << error;
    for (const char* name :
         {"Unlit/Texture", "Unlit/Transparent", "Legacy Shaders/Diffuse", "DepthMask",
          "Custom/ARShadow", "Hidden/UI", "Hidden/ColorGrading", "Hidden/ShadowDepth"})
        EXPECT_NE(library.Find(name), nullptr) << name;
    EXPECT_EQ(library.Find("Mesh"), nullptr) << "a vertex stage alone is no shader";
    EXPECT_EQ(library.Find("Nonexistent"), nullptr);
    const auto* unlit = library.Find("Unlit/Texture");
    ASSERT_NE(unlit, nullptr);
    EXPECT_GE(unlit->program.Uniform("_Color"), 0);
    EXPECT_GE(unlit->program.Uniform("uModel"), 0) << "the shared vertex stage";
    // Looking up a missing name in this map gives an empty vector, so an absent default shows up
    // as a failed comparison.
    std::map<std::string, std::vector<float>> defaults;
    for (const auto& d : unlit->defaults) defaults[d.name] = d.value;
    EXPECT_EQ(defaults["_Color"], (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(defaults["_MainTex_ST"], (std::vector<float>{1, 1, 0, 0}));
    const auto* catcher = library.Find("Custom/ARShadow");
    ASSERT_NE(catcher, nullptr);
    EXPECT_GE(catcher->program.Uniform("uShadowMatrix"), 0) << "its own vertex stage";
    // Shaders on the shared vertex stage draw skinned meshes too, with room for every bone a
    // skinned renderer may have (three rows each) and no more.
    EXPECT_EQ(catcher->skinned, nullptr);
    for (const char* name : {"Unlit/Texture", "Legacy Shaders/Diffuse", "Hidden/ShadowDepth"}) {
        const auto* shader = library.Find(name);
        ASSERT_NE(shader, nullptr);
        ASSERT_NE(shader->skinned, nullptr) << name;
        // Elements count from 0. With 2 bones there would be 6 rows: element 5 must have a
        // location, and element 6 must give -1.
        const int rows = 3 * SkinnedMeshRenderer::kMaxBones;
        EXPECT_GE(shader->skinned->Uniform("uJointRows[" + std::to_string(rows - 1) + "]"), 0);
        EXPECT_EQ(shader->skinned->Uniform("uJointRows[" + std::to_string(rows) + "]"), -1);
    }
}

// Where a driver offers no ES, a window runs desktop OpenGL 3.3 with the same files.
TEST_F(ShaderLibraryTest, TheSameShadersCompileOnDesktopOpenGl) {
    std::string error;
    {
        // The library is declared after the context and so is destroyed before it, while the GL
        // objects it holds can still be released.
        EglSurfacelessContext desktop;
        ASSERT_TRUE(desktop.Open(error, EglSurfacelessContext::Api::DesktopGl33)) << error;
        EXPECT_FALSE(desktop.es());
        ShaderLibrary library;
        EXPECT_TRUE(library.Load(test::SourcePath("assets/shaders"), false, error)) << error;
        EXPECT_NE(library.Find("Legacy Shaders/Diffuse"), nullptr);
    }
    // Later tests draw on the shared context, so it becomes current again once the desktop one is
    // gone.
    ASSERT_TRUE(context_->MakeCurrent());
}

TEST_F(ShaderLibraryTest, ACompileErrorNamesTheFileAndLine) {
    test::TempDir dir;
    Write(dir / "Mesh.vert", kVertex);
    std::filesystem::create_directories(dir / "Sub");
    // The undefined name stands on the fifth line of this text, which is the 5 in the expected
    // message.
    Write(dir / "Sub/Broken.frag",
          "#version 300 es\nprecision mediump float;\nout vec4 c;\n"
          "void main() {\n  c = undefinedThing;\n}\n");
    ShaderLibrary library;
    std::string error;
    EXPECT_FALSE(library.Load(dir.Path(), true, error));
    EXPECT_NE(error.find(dir / "Sub/Broken.frag:5: "), std::string::npos) << error;
    EXPECT_NE(error.find("undefinedThing"), std::string::npos) << error;
}

TEST_F(ShaderLibraryTest, MissingPiecesAndBadDefaultsAreNamed) {
    const char* kFragment =
        "#version 300 es\nprecision mediump float;\nout vec4 c;\n"
        "void main() { c = vec4(1.0); }\n";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::string expected;
    };
    // The empty folder lacks Mesh.vert too, yet must be reported as having no shaders, so that
    // check takes precedence. The two bad defaults sit on different lines, 2 and 1, which shows
    // that the line is counted and not fixed.
    const Case cases[] = {
        {"empty folder", {}, ": no shaders"},
        {"no shared vertex stage", {{"A.frag", kFragment}}, "Mesh.vert: cannot be read"},
        {"default without numbers",
         {{"Mesh.vert", kVertex},
          {"A.frag", std::string("#version 300 es\nuniform vec4 _Color; // default x\n")}},
         "A.frag:2: a default needs 1 to 4 numbers"},
        {"five numbers",
         {{"Mesh.vert", kVertex},
          {"A.frag", std::string("uniform vec4 _C; // default 1 2 3 4 5\n")}},
         "A.frag:1: a default needs 1 to 4 numbers"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        for (const auto& [name, text] : c.files) Write(dir / name, text);
        ShaderLibrary library;
        std::string error;
        EXPECT_FALSE(library.Load(dir.Path(), true, error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << " -> " << error;
    }
    // A folder that does not exist gets a different message from one that is empty.
    ShaderLibrary library;
    std::string error;
    EXPECT_FALSE(library.Load("/nonexistent/shaders", true, error));
    EXPECT_NE(error.find("no shader folder"), std::string::npos) << error;
}

TEST(ShaderProgramNameLinesTest, DriverMessagesBecomeFileAndLine) {
    struct Case {
        const char* log;
        const char* expected;
    };
    const Case cases[] = {
        {"0:5(7): error: `x' undeclared\n", "a.frag:5: error: `x' undeclared"},
        {"ERROR: 0:12: 'y' : undeclared identifier\n", "a.frag:12: error: 'y' : undeclared"},
        {"0(3) : error C1008: undefined variable \"z\"", "a.frag:3: error C1008: undefined"},
        {"link trouble without a place", "a.frag: link trouble without a place"},
        {"0:1(1): warning: one\n0:9(2): error: two\n", "a.frag:1: warning: one\na.frag:9: error"},
    };
    // rfind with position 0 matches only at the start, so the expected text is a prefix and the
    // rest of the message is left open.
    for (const Case& c : cases)
        EXPECT_EQ(ShaderProgram::NameLines(c.log, "a.frag").rfind(c.expected, 0), 0u)
            << c.log << " -> " << ShaderProgram::NameLines(c.log, "a.frag");
}

}  // namespace
}  // namespace wl
