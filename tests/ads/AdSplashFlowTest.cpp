/*
 * Plays splash ads through the controller on the desktop SDK, from the load to the moment the view
 * goes and the splash action runs. A table test scripts the SDK's answer and the child's taps,
 * waits and pauses, then compares action count, view and log. Two further tests cover a splash
 * whose controller is gone and a second load that replaces the first. Loads are answered over
 * later frames, so the tests step frames until a view, a held splash or an action appears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/ads/DesktopSplashAd.h"
#include "platform/engine/runtime/Engine.h"
#include "tests/support/AdControllerFixture.h"

namespace wl::test {
namespace {

using AdSplashFlowTest = AdControllerFixture;

// One splash through the controller: how the SDK answers, what the child does, what follows.
struct FlowCase {
    const char* name;
    const char* load;  // the SDK's answer: ok, error, empty
    const char* type;  // browser, download
    std::vector<std::string> steps;  // "tap NAME", "wait SECONDS", "pause"
    int actions;                     // times the splash action ran
    bool viewAtEnd;                  // the splash still on screen
    std::vector<std::string> logs;   // lines that must appear (level letter first)
};

TEST_F(AdSplashFlowTest, EverySplashEndsInTheSplashActionAndOnlyADownloadClickKeepsItUp) {
    const std::string skip = std::string("tap ") + DesktopSplashAd::kSkip;
    const std::string image = std::string("tap ") + DesktopSplashAd::kImage;
    // An error and an empty answer both run the action once without a splash. A tap on the image
    // ends a browser splash at once, but a download splash stays up until it is skipped or its
    // time runs out: 0.5 + 0.3 seconds leave it showing, 5.2 seconds end it.
    const FlowCase cases[] = {
        {"load error", "error", "browser", {}, 1, false,
         {"E splash load On error:40001, ad request failed (the desktop SDK was told to fail)"}},
        {"no ad", "empty", "browser", {}, 1, false, {}},
        {"skipped", "ok", "browser", {"wait 1", skip}, 1, false, {"I splash OnAdShow: 2", "I splash OnAdSkip"}},
        {"timed out", "ok", "browser", {"wait 5.2"}, 1, false, {"I splash OnAdTimeOver"}},
        {"clicked", "ok", "browser", {image}, 1, false, {"I splash OnAdClicked: 2"}},
        {"closed", "ok", "browser", {"pause"}, 1, false, {"I splash OnAdClose"}},
        {"download clicked", "ok", "download", {"wait 0.5", image, "wait 0.3"}, 0, true,
         {"I splash OnAdShow: 4", "I splash OnAdClicked: 4", "I 下载中，点击下载区域暂停"}},
        {"download clicked, then timed out", "ok", "download", {image, "wait 5.2"}, 1, false,
         {"I splash OnAdClicked: 4", "I 下载完成，点击下载区域重新下载", "I 安装完成，点击下载区域打开",
          "I splash OnAdTimeOver"}},
        {"download clicked, then skipped", "ok", "download", {image, skip}, 1, false,
         {"I splash OnAdClicked: 4", "I splash OnAdSkip"}},
    };
    for (const auto& c : cases) {
        SetUp();
        const size_t mark = Mark();
        std::string error;
        // The outcomes must be set before LoadSplashAd(), which is answered according to them.
        ASSERT_TRUE(sdk->outcomes().Set("load", {c.load}, error));
        ASSERT_TRUE(sdk->outcomes().Set("type", {c.type}, error));
        AdController* controller = Ready();
        int actions = 0;
        controller->LoadSplashAd([&actions] { ++actions; });
        // A failed or empty load shows no view but runs the action, so the wait ends on whichever
        // comes first.
        ASSERT_TRUE(FramesUntil([&] { return actions > 0 || Find(DesktopSplashAd::kView); })) << c.name;
        Frames(1);
        EXPECT_EQ(controller->splashAd != nullptr, std::string(c.load) == "ok") << c.name;
        for (const std::string& step : c.steps) {
            // rfind with position 0 tests for a prefix. "tap " is cut off at 4 characters and
            // "wait " at 5, so "wait 5.2" runs 5.2 seconds. Any other step counts as a pause.
            if (step.rfind("tap ", 0) == 0) {
                Tap(step.substr(4));
            } else if (step.rfind("wait ", 0) == 0) {
                Seconds(std::stod(step.substr(5)));
            } else {
                // The pause is held for two frames before resuming, and the "closed" row expects
                // OnAdClose from it.
                Engine::Instance().SetPaused(true);
                Frames(2);
                Engine::Instance().SetPaused(false);
            }
        }
        Frames(2);
        EXPECT_EQ(actions, c.actions) << c.name;
        EXPECT_EQ(Find(DesktopSplashAd::kView) != nullptr, c.viewAtEnd) << c.name;
        for (const std::string& line : c.logs) {
            // The first letter picks the level and substr(2) drops it with its space. The line
            // must appear exactly once in this row.
            LogLevel level = line[0] == 'E' ? LogLevel::Error : LogLevel::Info;
            EXPECT_EQ(Since(mark, level, line.substr(2)), 1) << c.name << ": " << line;
        }
        // The bool compares as a number: one error line for the "error" answer, none for the
        // others.
        EXPECT_EQ(Since(mark, LogLevel::Error, "splash load On error"), std::string(c.load) == "error")
            << c.name;
        TearDown();
    }
}

TEST_F(AdSplashFlowTest, ASplashOutlivingItsControllerIsStillRemovedWhenItEnds) {
    AdController* controller = Ready();
    int actions = 0;
    // The controller pointer is not used after this call, because the scene change below ends the
    // controller.
    controller->LoadSplashAd([&actions] { ++actions; });
    ASSERT_TRUE(FramesUntil([&] { return Find(DesktopSplashAd::kView) != nullptr; }));
    // The scene that carried the controller ends; the splash lies over the next one.
    Engine::Instance().scenes().Activate("Next", nlohmann::json::array());
    Frames(1);
    // The splash must have survived the scene change, or the tap would have nothing to hit.
    ASSERT_NE(Find(DesktopSplashAd::kView), nullptr);
    const size_t mark = Mark();
    Tap(DesktopSplashAd::kSkip);
    Frames(2);
    EXPECT_EQ(Find(DesktopSplashAd::kView), nullptr);
    EXPECT_EQ(Since(mark, LogLevel::Info, "[AdSdk] splash view removed"), 1);
    EXPECT_EQ(actions, 0) << "the action went with its controller";
}

TEST_F(AdSplashFlowTest, ALoadReplacesTheSplashHeldAndTheLatestActionRuns) {
    AdController* controller = Ready();
    std::vector<std::string> ran;
    controller->LoadSplashAd([&ran] { ran.push_back("first"); });
    ASSERT_TRUE(FramesUntil([&] { return controller->splashAd != nullptr; }));
    auto first = controller->splashAd;
    controller->LoadSplashAd([&ran] { ran.push_back("second"); });
    // No frame has run since the second load, so the held splash is dropped inside LoadSplashAd()
    // itself and not when the new one arrives.
    EXPECT_EQ(controller->splashAd, nullptr) << "the held splash goes first";
    ASSERT_TRUE(FramesUntil([&] { return controller->splashAd != nullptr; }));
    EXPECT_NE(controller->splashAd, first);
    Frames(1);
    Tap(DesktopSplashAd::kSkip);
    Frames(2);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // Disposing is also allowed after the splash was skipped, and leaves the field null.
    controller->DisposeSplashAd();
    EXPECT_EQ(controller->splashAd, nullptr);
}

}  // namespace
}  // namespace wl::test
