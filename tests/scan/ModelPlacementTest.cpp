/*
 * Checks how a tapped story's model is sized, turned, loaded and taken away again. The size factor
 * and the yaw are checked by direct calls; the fixture's tests run a whole AR scene, in which a
 * story file goes into the data directory, the story is opened, the main panel places the model,
 * and frames run until the log reports the bundle. Closing the panel then has to give up model and
 * bundle and switch the camera's grading off.
 */
#include "scan/ModelPlacement.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "dialogue/DialogueBase.h"
#include "platform/desktop/bundle/BundlePacker.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/ColorGrading.h"
#include "scan/MainPanel.h"
#include "scenes/ContentBase.h"
#include "scenes/MoiveBase.h"
#include "tests/support/ArSceneTest.h"

namespace wl::test {
namespace {

namespace fs = std::filesystem;

// The size factor each kind of story model allows, from the tapped plane's.
TEST(ModelPlacementScale, FollowsTheStorysScripts) {
    struct Case {
        const char* label;
        const char* script;  // the model's script
        bool autoScale;
        float plane;
        float expected;
    };
    // The plane value is the mean of the sides named in the label: 0.4 x 0.2 gives 0.3 and 2 x 1
    // gives 1.5. With the limits 0.3 and 3 set in the loop, a dialogue on 8 comes back as 3, while
    // the other kinds return their input unchanged.
    const Case cases[] = {
        {"dialogue keeps 1.0 within its limits", "DialogueBase", true, 1.0f, 1.0f},
        {"dialogue on 8 x 8 is held at its maximum", "DialogueBase", true, 8.0f, 3.0f},
        {"dialogue on 0.4 x 0.2 is held at its minimum", "DialogueBase", true, 0.3f, 0.3f},
        {"dialogue without auto scale is always 1", "DialogueBase", false, 8.0f, 1.0f},
        {"content story on 2 x 1", "ContentBase", false, 1.5f, 1.5f},
        {"movie story keeps the plane's", "MoiveBase", false, 2.5f, 2.5f},
        {"a model without scripts keeps the plane's", "", false, 0.7f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject model("Model");
        if (std::string(c.script) == "DialogueBase") {
            // The limits are set before ConnectEvents is called, since the factor is worked out
            // inside that call. Only this kind of model is given autoScale.
            auto* d = model.AddComponent<DialogueBase>();
            d->bAutoScale = c.autoScale;
            d->minScale = 0.3f;
            d->maxScale = 3;
        } else if (std::string(c.script) == "ContentBase") {
            model.AddComponent<ContentBase>();
        } else if (std::string(c.script) == "MoiveBase") {
            model.AddComponent<MoiveBase>();
        }
        // The first argument is null, so the factor has to come from the model's script and the
        // plane alone.
        EXPECT_FLOAT_EQ(ModelPlacement::ConnectEvents(nullptr, model, c.plane), c.expected);
    }
}

TEST(ModelPlacementFacing, TurnsAboutTheVerticalOnlyTowardsTheEye) {
    struct Case {
        // The yaw is in degrees: 0 with the eye towards +z, 90 towards +x. From (1, 0, 1) to an
        // eye at (2, 0.4, 1) the offset on the ground is (1, 0), hence 90.
        Vector3 pos, eye;
        float yaw;
    };
    // Whatever the height of the eye (a camera looking down at the table), only x and z count.
    for (const Case& c : {Case{{0, 0, 0}, {0, 1.5f, 2}, 0}, Case{{0, 0, 0}, {0, 3, -2}, 180},
                          Case{{1, 0, 1}, {2, 0.4f, 1}, 90}, Case{{0, 0, 0}, {-1, 9, 0}, -90}}) {
        // The size may be off by 1e-3, the sign may not: an eye towards -z has to give +180 rather
        // than -180, and a tiny negative yaw would fail the first case.
        EXPECT_NEAR(std::fabs(ModelPlacement::FacingYaw(c.pos, c.eye)), std::fabs(c.yaw), 1e-3f);
        EXPECT_EQ(ModelPlacement::FacingYaw(c.pos, c.eye) < 0, c.yaw < 0);
    }
}

class ModelPlacementTest : public ArSceneTest {
protected:
    // The demo bundle, packed from its sources into the data directory as a story file.
    void PutDemoStory(const std::string& name) {
        const std::string src = std::string(WORDLARK_DEFAULT_ROOT) + "/samples/bundles/demo";
        TempDir stage;
        // The folder has to exist before the copy, because copy_file creates no parent
        // directories.
        fs::create_directories(stage / "media");
        std::string json = TempDir::Get(src + "/bundle.json");
        fs::copy_file(src + "/model.gltf", stage / "media/model.gltf");
        TempDir::Put(stage / "bundle.json", json);
        // An empty answer from Pack means success. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(BundlePacker::Pack(stage.Path(), (dir / name)).empty());
    }
    MainPanel* Panel() const { return Get<MainPanel>("MainPanel"); }
    // Places under the file name the panel itself holds, so the story has to be opened first.
    void Place(MainPanel* panel, Vector3 pos, float scale) {
        panel->OcrClickActon(panel->storyFilename, pos, scale);
    }
};

TEST_F(ModelPlacementTest, LoadsTheStoryBundleAndStandsItsModelFacingTheCamera) {
    PutDemoStory("demo");
    OpenStory("demo", "Demo");
    MainPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const Vector3 at{0.2f, -0.5f, 1.5f};
    Place(panel, at, 1.0f);
    // Loading runs over several frames, so the test waits for the success line, which carries the
    // full path of the file.
    ASSERT_TRUE(FramesUntilLogged("CreateModel:bundle = ok [" + (dir / "demo") + "]"));
    Frames(2);
    GameObject* model = panel->wordObj.Get();
    ASSERT_NE(model, nullptr);
    const Vector3 p = model->transform()->position();
    EXPECT_NEAR(p.x, at.x, 1e-4f);
    EXPECT_NEAR(p.y, at.y, 1e-4f);
    EXPECT_NEAR(p.z, at.z, 1e-4f);
    const Vector3 e = model->transform()->eulerAngles();
    // Only pitch and roll have to be zero; fmod makes a reading of 360 count as 0. The yaw is left
    // to the facing test above.
    EXPECT_NEAR(std::fmod(std::fabs(e.x), 360.f), 0, 1e-3f);
    EXPECT_NEAR(std::fmod(std::fabs(e.z), 360.f), 0, 1e-3f);
    EXPECT_EQ(model->transform()->localScale.x, 1.0f);
    ASSERT_NE(panel->bundle, nullptr);

    // Closing unloads the bundle with its model; a second placement starts clean.
    panel->OnClose();
    Frames(2);
    EXPECT_EQ(panel->bundle, nullptr);
    EXPECT_EQ(panel->wordObj.Get(), nullptr);
    EXPECT_EQ(AssetBundle::AliveCount(), 0u);
    Place(panel, at, 1.0f);
    // This waits only for the start of the second placement; the 30 frames after it give the
    // bundle time to load.
    ASSERT_TRUE(FramesUntilLogged("CreateModel()", 10));
    Frames(30);
    EXPECT_NE(panel->wordObj.Get(), nullptr);
    EXPECT_EQ(AssetBundle::AliveCount(), 1u);
    // The log spans both placements, so 2 means one successful load for each.
    EXPECT_EQ(log.Count(LogLevel::Info, "CreateModel:bundle = ok"), 2);
}

TEST_F(ModelPlacementTest, MissingOrEscapingStoryFileReportsNoBundle) {
    for (const char* name : {"nosuchstory", "../demo"}) {
        SCOPED_TRACE(name);
        OpenStory(name, "X");
        MainPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        // Both flags start at the value that fails, so a callback that never comes cannot pass.
        bool reported = false, loaded = true;
        // The coroutine is started directly to get at its result. The callback refers to locals of
        // this iteration, so it has to be called before the iteration ends.
        panel->StartCoroutine(ModelPlacement::CreateModel(*panel, name, {0, 0, 1}, 1.0f,
                                                          [&](bool ok) {
                                                              reported = true;
                                                              loaded = ok;
                                                          }));
        Frames(5);
        EXPECT_TRUE(reported);
        EXPECT_FALSE(loaded);
        // The path is logged as it was joined, with any ".." still in it.
        EXPECT_EQ(log.Count(LogLevel::Info, std::string("CreateModel:bundle = null [") +
                                                dir.Path() + "/" + name + "]"),
                  1);
        EXPECT_EQ(panel->wordObj.Get(), nullptr);
    }
}

// The scene's camera carries the moonlit grading, off until a story blends it in: the poem
// blends it to full over 5 s, and closing the poem switches it off again.
TEST_F(ModelPlacementTest, ThePoemBlendsTheScenesMoonlightInAndClosingItSwitchesItOff) {
    fs::copy_file(std::string(WORDLARK_DEFAULT_ROOT) + "/samples/server/android/moon", dir / "moon");
    OpenStory("moon", "Moon");
    MainPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Camera::main(), nullptr);
    auto* grading = Camera::main()->GetComponent<ColorGrading>();
    ASSERT_NE(grading, nullptr);
    EXPECT_FALSE(grading->lut().empty()) << grading->lookupTexture << " is no picture";
    EXPECT_EQ(grading->blend, 0);
    Place(panel, {0, -0.5f, 1.5f}, 1.0f);
    ASSERT_TRUE(FramesUntilLogged("CreateModel:bundle = ok ["));
    Frames(2);  // the model's scripts start
    // Taken two frames after the load, so the blend may already be slightly ahead of this clock.
    const double start = Time::time();
    while (Time::time() < start + 2.5) Frames(1);
    // Half of the 5 s should give about 0.5; the window of 0.15 either way allows for that head
    // start.
    EXPECT_GT(grading->blend, 0.35f);
    EXPECT_LT(grading->blend, 0.65f);
    while (Time::time() < start + 5.2) Frames(1);
    // At 5.2 s the blend is over and has to rest at exactly full, not run past 1.
    EXPECT_FLOAT_EQ(grading->blend, 1);
    panel->OnClose();
    Frames(2);
    EXPECT_EQ(panel->wordObj.Get(), nullptr);
    EXPECT_EQ(grading->blend, 0);
}

}  // namespace
}  // namespace wl::test
