#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Routine.h"
#include "platform/services/ar/ArSession.h"
#include "tests/support/ArSimTest.h"

namespace wl::test {
namespace {

// Runs the cross-platform availability check as an AR scene's routine does, noting the state
// it ends in and the time each step finished.
class AvailabilityCheck : public Component {
    WL_COMPONENT(AvailabilityCheck, Component)
public:
    std::vector<std::string> seen;
    double checkedAt = -1, installedAt = -1;
    void Start() override { StartCoroutine(Check()); }
    Routine Check() {
        co_await ArSession::CheckAvailability();
        checkedAt = Time::time();
        seen.push_back(ArSessionStateName(ArSession::state()));
        if (ArSession::state() != ArSessionState::NeedsInstall) co_return;
        co_await ArSession::Install();
        installedAt = Time::time();
        seen.push_back(ArSessionStateName(ArSession::state()));
    }
};

class DesktopArLayerTest : public ArSimTest {
protected:
    AvailabilityCheck* AddCheck() {
        return AddObject("Check")->AddComponent<AvailabilityCheck>();
    }
    ArSession* AddSession() { return AddObject("Session")->AddComponent<ArSession>(); }
};

// Every answer of the availability check and of the installation ends the check in its state;
// each answer arrives some frames after it was asked.
TEST_F(DesktopArLayerTest, AvailabilityAndInstallAnswerAsTheOutcomesSay) {
    struct Case {
        std::vector<std::string> availability, install;
        std::vector<std::string> seen;
        ArSessionState after;  // with no session in the scene
    } cases[] = {
        {{"supported"}, {"installed"}, {"Ready"}, ArSessionState::Ready},
        {{"unsupported"}, {"installed"}, {"Unsupported"}, ArSessionState::Unsupported},
        {{"needs-install"}, {"installed"}, {"NeedsInstall", "Ready"}, ArSessionState::Ready},
        {{"needs-install"}, {"declined"}, {"NeedsInstall", "NeedsInstall"},
         ArSessionState::NeedsInstall},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Make();
        std::string error;
        ASSERT_TRUE(sim->outcomes().Set("availability", c.availability, error)) << error;
        ASSERT_TRUE(sim->outcomes().Set("install", c.install, error)) << error;
        EXPECT_EQ(ArSession::state(), ArSessionState::None);
        AvailabilityCheck* check = AddCheck();
        Frames(2);
        EXPECT_EQ(ArSession::state(), ArSessionState::CheckingAvailability);
        Seconds(1);
        EXPECT_EQ(check->seen, c.seen) << c.availability[0] << "/" << c.install[0];
        EXPECT_EQ(ArSession::state(), c.after);
        EXPECT_GE(check->checkedAt, DesktopArLayer::kCheckSeconds);
        if (c.seen.size() > 1) {
            EXPECT_GE(check->installedAt - check->checkedAt, DesktopArLayer::kInstallSeconds);
        }
        EXPECT_TRUE(Logged("[ArLayer] availability: " + c.availability[0]));
    }
}

// An enabled session on a supported device checks by itself and then tracks; only then does
// the camera picture show.
TEST_F(DesktopArLayerTest, AnEnabledSessionStartsTrackingOnASupportedDevice) {
    Make({{"camera", {{"picture", "platform/desktop/profiles/camera/table.jpg"}}}},
         WORDLARK_DEFAULT_ROOT);
    AddSession();
    std::vector<ArSessionState> states;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        if (states.empty() || states.back() != ArSession::state()) states.push_back(ArSession::state());
    }
    EXPECT_EQ(states, (std::vector<ArSessionState>{ArSessionState::CheckingAvailability,
                                                   ArSessionState::SessionInitializing,
                                                   ArSessionState::SessionTracking}));
    EXPECT_EQ(sim->PictureName(), DesktopCameraFeed::kPictureName);
    EXPECT_TRUE(Logged("[ArLayer] session tracking"));
}

TEST_F(DesktopArLayerTest, ASessionOnAnUnsupportedDeviceNeverTracksOrShowsTheCamera) {
    Make({{"availability", "unsupported"},
          {"camera", {{"picture", "platform/desktop/profiles/camera/table.jpg"}}}},
         WORDLARK_DEFAULT_ROOT);
    AddSession();
    Seconds(2);
    EXPECT_EQ(ArSession::state(), ArSessionState::Unsupported);
    EXPECT_EQ(sim->PictureName(), "");
}

// The next check answers what is chosen now: a device that stops being supported stops its
// session, and a disabled session leaves the device Ready.
TEST_F(DesktopArLayerTest, ALaterCheckAndDisablingEndTheSession) {
    Make();
    ArSession* session = AddSession();
    Seconds(1);
    ASSERT_EQ(ArSession::state(), ArSessionState::SessionTracking);
    session->set_enabled(false);
    EXPECT_EQ(ArSession::state(), ArSessionState::Ready);
    session->set_enabled(true);
    Seconds(1);
    ASSERT_EQ(ArSession::state(), ArSessionState::SessionTracking);

    std::string error;
    ASSERT_TRUE(sim->outcomes().Set("availability", {"unsupported"}, error));
    AvailabilityCheck* check = AddCheck();
    Seconds(0.5);
    EXPECT_EQ(check->seen, std::vector<std::string>{"Unsupported"});
    EXPECT_FALSE(sim->world().sessionRunning());
}

TEST_F(DesktopArLayerTest, WithoutALayerTheDeviceIsUnsupportedAtOnce) {
    AvailabilityCheck* check = AddCheck();
    Frames(2);
    EXPECT_EQ(check->seen, std::vector<std::string>{"Unsupported"});
    EXPECT_EQ(ArSession::LayerName(), "");
}

TEST_F(DesktopArLayerTest, TheLayerNamesItselfAndItsService) {
    Make();
    EXPECT_EQ(ArSession::LayerName(), "ARFoundation");
    EXPECT_EQ(ArSession::ServiceName(), "ARCore");
}

}  // namespace
}  // namespace wl::test
