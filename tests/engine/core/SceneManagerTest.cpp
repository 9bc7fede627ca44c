/*
 * Loads scenes from JSON files in a temporary asset folder and checks when the switch happens, how
 * a background load reports itself, what a failed load leaves behind and how prefabs are put in
 * place. The fixture points the global asset root at its own folder, writes two one-object scenes
 * there and puts the old root back afterwards. Loads are requested through the engine's scene
 * manager and take effect only as frames run, so each test alternates requests with Frames calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/core/AssetPaths.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {
namespace {

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The root is shared by the whole process, so the old value has to be read before SetRoot
        // replaces it.
        oldRoot = AssetPaths::Root();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("wl-scenes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "scenes");
        AssetPaths::SetRoot(dir.string());
        Write("One", R"({"objects": [{"name": "First", "components": [{"type": "Probe", "fields": {"tag": "one"}}]}]})");
        Write("Two", R"({"objects": [{"name": "Second", "components": [{"type": "Probe", "fields": {"tag": "two"}}]}]})");
    }
    void TearDown() override {
        // The engine goes down first, while the folder still exists and is still the root; only
        // then is the root restored and the folder deleted.
        EngineTest::TearDown();
        AssetPaths::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load can read it.
        std::ofstream(dir / "scenes" / (name + ".json")) << text;
    }
    std::filesystem::path dir;
    std::string oldRoot;
    SceneManager& sm() { return Engine::Instance().scenes(); }
};

TEST_F(SceneManagerTest, ImmediateLoadSwitchesAtTheEndOfTheFrame) {
    sm().LoadScene("One");
    Frames(1);
    EXPECT_EQ(sm().activeName(), "One");
    sm().LoadScene("Two");
    // The request alone changes nothing; the old scene stays active until the frame has run.
    EXPECT_EQ(sm().activeName(), "One");
    Frames(1);
    EXPECT_EQ(sm().activeName(), "Two");
    auto& j = Probe::Journal();
    // Gives the entry's place in the journal, or the journal's size when it is absent, so a
    // missing "one:OnDestroy" fails the comparison below.
    auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    EXPECT_LT(at("one:OnDestroy"), at("two:Awake"));
}

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
    sm().LoadScene("One");
    Frames(1);
    auto op = sm().LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    // Must be cleared before the next frame, or the scene could switch as soon as it is loaded.
    op->allowSceneActivation = false;
    // Starts below zero so that a first reading of 0 passes.
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    // A held load stops at 0.9; the last tenth comes with activation, one frame after it is
    // allowed.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(sm().activeName(), "One");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(sm().activeName(), "Two");
}

TEST_F(SceneManagerTest, MissingOrBrokenScenesAreErrorsAndKeepTheCurrentScene) {
    sm().LoadScene("One");
    Frames(1);
    Write("Broken", "{not json");
    for (const char* name : {"Nope", "Broken", "../One"}) {
        sm().LoadScene(name);
        Frames(1);
        EXPECT_EQ(sm().activeName(), "One") << name;
    }
    EXPECT_TRUE(Logged("Scene 'Nope' couldn't be loaded"));
    EXPECT_TRUE(Logged("Scene 'Broken' couldn't be loaded"));
    // A missing scene gives no operation at all, so callers have to test the result before using
    // it.
    EXPECT_EQ(sm().LoadSceneAsync("Nope"), nullptr);
}

TEST_F(SceneManagerTest, PrefabsBuildInPlaceWithTheirOverrides) {
    std::filesystem::create_directories(dir / "prefabs" / "Panels");
    std::ofstream(dir / "prefabs" / "Panels" / "Box.json")
        << R"({"name": "Box", "children": [{"name": "Inner", "components": [{"type": "Probe",
              "fields": {"tag": "inner", "other": "Anchor"}}]}]})";
    // The two bad references stand before BoxB on purpose: finding BoxB below shows that they are
    // logged and skipped without ending the load.
    Write("WithPrefab", R"({"objects": [{"name": "Anchor"},
        {"prefab": "Panels/Box", "name": "BoxA", "active": false},
        {"prefab": "Panels/Box"}, {"prefab": "../One"}, {"prefab": "Panels/Missing"},
        {"prefab": "Panels/Box", "name": "BoxB", "overrides": {"Inner": {"Probe": {"tag": "b"}}}}]})");
    sm().LoadScene("WithPrefab");
    Frames(1);
    Scene* s = Engine::Instance().scene();
    ASSERT_NE(s->Find("BoxA/Inner"), nullptr);
    EXPECT_FALSE(s->Find("BoxA")->activeSelf());
    // This entry gives no name, so the object keeps "Box" from the prefab file.
    auto* inner = s->Find("Box/Inner")->GetComponent<Probe>();
    ASSERT_NE(inner, nullptr);
    // Anchor lies outside the prefab, so the reference is resolved against the scene the prefab
    // was placed in.
    EXPECT_EQ(inner->other.Get(), s->Find("Anchor"));
    // Overrides change their own copy of the prefab only.
    EXPECT_EQ(inner->tag, "inner");
    auto* changed = s->Find("BoxB/Inner")->GetComponent<Probe>();
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->tag, "b");
    EXPECT_EQ(changed->other.Get(), s->Find("Anchor"));
    EXPECT_TRUE(Logged("bad prefab reference \"../One\""));
    EXPECT_TRUE(Logged("prefab 'Panels/Missing'"));
}

}  // namespace
}  // namespace wl::test
