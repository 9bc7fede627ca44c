/*
 * Runs the AR story scene under a plain phone profile and a maker phone profile, and checks which
 * back end starts and where each outcome leaves the app: in the story, on the quit scene, or with
 * a quit requested. A test picks the profile, scripts the answers by key, opens the story and then
 * moves time forward to either side of an expected delay. Results are read from the active scene,
 * from SystemMessage and Global, and from counted log lines. The table near the middle covers the
 * maker engine's failures.
 */
#include <optional>
#include <string>
#include <vector>

#include "scan/PlatformManager.h"
#include "scan/SessionComponent.h"
#include "shell/Global.h"
#include "shell/SystemMessage.h"
#include "tests/support/ArSceneTest.h"

namespace wl::test {
namespace {

using A = DesktopPermissions::Answer;
constexpr const char* kCamera = SessionComponent::kCameraMessage;

// The name may stand anywhere in the model string and in any case: "nova huawei" matches, while
// "hua wei" does not because the space splits the name. An empty model is not the maker's.
TEST(PlatformManagerTest, TheMakersNameInAnyCaseChoosesItsEngine) {
    const struct {
        const char* model;
        bool maker;
    } cases[] = {{"HUAWEI P40", true}, {"  huawei mate 30 \t", true}, {"HuAwEi", true},
                 {"nova huawei", true}, {"Pixel 7", false}, {"hua wei", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(PlatformManager::IsMakerDevice(c.model), c.maker) << c.model;
}

class ArBackEndTest : public ArSceneTest {
protected:
    // Several answers under one key are given out in order, one per request. ASSERT_TRUE leaves
    // only this helper, so after a rejected key or answer the calling test still runs on with the
    // failure recorded.
    void Outcome(const std::string& key, std::vector<std::string> answers) {
        std::string error;
        ASSERT_TRUE(services->ar().outcomes().Set(key, answers, error)) << error;
    }
    std::string Scene() const { return Engine::Instance().scenes().activeName(); }
    // The quit scene with this message and type, the AR scene recorded to come back to.
    void ExpectQuit(const std::string& message, int type) {
        EXPECT_EQ(Scene(), "Quit");
        EXPECT_EQ(SystemMessage::ReadText(), message);
        EXPECT_EQ(SystemMessage::ReadType(), type);
        EXPECT_EQ(Global::activedSceneName, "Story");
        // The quit scene is on show but the app has not been asked to quit, which separates this
        // ending from the table's cases without a message.
        EXPECT_FALSE(services->device().QuitRequested());
    }
};

TEST_F(ArBackEndTest, EachDeviceRunsItsOwnBackEnd) {
    for (const char* profile : {"phone", "maker-phone"}) {
        SCOPED_TRACE(profile);
        const bool maker = std::string(profile) == "maker-phone";
        // Hides the fixture's log with one that lives for a single pass, so the counts of 1 and 0
        // below are not raised by the profile before.
        LogCapture log;
        UseProfile(profile);
        OpenStory();
        EXPECT_EQ(Global::bHuaweiAR, maker);
        EXPECT_EQ(Active("huaweiAR"), maker);
        EXPECT_EQ(Active("crossPlatformAr"), !maker);
        EXPECT_EQ(log.Count(LogLevel::Info, maker ? "PlatformManager::Start（HUAWEI AR）"
                                                  : "PlatformManager::Start（ARFoundation）"),
                  1);
        // Long enough to pass the two-second wait before the support check, whose log line is
        // counted next.
        Seconds(3);
        EXPECT_EQ(log.Count(LogLevel::Info, "ScanPanel::Start(HUAWEI AR)"), maker ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Info, "检查是否支持ARCore"), maker ? 0 : 1);
        EXPECT_EQ(Scene(), "Story");
    }
}

TEST_F(ArBackEndTest, UnsupportedDeviceEndsOnTheQuitScene) {
    UseProfile("phone");
    Outcome("availability", {"unsupported"});
    OpenStory();
    // Stops just short of the two-second wait; the next step brings the total to 2.9 seconds, past
    // the check and the scene change.
    Seconds(1.9);
    EXPECT_EQ(Scene(), "Story") << "the check waits two seconds";
    Seconds(1);
    ExpectQuit(PlatformManager::kUnsupportedMessage, 0);
}

TEST_F(ArBackEndTest, ADeviceThatNeedsTheServiceGetsItInstalledAndNoSecondCheck) {
    for (const char* install : {"installed", "declined"}) {
        SCOPED_TRACE(install);
        UseProfile("phone");
        Outcome("availability", {"needs-install"});
        Outcome("install", {install});
        OpenStory();
        // The fixture's log spans both passes, so the checks of the first pass must be subtracted.
        // The install line below needs no such step, as its text differs with the answer.
        const int checksBefore = log.Count(LogLevel::Info, "检查是否支持");
        // Leaves room for another two-second check to show up, so a difference of 1 proves that
        // none follows, whether the install succeeded or was declined.
        Seconds(8);
        EXPECT_EQ(log.Count(LogLevel::Info, "检查是否支持") - checksBefore, 1);
        EXPECT_EQ(log.Count(LogLevel::Info, std::string("[ArLayer] install: ") + install), 1);
        EXPECT_EQ(Scene(), "Story");
    }
}

struct MakerCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> outcomes;
    std::optional<A> camera;
    // The quit scene's message and type; no message: the app quits; no type: the AR scene stays.
    std::optional<std::string> message;
    std::optional<int> type;
    // GoogleTest finds this through the argument's type and prints the case name instead of raw
    // bytes when a case fails.
    friend void PrintTo(const MakerCase& c, std::ostream* os) { *os << c.name; }
};

class SessionOutcomes : public ArBackEndTest, public ::testing::WithParamInterface<MakerCase> {};

// Every outcome of the maker engine's installation check and session start: the message and
// type reach the quit scene half a second after the failure, or the app quits.
TEST_P(SessionOutcomes, EndAsTheirTableSays) {
    const MakerCase& c = GetParam();
    UseProfile("maker-phone");
    // Outcomes and the camera answer must be in place before the scene opens, because the engine's
    // checks already run while it opens.
    for (const auto& [key, value] : c.outcomes) Outcome(key, {value});
    if (c.camera) services->permissions().SetAnswer(Permissions::kCamera, *c.camera);
    OpenStory();
    // 0.4 seconds falls before the half-second delay and the total of 0.9 after it, so a failure
    // that left the story at once would be caught here.
    Seconds(0.4);
    EXPECT_EQ(Scene(), "Story");
    Seconds(0.5);
    // Type is tested before message: "InstallOtherError" has neither and must stay in the story,
    // yet it would pass for a quitting case if the message were looked at first.
    if (!c.type) {
        EXPECT_EQ(Scene(), "Story");
        EXPECT_FALSE(services->device().QuitRequested());
        return;
    }
    if (!c.message) {
        EXPECT_TRUE(services->device().QuitRequested());
        EXPECT_EQ(Scene(), "Story");
        return;
    }
    ExpectQuit(*c.message, *c.type);
}

// An empty pair of braces in the last two places is an absent value, not an empty text or a zero.
// "CameraRefused" gets its refusal from the permission service and "CreateCameraDenied" from
// session creation, yet both must end with the camera message and type 1. The case names become
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionOutcomes,
    ::testing::Values(
        MakerCase{"Runs", {}, {}, {}, {}},
        MakerCase{"EngineUnsupported", {{"maker-engine", "unsupported"}}, {}, {}, 0},
        MakerCase{"InstallServerTimeout", {{"maker-install", "server-timeout"}}, {},
                  "网络未连接，华为AR功能请稍后再试。", 0},
        MakerCase{"InstallDeviceNotCompatible", {{"maker-install", "device-not-compatible"}}, {}, {}, 0},
        MakerCase{"InstallSystemNotCompatible", {{"maker-install", "system-not-compatible"}}, {},
                  "您的设备EMUI不支持华为AR功能，\"Wordlark\"将无法正常使用。", 0},
        MakerCase{"InstallDeclined", {{"maker-install", "user-declined"}}, {},
                  "您拒绝当前的安装内容，\"Wordlark\"将无法正常使用。", 0},
        MakerCase{"InstallOtherError", {{"maker-install", "other-error"}}, {}, {}, {}},
        MakerCase{"CameraRefused", {}, A::Denied, kCamera, 1},
        MakerCase{"CreateCameraDenied", {{"maker-create", "camera-permission-denied"}}, {}, kCamera, 1},
        MakerCase{"CreateDeviceNotCompatible", {{"maker-create", "device-not-compatible"}}, {}, {}, 0},
        MakerCase{"CreateServiceTooOld", {{"maker-create", "service-too-old"}}, {},
                  "当前使用的华为AR Engine版本太旧, 请更新至最新版本再重新运行\"Wordlark\"。", 0},
        MakerCase{"CreateServiceNotInstalled", {{"maker-create", "service-not-installed"}}, {},
                  "使用华为AR功能，请先安装AREngine.apk，然后再运行\"Wordlark\"。", 0},
        MakerCase{"ConfigureNotSupported", {{"maker-configure", "configuration-not-supported"}}, {},
                  "您的设备不支持当前AR配置，请将该问题反馈给开发者。", 0},
        MakerCase{"ResumeSystemNotCompatible", {{"maker-resume", "system-not-compatible"}}, {},
                  "您的设备EMUI系统不支持华为AR，\"Wordlark\"将无法正常使用。", 0},
        MakerCase{"ResumeOtherError", {{"maker-resume", "other-error"}}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArBackEndTest, AnInstallRequestAsksAgainWhenTheAppReturns) {
    UseProfile("maker-phone");
    // The first request gets "install-requested" and the connection has to wait; the second, made
    // on return, gets "installed" and lets it begin.
    Outcome("maker-install", {"install-requested", "installed"});
    OpenStory();
    EXPECT_EQ(log.Count(LogLevel::Info, "[MakerAR] install request (user requested: true): install-requested"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "[MakerAR] _connect begin"), 0);
    // Pausing and resuming stands for the user leaving for the installer and coming back. The
    // repeated request then carries false, as it is no longer the user's own.
    Engine::Instance().SetPaused(true);
    Engine::Instance().SetPaused(false);
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Info, "[MakerAR] install request (user requested: false): installed"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "[MakerAR] _connect begin"), 1);
    Seconds(1);
    EXPECT_EQ(Scene(), "Story");
}

// After a failed connection, pausing and resuming leave the session alone.
TEST_F(ArBackEndTest, AFailedConnectionIsNotResumed) {
    UseProfile("maker-phone");
    Outcome("maker-configure", {"configuration-not-supported"});
    OpenStory();
    // Taken after the scene has opened, so a resume logged during the start does not count;
    // equality afterwards means the pause and return added none.
    const int resumes = log.Count(LogLevel::Info, "[MakerAR] resume");
    Engine::Instance().SetPaused(true);
    Engine::Instance().SetPaused(false);
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Info, "[MakerAR] resume"), resumes);
}

}  // namespace
}  // namespace wl::test
