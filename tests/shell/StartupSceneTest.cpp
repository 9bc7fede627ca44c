/*
 * Runs the Start scene on three screen sizes, from the analytics switches through the settings and
 * device flags to the scene that follows the video, and checks which sprite Localization picks for
 * a system language. The asset root is shared by the whole process, so the fixture points it at
 * the default assets for each test and puts the old root back afterwards.
 */
#include "platform/engine/core/Analytics.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "shell/Localization.h"
#include "tests/support/ShellSceneTest.h"

namespace wl::test {
namespace {

class StartupSceneTest : public ShellSceneTest {
protected:
    void SetUp() override {
        ShellSceneTest::SetUp();
        oldRoot = AssetPaths::Root();
        AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
    }
    void TearDown() override {
        AssetPaths::SetRoot(oldRoot);
        ShellSceneTest::TearDown();
    }
    std::string oldRoot;
};

TEST_F(StartupSceneTest, StartSceneSetsUpThenLeavesWhenTheVideoEnds) {
    struct Case {
        // The two portrait sizes differ only in width, 1080 against 1200 at a height of 1920, and
        // that is enough to change the phone scene into the pad one.
        int w, h;
        const char* next;
    } cases[] = {{1080, 1920, "SelectStoryPhone"}, {1200, 1920, "SelectStoryPad"},
                 {1920, 1080, "SelectStoryPad"}};
    for (const auto& c : cases) {
        UseDevice("English", c.w, c.h);
        // The list is compared as a whole, so entries left by the previous case would break the
        // match.
        Analytics::Changes().clear();
        Global::ResetToDefaults();
        auto& scenes = Engine::Instance().scenes();
        scenes.LoadScene("Start");
        Frames(1);
        ASSERT_EQ(scenes.activeName(), "Start");
        EXPECT_EQ(Analytics::Changes(),
                  (std::vector<std::string>{"enabled=false", "deviceStatsEnabled=false",
                                            "initializeOnStartup=false", "limitUserTracking=false",
                                            "performanceReporting=false"}));
        Frames(1);
        EXPECT_TRUE(Global::bASRValid) << "settings loaded";
        EXPECT_TRUE(device->NeverSleep());
        EXPECT_TRUE(device->RunInBackground());
        // This wait and the next one bracket the end of the video: still "Start" after about 2.3
        // s, gone by about 2.8 s.
        Seconds(2.3);
        EXPECT_EQ(scenes.activeName(), "Start") << "no skip: the video plays to its end";
        Seconds(0.5);
        EXPECT_EQ(scenes.activeName(), c.next) << c.w << "x" << c.h;
    }
}

TEST_F(StartupSceneTest, LocalizationPicksByTheSystemLanguageOnly) {
    struct Case {
        const char* language;
        int index;
    } cases[] = {{"ChineseSimplified", 0}, {"ChineseTraditional", 0}, {"Chinese", 0},
                 {"English", 1}, {"Japanese", 1}};
    for (const auto& c : cases) {
        UseDevice(c.language);
        Global::language = Language::EN;  // the interface language does not matter
        Scene* s = Load(R"({"objects": [{"name": "Pic", "rect": {},
            "components": [{"type": "Image"}, {"type": "Localization"}]}]})");
        auto* loc = s->Find("Pic")->GetComponent<Localization>();
        auto zero = std::make_shared<Sprite>(), one = std::make_shared<Sprite>();
        // Assigned between the load and the first frame, because the component makes its choice in
        // that frame.
        loc->sprites = {zero, one};
        Frames(1);
        auto* image = s->Find("Pic")->GetComponent<Image>();
        EXPECT_EQ(image->sprite, c.index == 0 ? zero : one) << c.language;
        std::string lower = c.language;
        // The cast to unsigned char matters: std::tolower is undefined for negative char values.
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_GE(log.Count(LogLevel::Info, "Language: " + lower), 1);
    }
}

}  // namespace
}  // namespace wl::test
