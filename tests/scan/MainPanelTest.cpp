#include "scan/MainPanel.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/engine/core/Base64.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/services/Permissions.h"
#include "platform/services/RgbTexture.h"
#include "tests/support/ArSceneTest.h"

namespace wl::test {
namespace {

using A = DesktopPermissions::Answer;
constexpr const char* kDetector = "com.rararo.ml.alphabet.Detector";
constexpr const char* kOcrUtils = "com.rararo.ocr.OcrUtils";

// A recogniser that only keeps what the controller hands it (main-thread calls only).
class PluginCalls : public JavaObject {
public:
    explicit PluginCalls(const char* cls) : JavaObject(cls) {
        Bind<std::shared_ptr<JavaObject>>("Init", [this](const std::shared_ptr<JavaObject>& l) {
            calls.push_back("Init(" + l->ClassName() + ")");
        });
        Bind<std::shared_ptr<JavaObject>, int32_t>("Init", [this](const std::shared_ptr<JavaObject>& l, int32_t v) {
            calls.push_back("Init(" + l->ClassName() + ", " + std::to_string(v) + ")");
        });
        Bind<std::string>("SetBitmap", [this](const std::string& text) {
            calls.push_back("SetBitmap");
            bitmaps.push_back(text);
        });
        for (const char* m : {"Destroy", "Release"}) Bind<>(m, [this, m] { calls.push_back(m); });
    }
    std::vector<std::string> calls;
    std::vector<std::string> bitmaps;
};

// A screen whose top 300 rows are green and whose rest is red on the left half and blue on the
// right, as the platform reads it (rows from the bottom up).
class PatternScreen : public PlatformHooks {
public:
    bool ReadScreenPixels(std::vector<uint8_t>& rgb, int& width, int& height) override {
        width = Screen::width();
        height = Screen::height();
        rgb.assign(size_t(width) * height * 3, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
                if (y >= height - 300) p[1] = 255;
                else if (x < width / 2) p[0] = 255;
                else p[2] = 255;
            }
        ++reads;
        return true;
    }
    int reads = 0;
};

class MainPanelTest : public ArSceneTest {
protected:
    std::shared_ptr<PluginCalls> Recording(const char* cls) {
        auto plugin = std::make_shared<PluginCalls>(cls);
        services->java().RegisterClass(cls, [plugin](const std::vector<JavaValue>&) { return plugin; });
        return plugin;
    }
    MainPanel* Panel() const { return Get<MainPanel>("MainPanel"); }
    bool PromptShown() const { return Active("Prompt") && Active("scanButton"); }
    // The sprite of the icon inside the close button (the button's own image is its touch area).
    std::string CloseIcon() const {
        const Image* icon = Find("closeButton")->FindDeep("Icon")->GetComponent<Image>();
        return icon && icon->sprite ? icon->sprite->path : "";
    }
};

TEST_F(MainPanelTest, StartShowsThePromptForTheStoryWordAndNothingElse) {
    OpenStory("shark", "Shark");
    EXPECT_EQ(log.Count(LogLevel::Info, "------- model: Pixel 7, name:Pixel 7"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info,
                        "MainPanel:Start:storyTitle = Shark, storyFilename = shark，bFree = false"),
              1);
    ASSERT_NE(Get<Text>("infoLabel"), nullptr);
    EXPECT_EQ(Get<Text>("infoLabel")->text, "请扫描单词“shark”");
    EXPECT_TRUE(PromptShown());
    EXPECT_TRUE(Active("closeButton"));
    for (const char* hidden : {"scanEffect", "loadPanel", "PermissionPanel", "guidePanel",
                               "wordLabel", "copyrightLabel", "demo", "tap"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    EXPECT_EQ(MainPanel::mainPanel.Get(), Panel());
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST_F(MainPanelTest, WithoutAStoryTheSceneGoesBackToSelection) {
    for (const char* device : {"phone", "pad"}) {
        SCOPED_TRACE(device);
        UseProfile(device);
        OpenStory("", "");
        Frames(1);
        EXPECT_EQ(Engine::Instance().scenes().activeName(),
                  std::string(device) == "pad" ? "SelectStoryPad" : "SelectStoryPhone");
    }
}

// The first two AR-scene starts of an installation store 1 and 0 and skip the permission
// panel; every later start shows it (one second after the start).
TEST_F(MainPanelTest, CameraPanelCountDown) {
    UseProfile("phone");
    services->permissions().SetAnswer(Permissions::kCamera, A::DeniedForever);
    const struct {
        int stored;
        bool panel;
    } starts[] = {{1, false}, {0, false}, {0, true}, {0, true}};
    for (const auto& s : starts) {
        OpenStory();
        Seconds(0.5);
        EXPECT_FALSE(Active("PermissionPanel"));
        Seconds(0.6);
        EXPECT_EQ(SettingsKeys::Read(SettingsKeys::FIRST_RUNNING_APP), s.stored);
        EXPECT_EQ(Active("PermissionPanel"), s.panel);
    }
}

TEST_F(MainPanelTest, FreePlayShowsPlaneSearchOneSecondAfterStart) {
    OpenStory("shark", "Shark", 0);
    EXPECT_FALSE(PromptShown());
    Seconds(0.9);
    EXPECT_EQ(log.Count(LogLevel::Info, "ScanPanel::Show(true"), 0);
    Seconds(0.2);
    EXPECT_EQ(log.Count(LogLevel::Info, "ScanPanel::Show(true"), 1);
    EXPECT_TRUE(Active("demo"));
    EXPECT_FALSE(PromptShown());
}

struct ScanCase {
    const char* name;
    friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }
    bool handwriting;
    std::vector<std::string> answer;  // letters of one item each, or lines
    bool failure;
    bool match;
};

class MainPanelScan : public MainPanelTest, public ::testing::WithParamInterface<ScanCase> {};

// A scan in either mode: the sweep runs, the plug-in's answer arrives on its thread, and the
// controller opens plane search or returns to the prompt one second after the answer.
TEST_P(MainPanelScan, AnswerDecidesBetweenPlaneSearchAndThePrompt) {
    const ScanCase& c = GetParam();
    Global::bOCRValid = c.handwriting;
    UseProfile("phone");
    if (c.handwriting) QueueLines(c.answer, c.failure);
    else QueueLetters(c.answer.empty() ? "" : c.answer[0], c.failure);
    OpenStory();
    Seconds(1.2);
    PressScan();
    EXPECT_EQ(log.Count(LogLevel::Info, "OnScanPointerDown"), 1);
    ASSERT_TRUE(FramesUntilLogged("---- capture screen ----"));
    EXPECT_EQ(log.Count(LogLevel::Info, c.handwriting ? "Capture Screen: 0, 0, 1080, 1620; des: 0, 0"
                                                     : "Capture Screen: 0, 0, 1080, 1920; des: 420, 0"),
              1);
    EXPECT_FALSE(Active("Prompt"));
    EXPECT_FALSE(Active("closeButton"));
    EXPECT_TRUE(Active("scanEffect"));
    const std::string listener = c.handwriting ? "HWOcrListener::" : "TFliteListener::";
    ASSERT_TRUE(FramesUntilLogged(listener + (c.failure ? "onResultFailure" : "onResultCompleted")));
    if (c.match) {
        ASSERT_TRUE(FramesUntilLogged("MainPanel::ShowScanPanel"));
        // The search hint, or the tap hint once the table has been seen.
        EXPECT_TRUE(Active("demo") || Active("tap"));
        Seconds(1.5);
        EXPECT_FALSE(PromptShown()) << "plane search stays";
    } else {
        Seconds(0.5);
        EXPECT_FALSE(PromptShown());
        Seconds(0.7);
        EXPECT_TRUE(PromptShown()) << "the prompt returns a second after the answer";
        EXPECT_TRUE(Active("closeButton"));
        EXPECT_FALSE(Active("demo"));
        EXPECT_EQ(log.Count(LogLevel::Info, "MainPanel::ShowScanPanel"), 0);
    }
    ASSERT_TRUE(FramesUntilLogged("MainPanel::ScanCompleted"));
    EXPECT_FALSE(Active("scanEffect"));
    EXPECT_FALSE(Panel()->bLoadingModel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainPanelScan,
    ::testing::Values(ScanCase{"LettersMatch", false, {"SHARK"}, false, true},
                      ScanCase{"LettersLowerCaseMatch", false, {"shark"}, false, true},
                      ScanCase{"LettersMismatch", false, {"SHARP"}, false, false},
                      ScanCase{"LettersFailure", false, {"SHARK"}, true, false},
                      ScanCase{"HandwritingMatch", true, {"the", "shark"}, false, true},
                      ScanCase{"HandwritingCaseCounts", true, {"Shark"}, false, false},
                      ScanCase{"HandwritingFailure", true, {"shark"}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainPanelTest, ScanButtonIsIgnoredWhileTheSweepRuns) {
    UseProfile("phone");
    QueueLetters("SHARK");
    OpenStory();
    Seconds(1.2);
    PressScan();
    ASSERT_TRUE(Panel()->bLoadingModel);
    Panel()->OnScanPointerDown();
    Panel()->OnScanPointerUp();
    ASSERT_TRUE(FramesUntilLogged("MainPanel::ScanCompleted"));
    Frames(30);
    EXPECT_EQ(log.Count(LogLevel::Info, "OnScanPointerDown"), 2) << "logged, nothing else";
    EXPECT_EQ(log.Count(LogLevel::Info, "---- capture screen ----"), 1);
}

// What reaches the plug-in: Base64 of a JPEG of the capture buffer, the screen placed as each
// mode places it.
TEST_F(MainPanelTest, CaptureSendsTheScreenAsJpegInBase64) {
    for (bool handwriting : {false, true}) {
        SCOPED_TRACE(handwriting);
        Global::bOCRValid = handwriting;
        UseProfile("phone");
        auto& screen = static_cast<PatternScreen&>(
            Engine::Instance().SetPlatform(std::make_unique<PatternScreen>()));
        auto plugin = Recording(handwriting ? kOcrUtils : kDetector);
        OpenStory();
        EXPECT_EQ(plugin->calls.front(), handwriting ? "Init(com.rararo.ocr.OcrListener)"
                                                     : "Init(com.rararo.ml.alphabet.Listener, 0)");
        Seconds(1.2);
        PressScan();
        Frames(20);
        ASSERT_EQ(plugin->bitmaps.size(), 1u);
        EXPECT_EQ(screen.reads, 1);
        std::vector<uint8_t> jpeg;
        ASSERT_TRUE(Base64::Decode(plugin->bitmaps[0], jpeg));
        RgbaImage picture;
        std::string error;
        ASSERT_TRUE(PngJpegDecoder().Decode(jpeg, picture, error)) << error;
        auto near = [&](int x, int y, int r, int g, int b) {
            const uint8_t* p = picture.at(x, y);  // rows top to bottom
            return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
        };
        if (handwriting) {
            EXPECT_EQ(picture.width, 1080);
            EXPECT_EQ(picture.height, 1620);
            EXPECT_TRUE(near(200, 10, 255, 0, 0)) << "the green top rows are left out";
            EXPECT_TRUE(near(900, 1600, 0, 0, 255));
        } else {
            EXPECT_EQ(picture.width, 1920);
            EXPECT_EQ(picture.height, 1920);
            EXPECT_TRUE(near(200, 960, 0, 0, 0)) << "the band left of the screen";
            EXPECT_TRUE(near(600, 960, 255, 0, 0));
            EXPECT_TRUE(near(1300, 960, 0, 0, 255));
            EXPECT_TRUE(near(1700, 960, 0, 0, 0)) << "the band right of the screen";
            EXPECT_TRUE(near(960, 100, 0, 255, 0)) << "letter toys keep the top rows";
        }
        // This plug-in never answers, so the prompt stays away until something resets it;
        // then a second scan reuses the buffer and sends again.
        Seconds(1.5);
        EXPECT_FALSE(PromptShown());
        Panel()->Reset();
        Seconds(1.1);
        const RgbTexture* buffer = Panel()->captureTexture.get();
        PressScan();
        Frames(20);
        EXPECT_EQ(plugin->bitmaps.size(), 2u);
        EXPECT_EQ(Panel()->captureTexture.get(), buffer);
        Engine::Instance().scenes().LoadScene("Quit");
        Frames(1);
        // Only the alphabet detector gets an end call with the scene.
        EXPECT_EQ(plugin->calls.back(), handwriting ? "SetBitmap" : "Destroy");
        // Back to a platform that draws nothing.
        Engine::Instance().SetPlatform(std::make_unique<PlatformHooks>());
    }
}

// On the maker's engine the session component also schedules a quit for the key; the scene
// change comes first and the pending quit ends with the component.
TEST_F(MainPanelTest, BackKeyAtThePromptLeavesForSelection) {
    for (const char* profile : {"phone", "maker-phone"}) {
        SCOPED_TRACE(profile);
        UseProfile(profile);
        OpenStory();
        Seconds(1.2);
        PressBack();
        Seconds(1);
        EXPECT_EQ(Engine::Instance().scenes().activeName(), "SelectStoryPhone");
        EXPECT_FALSE(services->device().QuitRequested());
    }
}

// With a story model shown: close in normal mode removes it and the prompt returns a second
// later; in free play the scene leaves for selection. The story's end does the same.
TEST_F(MainPanelTest, ClosingOrEndingAStoryModel) {
    const struct {
        bool freePlay;
        bool byEnd;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freePlay << c.byEnd);
        OpenStory("shark", "Shark", c.freePlay ? 0 : 1);
        Seconds(2.2);
        GameObject* model =
            Engine::Instance().scene()->AddRoot(std::make_unique<GameObject>("shark(Clone)"));
        Panel()->wordObj = model;
        Panel()->SetCloseIcon("UI/Main/Close");
        EXPECT_EQ(CloseIcon(), "UI/Main/Close");
        // As placement leaves the screen: the model, no prompt.
        Find("Prompt")->SetActive(false);
        Find("scanButton")->SetActive(false);
        if (c.byEnd) Panel()->Word_CompletedEvent();
        else Panel()->OnClose();
        Frames(1);
        if (c.freePlay) {
            EXPECT_EQ(Engine::Instance().scenes().activeName(), "SelectStoryPhone");
            continue;
        }
        EXPECT_EQ(Find("shark(Clone)"), nullptr);
        EXPECT_FALSE(Panel()->wordObj);
        EXPECT_EQ(Engine::Instance().scenes().activeName(), "Story");
        EXPECT_FALSE(PromptShown());
        EXPECT_EQ(CloseIcon(), "UI/Main/Home");
        Seconds(1.1);
        EXPECT_TRUE(PromptShown());
        EXPECT_TRUE(Active("closeButton"));
    }
}

// The screenshot button, shown with the story's credits: the capture sound, then the
// screen-recording component's screenshot in the data directory.
TEST_F(MainPanelTest, TheScreenshotButtonRunsTheRecordersScreenshot) {
    OpenStory();
    Seconds(1.2);
    Find("copyrightLabel")->SetActive(true);
    Frames(1);
    Tap("OnCapture");
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Info, "CaptureImage"), 1);
    // Nothing draws in this test, so the recorder then says it has no screen to save.
    EXPECT_EQ(log.Count(LogLevel::Info, "CaptureScreenshot:image"), 1);
    ASSERT_NE(Panel()->audioSource.Get(), nullptr);
    EXPECT_TRUE(Panel()->audioSource->isPlaying()) << "the capture sound";
}

// The story file is not a bundle: the tap on a plane reports it as not loaded, the loading
// overlay goes and the prompt returns.
TEST_F(MainPanelTest, ATappedPlaneWhoseBundleDoesNotLoadReturnsToThePrompt) {
    OpenStory();
    Seconds(1.2);
    Panel()->HitPoseAction({0, -0.45f, 0.6f}, 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "MainPanel::OcrClickActon(shark)"), 1);
    ASSERT_TRUE(FramesUntilLogged("CreateModel:bundle = null [" + dir.Path() + "/shark]", 60));
    EXPECT_FALSE(Active("loadPanel"));
    Seconds(1.1);
    EXPECT_TRUE(PromptShown());
}

}  // namespace
}  // namespace wl::test
