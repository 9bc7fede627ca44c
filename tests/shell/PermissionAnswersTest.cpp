#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/device/DesktopPermissions.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/desktop/script/PermissionScriptCommands.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/engine/runtime/Engine.h"

namespace wl::test {
namespace {

using A = DesktopPermissions::Answer;

// A null argument leaves the "permissions" key out altogether; other values go in as they are,
// malformed ones included, so that the tests can see them refused.
DeviceProfile WithPermissions(const nlohmann::json& permissions) {
    nlohmann::json doc = {{"name", "p"}, {"screen", {1080, 1920}}, {"model", "M"},
                          {"systemLanguage", "English"}};
    if (!permissions.is_null()) doc["permissions"] = permissions;
    return DeviceProfile::FromJson(doc, "p");
}

TEST(PermissionAnswersTest, EachAnswerGivesItsResult) {
    struct Case {
        A answer;
        PermissionResult result;
        bool held;
        int dialogs;  // from the engine's own request
    } cases[] = {{A::Granted, PermissionResult::Granted, true, 0},
                 {A::Denied, PermissionResult::ShouldAsk, false, 1},
                 {A::DeniedForever, PermissionResult::Denied, false, 0},
                 {A::GrantedWhenAsked, PermissionResult::Granted, true, 0}};
    for (const auto& c : cases) {
        DesktopPermissions p;
        p.SetAnswer(Permissions::kCamera, c.answer);
        // This request has to come before the held check: GrantedWhenAsked is held only because it
        // has just been asked.
        EXPECT_EQ(p.RequestPermission(Permissions::kCamera), c.result);
        EXPECT_EQ(p.HasPermission(Permissions::kCamera), c.held);
        // Shows a dialog only for Denied. Granted and GrantedWhenAsked are held by now, and
        // DeniedForever is refused without one.
        p.RequestUserPermission(Permissions::kCamera);
        EXPECT_EQ(p.dialogsShown(), c.dialogs);
        EXPECT_EQ(p.RequestPermission(Permissions::kRecordAudio), PermissionResult::Granted)
            << "a permission not named is granted";
    }
}

// Not held until the app asks; the user then grants it, through either request.
TEST(PermissionAnswersTest, GrantedWhenAskedIsHeldOnceAsked) {
    DesktopPermissions blocking;
    blocking.SetAnswer(Permissions::kCamera, A::GrantedWhenAsked);
    EXPECT_FALSE(blocking.HasPermission(Permissions::kCamera));
    EXPECT_EQ(blocking.RequestPermission(Permissions::kCamera), PermissionResult::Granted);
    EXPECT_TRUE(blocking.HasPermission(Permissions::kCamera));

    // The same answer set by profile and asked through the engine's request, which returns nothing
    // here; the dialog count and the held check show its effect.
    DesktopPermissions engine(WithPermissions({{"android.permission.CAMERA", "granted-when-asked"}}));
    EXPECT_FALSE(engine.HasPermission(Permissions::kCamera));
    engine.RequestUserPermission(Permissions::kCamera);
    EXPECT_EQ(engine.dialogsShown(), 1);
    EXPECT_TRUE(engine.HasPermission(Permissions::kCamera));
    engine.RequestUserPermission(Permissions::kCamera);
    EXPECT_EQ(engine.dialogsShown(), 1) << "no dialog for a held permission";
}

TEST(PermissionAnswersTest, ProfileNamesTheAnswers) {
    DesktopPermissions p(WithPermissions({{"android.permission.CAMERA", "denied-forever"},
                                          {"android.permission.RECORD_AUDIO", "denied"}}));
    EXPECT_EQ(p.AnswerFor(Permissions::kCamera), A::DeniedForever);
    EXPECT_EQ(p.AnswerFor(Permissions::kRecordAudio), A::Denied);
    // With no permissions in the profile, the camera falls back to Granted.
    EXPECT_EQ(DesktopPermissions(WithPermissions(nullptr)).AnswerFor(Permissions::kCamera),
              A::Granted);
}

// Covers an unknown word, a value that isn't a string, and a list in place of an object. The
// message must name the permission, or the whole "permissions" entry when no single one is at
// fault.
TEST(PermissionAnswersTest, BadProfileEntriesAreRefusedByName) {
    struct Case {
        nlohmann::json permissions;
        std::string named;
    } cases[] = {{{{"android.permission.CAMERA", "maybe"}}, "android.permission.CAMERA"},
                 {{{"android.permission.CAMERA", 1}}, "android.permission.CAMERA"},
                 {nlohmann::json::array({"granted"}), "\"permissions\""}};
    for (const auto& c : cases) {
        // Reading the profile and building the permissions are both inside the try, so either step
        // may throw.
        try {
            DesktopPermissions p(WithPermissions(c.permissions));
            ADD_FAILURE() << c.permissions.dump();
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(PermissionAnswersTest, ScriptCommandsSetTheAnswerFromThenOn) {
    DesktopPermissions p;
    std::vector<std::pair<int, std::string>> sent;
    int frames = 0;
    // The callback returns false from its 1000th call on. The count isn't reset between runs, so
    // all the scripts below share it.
    ScriptRunner runner(Engine::Instance(), [&] { return ++frames < 1000; });
    // The commands get the permissions through a callback, and system messages land in `sent` as a
    // type and a text.
    PermissionScriptCommands::Install(
        runner, [&] { return &p; },
        [&](int type, const std::string& text) { sent.emplace_back(type, text); });
    ASSERT_EQ(runner.Run("deny-forever android.permission.CAMERA\n"
                         "deny android.permission.RECORD_AUDIO\n"
                         "system-message 1 \"needs the camera\"\n",
                         "t"),
              0);
    // The answers outlive the script that set them: they are read after the run has ended.
    EXPECT_EQ(p.RequestPermission(Permissions::kCamera), PermissionResult::Denied);
    EXPECT_EQ(p.RequestPermission(Permissions::kRecordAudio), PermissionResult::ShouldAsk);
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{{1, "needs the camera"}}));
    // A later script replaces the earlier answer for the camera, from refused for good to granted.
    ASSERT_EQ(runner.Run("grant android.permission.CAMERA\n", "t"), 0);
    EXPECT_EQ(p.RequestPermission(Permissions::kCamera), PermissionResult::Granted);
    ASSERT_EQ(runner.Run("grant-when-asked android.permission.RECORD_AUDIO\n", "t"), 0);
    // Reads the answer without requesting, since a request would make the permission held.
    EXPECT_EQ(p.AnswerFor(Permissions::kRecordAudio), A::GrantedWhenAsked);
    // Here "one" stands where the number belongs, so the run returns 1 instead of 0.
    EXPECT_EQ(runner.Run("system-message one text\n", "t"), 1) << "the type is a number";
}

}  // namespace
}  // namespace wl::test
