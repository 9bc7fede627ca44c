/*
 * Runs the camera permission panel inside the real AR scene, from being shown to closing or
 * reloading. When shown it checks the camera right and stays open only if that is refused for
 * good. While open, it rechecks when the app returns to the foreground and reloads the scene once
 * the camera is granted; after closing, it no longer reacts.
 */
#include "shell/PermissionPanel.h"

#include "tests/support/PanelSceneTest.h"

namespace wl::test {
namespace {

using A = DesktopPermissions::Answer;
constexpr const char* kPanel = "Canvas/PermissionPanel";

class PermissionPanelTest : public PanelSceneTest {
protected:
    // The AR scene with its permission panel shown, as the scan controller shows it.
    void ShowPanel(A answer) {
        // The answer is set before loading, so it is in force when the panel makes its check.
        Answer(answer);
        LoadAppScene("Story");
        Frames(1);  // the scan controller starts, hiding its panels
        ASSERT_NE(Find(kPanel), nullptr);
        EXPECT_FALSE(Active(kPanel)) << "hidden until the scan controller shows it";
        Find(kPanel)->SetActive(true);
        Frames(1);
    }
};

TEST_F(PermissionPanelTest, StaysOnlyWhenTheCameraIsRefusedForGood) {
    struct Case {
        A answer;
        bool stays;
    } cases[] = {{A::Granted, false}, {A::Denied, false}, {A::DeniedForever, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Capturing starts before the scene loads, so the one check line covers loading and
        // showing together.
        LogCapture lines;
        ShowPanel(c.answer);
        EXPECT_EQ(Errors(), 0);
        EXPECT_EQ(lines.Count(LogLevel::Info, "PermissionPanel::CheckCamRights()"), 1);
        EXPECT_EQ(Active(kPanel), c.stays);
    }
}

TEST_F(PermissionPanelTest, SettingsAndCloseButtons) {
    ShowPanel(A::DeniedForever);
    Tap(kPanel + std::string("/Dialog/OnSetting"));
    EXPECT_EQ(permissions.settingsOpened(), 1);
    EXPECT_TRUE(Active(kPanel));
    Tap(kPanel + std::string("/Dialog/OnClose"));
    EXPECT_FALSE(Active(kPanel));
}

TEST_F(PermissionPanelTest, ForegroundWithTheCameraReloadsTheScene) {
    ShowPanel(A::DeniedForever);
    // Starts after ShowPanel, which keeps the first scene load out of the counts below.
    LogCapture lines;
    // Pausing and resuming stand for a trip to the background and back; the frame after them lets
    // the panel's reaction take effect.
    Engine::Instance().SetPaused(true);
    Engine::Instance().SetPaused(false);
    Frames(1);
    EXPECT_EQ(lines.Count(LogLevel::Info, "进入后台"), 1);
    EXPECT_EQ(lines.Count(LogLevel::Info, "进入前台"), 1);
    EXPECT_EQ(lines.Count(LogLevel::Info, "Scene loaded"), 0) << "still refused: nothing changes";
    EXPECT_TRUE(Active(kPanel));

    Answer(A::Granted);  // granted in the system settings
    Engine::Instance().SetPaused(true);
    Engine::Instance().SetPaused(false);
    Frames(1);
    EXPECT_EQ(Engine::Instance().scenes().activeName(), "Story");
    // The capture still holds the first round, so a total of 1 means that only the second return
    // reloaded.
    EXPECT_EQ(lines.Count(LogLevel::Info, "Scene loaded: Story"), 1);
    EXPECT_FALSE(Active(kPanel)) << "the scene starts afresh";
}

TEST_F(PermissionPanelTest, AHiddenPanelHearsNothing) {
    ShowPanel(A::DeniedForever);
    Tap(kPanel + std::string("/Dialog/OnClose"));
    // The camera is granted, so a panel still listening would reload the scene here.
    Answer(A::Granted);
    LogCapture lines;
    Engine::Instance().SetPaused(true);
    Engine::Instance().SetPaused(false);
    Frames(1);
    EXPECT_EQ(lines.Count(LogLevel::Info, "进入前台"), 0);
    EXPECT_EQ(lines.Count(LogLevel::Info, "Scene loaded"), 0);
}

}  // namespace
}  // namespace wl::test
