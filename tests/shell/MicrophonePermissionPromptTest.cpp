/*
 * Loads a scene holding just the prompt and presses a finger to see when it asks for the
 * microphone. Each press must lead to one request, one logged answer and, if refused for good, one
 * opening of the settings.
 */
#include "shell/MicrophonePermissionPrompt.h"

#include "tests/support/PanelSceneTest.h"

namespace wl::test {
namespace {

using A = DesktopPermissions::Answer;

class MicrophonePermissionPromptTest : public PanelSceneTest {};

TEST_F(MicrophonePermissionPromptTest, AsksOnEachPointerDownAndActsOnTheAnswer) {
    struct Case {
        A answer;
        const char* line;
        int settings;
    } cases[] = {{A::Granted, "权限已开启", 0},
                 {A::Denied, "权限被拒绝", 0},
                 {A::DeniedForever, "权限被拒绝且不再询问", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Replaced per case, so the settings counter starts at 0 and ends at 2 for DeniedForever.
        permissions = DesktopPermissions();
        permissions.SetAnswer(Permissions::kRecordAudio, c.answer);
        permissions.SetAnswer(Permissions::kCamera, A::DeniedForever);  // not the one asked
        Load(R"({"objects": [{"name": "Prompt",
                 "components": [{"type": "MicrophonePermissionPrompt"}]}]})");
        Frames(1);
        LogCapture lines;
        Frames(3);
        EXPECT_EQ(lines.Count(LogLevel::Info, "[Permissions]"), 0) << "no touch, no request";
        for (int press = 0; press < 2; ++press) {
            Input::SetFinger(0, {10, 10}, true);
            Frames(3);  // held: asked once
            Input::SetFinger(0, {10, 10}, false);
            Frames(1);
        }
        EXPECT_EQ(lines.Count(LogLevel::Info, "[Permissions] android.permission.RECORD_AUDIO"), 2);
        EXPECT_EQ(lines.Count(LogLevel::Info, "[Permissions] android.permission.CAMERA"), 0);
        // The Denied text is also the start of the DeniedForever text, so a partial match would
        // confuse the two.
        EXPECT_EQ(Exactly(lines, c.line), 2);
        EXPECT_EQ(permissions.settingsOpened(), 2 * c.settings);
    }
}

}  // namespace
}  // namespace wl::test
