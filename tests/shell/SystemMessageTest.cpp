/*
 * Sends system messages from a loaded scene and checks what is stored, which scene is recorded for
 * the return and which scene ends up active. The stored values are there at once but the scene
 * switch waits for the end of the frame, so the tests run frames before they look for the quit
 * scene.
 */
#include "shell/SystemMessage.h"

#include "shell/Global.h"
#include "shell/QuitPanel.h"
#include "tests/support/PanelSceneTest.h"

namespace wl::test {
namespace {

class SystemMessageTest : public PanelSceneTest {
protected:
    std::string Scene() const { return Engine::Instance().scenes().activeName(); }
};

TEST_F(SystemMessageTest, WritesRecordsAndLoadsTheQuitSceneBeforeTheSwitch) {
    LoadAppScene("Story");
    SystemMessage::Send(SystemMessage::kCameraPermission, "需要相机");
    EXPECT_EQ(store->GetInt("SYSTEM_MESSAGE_TYPE", -1), 1);
    EXPECT_EQ(store->GetString("SYSTEM_MESSAGE", ""), "需要相机");
    EXPECT_EQ(Global::activedSceneName, "Story");
    EXPECT_EQ(Scene(), "Story") << "the switch comes at the end of the frame";
    Frames(2);
    EXPECT_EQ(Scene(), "Quit");
    EXPECT_EQ(Find("infoLabel")->GetComponent<Text>()->text, "需要相机");
    EXPECT_TRUE(Active("okButton"));
}

TEST_F(SystemMessageTest, TypeFirstAndTextLater) {
    LoadAppScene("Story");
    SystemMessage::WriteType(SystemMessage::kFatal);
    Seconds(0.5);
    EXPECT_EQ(Scene(), "Story");
    // Sending only a text keeps the type written before it, here 0, so the quit scene has no ok
    // button.
    SystemMessage::Send("您拒绝当前的安装内容，\"Wordlark\"将无法正常使用。");
    Frames(2);
    EXPECT_EQ(Scene(), "Quit");
    EXPECT_EQ(SystemMessage::ReadType(), 0);
    EXPECT_FALSE(Active("okButton"));
}

TEST_F(SystemMessageTest, NothingToShowQuitsTheApp) {
    LoadAppScene("Story");
    // A marker unlike the current scene "Story": if an empty message recorded the scene, the
    // marker would be overwritten.
    Global::activedSceneName = "Earlier";
    SystemMessage::Send(SystemMessage::kFatal, "");
    Frames(2);
    EXPECT_TRUE(device->QuitRequested());
    EXPECT_EQ(Scene(), "Story");
    EXPECT_EQ(Global::activedSceneName, "Earlier");
    EXPECT_FALSE(store->HasKey("SYSTEM_MESSAGE"));
}

TEST_F(SystemMessageTest, AMessageOnTheQuitSceneKeepsTheSceneToReturnTo) {
    LoadAppScene("Story");
    SystemMessage::Send(SystemMessage::kFatal, "first");
    Frames(2);
    SystemMessage::Send(SystemMessage::kCameraPermission, "second");
    Frames(2);
    // The second message is sent from "Quit" itself. Recording that name would make the panel
    // return to itself instead of to the story.
    EXPECT_EQ(Global::activedSceneName, "Story");
    EXPECT_EQ(Find("infoLabel")->GetComponent<Text>()->text, "second");
}

TEST_F(SystemMessageTest, ReadsTheAbsentValues) {
    EXPECT_EQ(SystemMessage::ReadText(), "No error message!");
    EXPECT_EQ(SystemMessage::ReadType(), 0);
}

}  // namespace
}  // namespace wl::test
