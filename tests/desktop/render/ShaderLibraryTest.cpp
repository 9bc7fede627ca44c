#include "platform/desktop/render/ShaderLibrary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/GlTestContext.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

const char* kVertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";

class ShaderLibraryTest : public ::testing::Test {
protected:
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
    for (const char* name : {"Unlit/Texture", "Standard", "Unlit/Transparent", "DepthMask",
                             "Custom/ARShadow"})
        EXPECT_NE(library.Find(name), nullptr) << name;
    EXPECT_NE(library.Pass("UI"), nullptr);
    EXPECT_NE(library.Pass("ColorGrading"), nullptr);
    EXPECT_EQ(library.Find("Nonexistent"), nullptr);
    const auto* mask = library.Find("DepthMask");
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->state.colorWrite);
    EXPECT_TRUE(mask->state.depthWrite);
    const auto* glass = library.Find("Unlit/Transparent");
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(ShaderLibrary::Transparent(glass->state.queue));
    EXPECT_EQ(glass->state.blend, ShaderLibrary::Blend::Alpha);
    EXPECT_GE(glass->program.Uniform("_Color"), 0);
}

// Where a driver offers no ES, a window runs desktop OpenGL 3.3 with the same files.
TEST_F(ShaderLibraryTest, TheSameShadersCompileOnDesktopOpenGl) {
    std::string error;
    {
        EglSurfacelessContext desktop;
        ASSERT_TRUE(desktop.Open(error, EglSurfacelessContext::Api::DesktopGl33)) << error;
        EXPECT_FALSE(desktop.es());
        ShaderLibrary library;
        EXPECT_TRUE(library.Load(test::SourcePath("assets/shaders"), false, error)) << error;
        EXPECT_NE(library.Find("Standard"), nullptr);
    }
    ASSERT_TRUE(context_->MakeCurrent());
}

TEST_F(ShaderLibraryTest, ACompileErrorNamesTheFileAndLine) {
    test::TempDir dir;
    Write(dir / "shaders.json",
          R"({"shaders": {"Broken": {"vertex": "ok.vert", "fragment": "broken.frag"}}})");
    Write(dir / "ok.vert", kVertex);
    Write(dir / "broken.frag",
          "#version 300 es\nprecision mediump float;\nout vec4 c;\n"
          "void main() {\n  c = undefinedThing;\n}\n");
    ShaderLibrary library;
    std::string error;
    EXPECT_FALSE(library.Load(dir.Path(), true, error));
    EXPECT_NE(error.find(dir / "broken.frag:5: "), std::string::npos) << error;
    EXPECT_NE(error.find("undefinedThing"), std::string::npos) << error;
}

TEST_F(ShaderLibraryTest, BrokenTablesAndMissingFilesAreNamed) {
    struct Case {
        const char* table;
        const char* expected;
    };
    const Case cases[] = {
        {"not json", "shaders.json: not a JSON object"},
        {R"({"shaders": {"A": {"vertex": "ok.vert"}}})", "\"A\" needs a vertex and a fragment"},
        {R"({"shaders": {"A": {"vertex": "ok.vert", "fragment": "gone.frag"}}})",
         "gone.frag: cannot be read"},
        {R"({"shaders": {"A": {"vertex": "ok.vert", "fragment": "ok.vert", "blend": "x"}}})",
         "unknown blend \"x\""},
        {R"({"defaults": {"_Color": [1, 2]}})", "\"_Color\" must be one or four numbers"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        Write(dir / "shaders.json", c.table);
        Write(dir / "ok.vert", kVertex);
        ShaderLibrary library;
        std::string error;
        EXPECT_FALSE(library.Load(dir.Path(), true, error)) << c.table;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.table << " -> " << error;
    }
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
    for (const Case& c : cases)
        EXPECT_EQ(ShaderProgram::NameLines(c.log, "a.frag").rfind(c.expected, 0), 0u)
            << c.log << " -> " << ShaderProgram::NameLines(c.log, "a.frag");
}

}  // namespace
}  // namespace wl
