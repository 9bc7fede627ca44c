/*
 * Loads the quit scene with chosen values in the settings store and checks what the panel shows
 * and which scene follows a tap on one of its buttons or a return to the foreground. The message,
 * its type and the scene to go back to are all set before the load, and frames then run so that
 * scene switches can happen. Results are read from the active scene name, the log lines and the
 * counters of the desktop permissions.
 */
#include "shell/QuitPanel.h"

#include <optional>

#include "shell/Global.h"
#include "tests/support/PanelSceneTest.h"

namespace wl::test {
namespace {

using A = DesktopPermissions::Answer;
constexpr const char* kCameraText =
    "\"Wordlark\"需要获取\"相机\"权限才能正常使用，请在\"Wordlark\"权限中开启\"相机\"权限。";

class QuitPanelTest : public PanelSceneTest {
protected:
    // The quit scene as the protocol leaves it, the AR scene recorded.
    void OpenQuit(int type, const char* text = kCameraText) {
        store->SetInt("SYSTEM_MESSAGE_TYPE", type);
        store->SetString("SYSTEM_MESSAGE", text);
        Global::activedSceneName = "Story";
        store->SetString("STORY_NAME_KEY", "shark");  // the story the AR scene was showing
        LoadAppScene("Quit");
        Frames(1);
        // A failed ASSERT leaves this helper only; the calling test runs on, so later failures may
        // stem from this one.
        ASSERT_EQ(Engine::Instance().scenes().activeName(), "Quit");
    }
    std::string Scene() const { return Engine::Instance().scenes().activeName(); }
};

TEST_F(QuitPanelTest, ShowsTheMessageAndOffersOkOnlyForPermissionMessages) {
    struct Case {
        // An empty optional leaves the key out of the store, which differs from writing 0 or an
        // empty text. A missing type reads as 0, and a missing text gives "No error message!"
        // without affecting the ok button.
        std::optional<int> type;
        std::optional<std::string> text;
        std::string shown;
        bool ok;
    } cases[] = {{std::nullopt, std::nullopt, "No error message!", false},
                 {0, "你的设备不支持AR功能，\"Storylark\"无法正常使用",
                  "你的设备不支持AR功能，\"Storylark\"无法正常使用", false},
                 {1, kCameraText, kCameraText, true},
                 {1, std::nullopt, "No error message!", true},
                 {2, "x", "x", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The store keeps its values from one case to the next. Without these deletes the fourth
        // case, type 1 with no text, would still find the camera text of the third.
        store->DeleteKey("SYSTEM_MESSAGE_TYPE");
        store->DeleteKey("SYSTEM_MESSAGE");
        if (c.type) store->SetInt("SYSTEM_MESSAGE_TYPE", *c.type);
        if (c.text) store->SetString("SYSTEM_MESSAGE", *c.text);
        LoadAppScene("Quit");
        Frames(1);
        EXPECT_EQ(Errors(), 0);
        auto* panel = Find("Canvas/QuitPanel")->GetComponent<QuitPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->messageType, c.type.value_or(0));
        EXPECT_EQ(panel->infoLabel->text, c.shown);
        EXPECT_EQ(Active("Canvas/QuitPanel/okButton"), c.ok);
        EXPECT_TRUE(Active("Canvas/QuitPanel/OnBack"));
    }
}

TEST_F(QuitPanelTest, OkActsOnTheCameraAnswer) {
    struct Case {
        A answer;
        const char* line;
        std::string scene;
        // Each answer leads to its own single reaction: granted returns to "Story", denied for
        // good opens the settings once, and a plain denial shows one dialog.
        int settings, dialogs;
    } cases[] = {{A::Granted, "权限已开启", "Story", 0, 0},
                 {A::DeniedForever, "权限被拒绝且不再询问", "Quit", 1, 0},
                 {A::Denied, "权限被拒绝", "Quit", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Starts the counters afresh: the second case leaves one opened settings page, while the
        // third expects none.
        permissions = DesktopPermissions();
        Answer(c.answer);
        OpenQuit(1);
        LogCapture lines;
        Tap("okButton");
        Frames(1);
        EXPECT_EQ(Exactly(lines, c.line), 1);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(permissions.settingsOpened(), c.settings);
        EXPECT_EQ(permissions.dialogsShown(), c.dialogs);
    }
}

TEST_F(QuitPanelTest, AskingAgainKeepsThePanelUntilGranted) {
    Answer(A::Denied);
    OpenQuit(1);
    Tap("okButton");
    // The second tap shows that a denial leaves the button working, so the dialog count reaches 2
    // while the scene stays.
    Tap("okButton");
    EXPECT_EQ(Scene(), "Quit");
    EXPECT_EQ(permissions.dialogsShown(), 2);
    Answer(A::Granted);
    Tap("okButton");
    Frames(1);
    EXPECT_EQ(Scene(), "Story");
}

TEST_F(QuitPanelTest, ForegroundWithTheCameraReturnsForEitherType) {
    struct Case {
        int type;
        A answer;
        // Type 0 has no ok button, yet coming back with the camera granted still returns to the
        // story. The type plays no part in the outcome, only the answer does.
        std::string scene;
    } cases[] = {{0, A::Granted, "Story"}, {1, A::Granted, "Story"},
                 {0, A::DeniedForever, "Quit"}, {1, A::Denied, "Quit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Answer(c.answer);
        OpenQuit(c.type);
        LogCapture lines;
        Engine::Instance().SetPaused(true);
        Frames(1);
        EXPECT_EQ(lines.Count(LogLevel::Info, "进入后台"), 1);
        EXPECT_EQ(Scene(), "Quit") << "going to the background changes nothing";
        Engine::Instance().SetPaused(false);
        Frames(1);
        EXPECT_EQ(lines.Count(LogLevel::Info, "进入前台"), 1);
        EXPECT_EQ(Exactly(lines, "权限已开启"), c.answer == A::Granted ? 1 : 0);
        EXPECT_EQ(Scene(), c.scene);
    }
}

TEST_F(QuitPanelTest, BackStartsOver) {
    for (int type : {0, 1}) {
        OpenQuit(type);
        Tap("OnBack");
        Frames(1);
        EXPECT_EQ(Scene(), "Start") << type;
    }
}

TEST_F(QuitPanelTest, WithoutARecordedSceneStartsOver) {
    OpenQuit(1);
    // Cleared after OpenQuit, because OpenQuit itself records "Story".
    Global::activedSceneName.clear();
    Tap("okButton");
    Frames(1);
    EXPECT_EQ(Scene(), "Start");
}

}  // namespace
}  // namespace wl::test
