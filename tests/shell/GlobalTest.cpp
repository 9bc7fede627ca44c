/*
 * Checks the app-wide settings, the tablet test, the stored key defaults and the network check.
 * The fixture resets the static state and points the settings service at a store in a temporary
 * directory; tests that need a device or network probe plug in their own. The code under test
 * reaches all of these through static pointers, so a service must be set before the call that uses
 * it.
 */
#include "shell/Global.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/AppState.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/net/DesktopNetworkProbe.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/desktop/device/FileSettingsStore.h"
#include "platform/services/Services.h"
#include "shell/SettingsKeys.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

// Smallest profile used here, in which only the screen size varies.
DeviceProfile Profile(int w, int h) {
    return DeviceProfile::FromJson(
        {{"name", "t"}, {"screen", {w, h}}, {"model", "M"}, {"systemLanguage", "English"}}, "t");
}

class GlobalTest : public ::testing::Test {
protected:
    // State is reset before the store is plugged in, so each test starts with nothing loaded and
    // an empty settings directory.
    void SetUp() override {
        AppState::ResetAll();
        store = std::make_unique<FileSettingsStore>(dir.Path());
        Services::settings = store.get();
    }
    // The service pointers don't own their targets. They are cleared here because the store dies
    // with the fixture, and devices and probes are locals of the test body.
    void TearDown() override {
        Services::settings = nullptr;
        Services::device = nullptr;
        Services::network = nullptr;
        AppState::ResetAll();
    }
    // Declared before the store, so it is destroyed after it and the directory outlasts the store
    // using it.
    TempDir dir;
    std::unique_ptr<FileSettingsStore> store;
};

TEST_F(GlobalTest, FreshInstallationLoadsChineseWithSpellCheckAndSpeech) {
    EXPECT_FALSE(Global::bASRValid) << "speech stays off until the settings are loaded";
    Global::LoadConfig();
    EXPECT_EQ(Global::language, Language::CN);
    EXPECT_TRUE(Global::bSpellCheck);
    EXPECT_TRUE(Global::bASRValid);
    EXPECT_FALSE(Global::bOCRValid);
}

TEST_F(GlobalTest, StoredLanguageAndSpellCheckValues) {
    // Values other than 0 and 1 load too: -1 gives Chinese, while 2 and -2 give English. Spell
    // check is on for 1 and off for both 0 and 2.
    struct Case {
        int32_t lang, spell;
        Language wantLang;
        bool wantSpell;
    } cases[] = {
        {0, 1, Language::CN, true},  {-1, 1, Language::CN, true}, {1, 1, Language::EN, true},
        {2, 0, Language::EN, false}, {-2, 2, Language::EN, false},
    };
    for (const auto& c : cases) {
        store->SetInt("LANGUAGE_KEY", c.lang);
        store->SetInt("SPELL_CHECK", c.spell);
        Global::LoadConfig();
        EXPECT_EQ(Global::language, c.wantLang) << c.lang;
        EXPECT_EQ(Global::bSpellCheck, c.wantSpell) << c.spell;
    }
}

TEST_F(GlobalTest, SaveConfigWritesOnlyTheLanguageAndSurvivesARestart) {
    Global::language = Language::EN;
    Global::SaveConfig();
    // A second store on the same directory stands for the restart. The fallback -1 differs from
    // the expected 1, so a missing key can't pass.
    FileSettingsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("LANGUAGE_KEY", -1), 1);
    EXPECT_FALSE(reopened.HasKey("SPELL_CHECK"));
}

TEST_F(GlobalTest, TabletByScreenRatio) {
    // The ratio is width over height. 1080 / 1920 = 0.5625 is a phone and 1200 / 2000 = 0.6
    // already a tablet, so the limit lies between them; landscape 1920 x 1080 gives 1.78 and
    // counts as a tablet.
    struct Case {
        int w, h;
        bool tablet;
        const char* logged;
    } cases[] = {
        {1080, 1920, false, "W = 1080, H = 1920, r = 0.5625"},
        {1200, 1920, true, "W = 1200, H = 1920, r = 0.625"},
        {1200, 2000, true, "W = 1200, H = 2000, r = 0.6"},
        {1080, 2340, false, "W = 1080, H = 2340, r = 0.46153846"},
        {1920, 1080, true, "W = 1920, H = 1080, r = 1.7777778"},
    };
    for (const auto& c : cases) {
        DesktopDevice device(Profile(c.w, c.h));
        Services::device = &device;
        LogCapture log;
        EXPECT_EQ(Global::isDeviceTablet(), c.tablet) << c.w << "x" << c.h;
        EXPECT_EQ(log.Count(LogLevel::Info, c.logged), 1) << c.logged;
        EXPECT_EQ(log.Count(LogLevel::Info, c.tablet ? "Pad" : "Phone"), 1);
    }
}

TEST_F(GlobalTest, TabletChoiceFollowsARotation) {
    DesktopDevice device(Profile(1080, 1920));
    Services::device = &device;
    EXPECT_FALSE(Global::isDeviceTablet());
    // The same device object turns from 0.5625 to 1.78, so an answer remembered from the first
    // call would fail.
    device.SetScreenSize(1920, 1080);
    EXPECT_TRUE(Global::isDeviceTablet());
}

TEST_F(GlobalTest, PrizeIsTruncatedTowardZero) {
    struct Case {
        float prize;
        int32_t stored;
    } cases[] = {{0.9f, 0}, {-0.5f, 0}, {1.f, 1}, {2.7f, 2}, {-1.5f, -1}};
    // The negative rows tell truncation from rounding down: -1.5 must give -1, where a floor would
    // give -2.
    for (const auto& c : cases) EXPECT_EQ(SettingsKeys::PrizeToInt(c.prize), c.stored) << c.prize;
}

TEST_F(GlobalTest, AbsentKeysReadAsTheirTabledDefaults) {
    // Nothing has been stored yet, so these values come from the key definitions themselves.
    EXPECT_EQ(SettingsKeys::Read(SettingsKeys::SHOW_PRIVACY), 1);
    EXPECT_EQ(SettingsKeys::Read(SettingsKeys::FIRST_RUNNING_APP), 2);
    EXPECT_EQ(SettingsKeys::Read(SettingsKeys::SYSTEM_MESSAGE), "No error message!");
    EXPECT_EQ(SettingsKeys::Read(SettingsKeys::STORY_STORY_PRIZE_KEY), 1);
    EXPECT_EQ(SettingsKeys::Read(SettingsKeys::STORY_NAME_KEY), "");
    SettingsKeys::Write(SettingsKeys::STORY_NAME_KEY, "Cat");
    EXPECT_EQ(store->GetString("STORY_NAME_KEY", ""), "Cat");
}

// A loopback listener and a loopback port that nobody listens on.
struct Loopback {
    int fd = -1;
    int port = 0;
    explicit Loopback(bool listen) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname then tells which.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t len = sizeof(a);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        // Listening is enough for a client to connect, without an accept. The other case gives the
        // port up, so connecting to it is refused, and sets fd to -1 to keep the destructor from
        // closing it again.
        if (listen) ::listen(fd, 4);
        else ::close(fd), fd = -1;
    }
    ~Loopback() {
        if (fd >= 0) ::close(fd);
    }
};

TEST_F(GlobalTest, NetworkProbeAnswers) {
    DesktopNetworkProbe probe;
    Services::network = &probe;
    Loopback open(true), closed(false);
    // A malformed host logs its own line yet still counts as a valid network; of these cases only
    // the refused connection gives false.
    struct Case {
        std::string host;
        bool result;
        const char* logged;
    } cases[] = {
        {"127.0.0.1:" + std::to_string(open.port), true, "网络连接信号正常"},
        {"127.0.0.1:" + std::to_string(closed.port), false, "网络连接无信号"},
        {"bad host!", true, "网络连接信号异常"},
    };
    for (const auto& c : cases) {
        Global::pingHost = c.host;
        LogCapture log;
        EXPECT_EQ(Global::isNetworkValid(), c.result) << c.host;
        EXPECT_EQ(log.Count(LogLevel::Info, c.logged), 1) << c.host;
    }
}

}  // namespace
}  // namespace wl::test
