/*
 * Shows splash ads through the splash manager and checks the view, the count-down, the reports and
 * the simulated download. Show starts the SDK, loads an ad, attaches both listeners and only then
 * hands the ad to the manager, so the first report is caught as well; tests then move time on with
 * Seconds and compare `events`. Outcomes such as the ad type must be set before Show, since the
 * load happens inside it. The end of a splash and the removal of its view are separate: the view
 * stays until Remove asks the manager to destroy it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/ads/AdView.h"
#include "platform/desktop/ads/DesktopSplashAd.h"
#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiClasses.h"
#include "platform/services/ads/AdNative.h"
#include "tests/support/AdSdkFixture.h"

namespace wl::test {
namespace {

// A splash shown by the splash manager, with every event it reports written down.
class DesktopSplashAdTest : public AdSdkFixture {
protected:
    // Returns null when the load fails: the error callback sets `done` without an ad, so the wait
    // ends in both cases.
    std::shared_ptr<SplashAd> Load() {
        std::shared_ptr<SplashAd> ad;
        bool done = false;
        SplashAdListener l;
        l.onSplashAdLoad = [&](std::shared_ptr<SplashAd> a) { ad = a, done = true; };
        l.onError = [&](int, const std::string&) { done = true; };
        AdSlot slot;
        slot.codeId = "wordlark-splash";
        sdk->CreateAdNative()->LoadSplashAd(slot, l);
        EXPECT_TRUE(FramesUntil([&] { return done; }));
        return ad;
    }
    // Loads and shows a splash; events and download states go to `events`.
    std::shared_ptr<SplashAd> Show() {
        EXPECT_TRUE(Start());
        auto ad = Load();
        if (!ad) return nullptr;
        SplashAdInteractionListener l;
        l.onAdShow = [this](int type) { events.push_back("show " + std::to_string(type)); };
        l.onAdClicked = [this](int type) { events.push_back("click " + std::to_string(type)); };
        l.onAdSkip = [this] { events.push_back("skip"); };
        l.onAdTimeOver = [this] { events.push_back("time over"); };
        l.onAdClose = [this] { events.push_back("close"); };
        ad->SetSplashInteractionListener(l);
        AdDownloadListener d;
        // Builds one callback for each download state. The inner lambda copies `what`, which
        // points to a string literal, so it stays valid after Show returns. The percentage is a
        // whole-number division: a quarter of the total gives "active 25". The total must not be
        // zero.
        auto progress = [this](const char* what) {
            return [this, what](int64_t total, int64_t now, const std::string&, const std::string&) {
                events.push_back(std::string(what) + " " + std::to_string(now * 100 / total));
            };
        };
        d.onDownloadActive = progress("active");
        d.onDownloadPaused = progress("paused");
        d.onDownloadFailed = progress("failed");
        d.onDownloadFinished = [this](int64_t, const std::string&, const std::string&) { events.push_back("finished"); };
        d.onInstalled = [this](const std::string&, const std::string&) { events.push_back("installed"); };
        ad->SetDownloadListener(d);
        SplashManager()->Call(AdSdk::kShowSplashAd, Activity(), ad->AndroidObject());
        Frames(1);
        return ad;
    }
    // Gives "(none)" when the button or its label is missing, so a comparison fails with a
    // readable text instead of a null access.
    std::string SkipText() {
        GameObject* skip = Find(DesktopSplashAd::kSkip);
        Text* t = skip ? skip->GetComponentInChildren<Text>() : nullptr;
        return t ? t->text : "(none)";
    }
    void Remove() { SplashManager()->Call(AdSdk::kDestroySplashView, Activity()); }
    std::vector<std::string> events;
};

TEST_F(DesktopSplashAdTest, CoversTheScreenAndCountsTheSecondsDownToItsTimeOver) {
    ASSERT_NE(Show(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"show 2"});
    GameObject* view = Find(DesktopSplashAd::kView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetComponent<Canvas>()->sortingOrder, AdView::kSortingOrder);
    GameObject* image = Find(DesktopSplashAd::kImage);
    ASSERT_NE(image, nullptr);
    Rect r = static_cast<RectTransform*>(image->transform())->ScreenRect();
    EXPECT_EQ(r, (Rect{0, 0, 1080, 1920})) << "the whole screen";
    EXPECT_NE(image->GetComponent<Image>()->sprite, nullptr);
    // The label rounds the remaining time up: just after the start nearly 5 s are left and it
    // reads 5; after 1 s it reads 4.
    EXPECT_EQ(SkipText(), "跳过 5");
    Seconds(1);
    EXPECT_EQ(SkipText(), "跳过 4");
    // 4.5 s have passed, so about half a second is left, which still reads 1.
    Seconds(3.5);
    EXPECT_EQ(SkipText(), "跳过 1");
    EXPECT_EQ(events.size(), 1u);
    // Brings the total to 5.1 s, just past the five-second end.
    Seconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"show 2", "time over"}));
    EXPECT_NE(Find(DesktopSplashAd::kView), nullptr) << "the app removes the view, not the SDK";
    Seconds(2);
    EXPECT_EQ(events.size(), 2u) << "nothing after the end";
    Remove();
    Frames(1);
    EXPECT_EQ(Find(DesktopSplashAd::kView), nullptr);
}

TEST_F(DesktopSplashAdTest, ReportsSkipsClicksAndClosesOnceAndThenNothingMore) {
    // `taps` are carried out in order and `events` is what must be reported first. In the browser
    // cases the first action ends the splash, so the skip or click after it must add nothing. In
    // the download case the click leaves the splash running, so the skip still counts.
    struct Case {
        const char* name;
        const char* type;
        std::vector<std::string> taps;  // object names, or "pause"
        std::vector<std::string> events;
    } cases[] = {
        {"skip", "browser", {DesktopSplashAd::kSkip, DesktopSplashAd::kImage}, {"show 2", "skip"}},
        {"click", "browser", {DesktopSplashAd::kImage, DesktopSplashAd::kSkip}, {"show 2", "click 2"}},
        {"background", "browser", {"pause", DesktopSplashAd::kSkip}, {"show 2", "close"}},
        {"download click, then skip", "download", {DesktopSplashAd::kImage, DesktopSplashAd::kSkip},
         {"show 4", "click 4", "active 0", "skip"}},
    };
    for (const auto& c : cases) {
        // GoogleTest has already run SetUp for the test and runs TearDown after it, so both must
        // bear being repeated. The explicit calls give each case a fresh fixture, and `events`, a
        // member of this class, is cleared by hand.
        SetUp();
        events.clear();
        std::string error;
        ASSERT_TRUE(sdk->outcomes().Set("type", {c.type}, error));
        ASSERT_NE(Show(), nullptr) << c.name;
        for (const std::string& tap : c.taps) {
            if (tap == "pause") {
                // Stands for the app going to the background: the splash must report its close,
                // and resuming must not bring it back to life.
                Engine::Instance().SetPaused(true);
                Frames(2);
                Engine::Instance().SetPaused(false);
            } else {
                Tap(tap);
            }
        }
        // Longer than the five-second count-down, so a time over wrongly sent after the end would
        // show up in `events`.
        Seconds(6);
        // Guards the comparison below, which would otherwise build an iterator past the end of
        // `events`.
        ASSERT_GE(events.size(), c.events.size()) << c.name;
        EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + c.events.size()), c.events)
            << c.name;
        // Only a download that goes on behind the ended splash reports further.
        for (size_t i = c.events.size(); i < events.size(); ++i)
            EXPECT_TRUE(events[i].rfind("active", 0) == 0 || events[i] == "finished" ||
                        events[i] == "installed")
                << c.name << ": " << events[i];
        EXPECT_NE(Find(DesktopSplashAd::kView), nullptr) << c.name << ": still there until removed";
        Remove();
        TearDown();
    }
}

TEST_F(DesktopSplashAdTest, ADownloadTypeSplashRunsItsDownloadAndKeepsCountingDown) {
    std::string error;
    ASSERT_TRUE(sdk->outcomes().Set("type", {"download"}, error));
    ASSERT_NE(Show(), nullptr);
    Tap(DesktopSplashAd::kImage);
    Tap(DesktopSplashAd::kImage);  // pauses
    // The download is paused during this second, so no progress is reported and it goes on from 0.
    Seconds(1);
    Tap(DesktopSplashAd::kImage);  // goes on
    Seconds(2.5);
    EXPECT_EQ(events, (std::vector<std::string>{"show 4", "click 4", "active 0", "click 4",
                                                "paused 0", "click 4", "active 0", "active 25",
                                                "active 50", "active 75", "finished",
                                                "installed"}));
    // About 5.5 s have passed since the show, so the count-down has run out although three clicks
    // were made.
    Seconds(2);
    EXPECT_EQ(events.back(), "time over") << "a click on a download does not stop the count-down";

    SetUp();
    events.clear();
    ASSERT_TRUE(sdk->outcomes().Set("type", {"download"}, error));
    ASSERT_TRUE(sdk->outcomes().Set("download", {"failed"}, error));
    ASSERT_NE(Show(), nullptr);
    Tap(DesktopSplashAd::kImage);
    // Long enough for the step to 25 and for the failure at 50.
    Seconds(1.2);
    EXPECT_EQ(events, (std::vector<std::string>{"show 4", "click 4", "active 0", "active 25",
                                                "failed 50"}));
    Tap(DesktopSplashAd::kImage);
    // 1.2 s and 2.7 s make 3.9 s, still short of the count-down's end, so "installed" can be the
    // last entry and not "time over".
    Seconds(2.7);
    EXPECT_EQ(events.back(), "installed") << "a second try goes through";
}

TEST_F(DesktopSplashAdTest, LiesAboveTheAppAndStaysWhileTheAppsScenesChange) {
    // A scene of the app with a full-screen button of its own.
    auto appScene = R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas",
        "fields": {"sortingOrder": 100}}], "children": [{"name": "AppButton", "rect": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]}]})";
    // The scene below names its components by type, so the classes have to be in the registry
    // before it is activated.
    Transform::Register(Registry::Instance());
    RectTransform::Register(Registry::Instance());
    UiClasses::Register(Registry::Instance());
    ASSERT_NE(Show(), nullptr);
    Seconds(2);
    Engine::Instance().scenes().Activate("Next", nlohmann::json::parse(appScene));
    Frames(1);
    ASSERT_NE(Find(DesktopSplashAd::kView), nullptr) << "built again in the new scene";
    EXPECT_EQ(SkipText(), "跳过 3") << "with the count-down where it was";
    // (540, 960) is the middle of the 1080 by 1920 screen, where the ad's image and the app's
    // button overlap.
    EXPECT_EQ(EventSystem::RaycastUI({540, 960}), Find(DesktopSplashAd::kImage))
        << "a tap reaches the ad, not the app beneath";
    Tap(DesktopSplashAd::kSkip);
    EXPECT_EQ(events.back(), "skip");
    Remove();
    Frames(1);
    EXPECT_EQ(Find(DesktopSplashAd::kView), nullptr);
    // The same point now hits the app's button, which shows that it lay beneath the ad and that
    // nothing invisible was left over it.
    EXPECT_EQ(EventSystem::RaycastUI({540, 960}), Find("AppButton"));
    Engine::Instance().scenes().Activate("Again", nlohmann::json::parse(appScene));
    Frames(1);
    EXPECT_EQ(Find(DesktopSplashAd::kView), nullptr) << "a removed view stays away";
}

TEST_F(DesktopSplashAdTest, TheSdksLabelsFollowTheDevicesLanguage) {
    // The SDK is made anew with the language before Show starts it and loads the ad; the other
    // tests see the Chinese labels.
    MakeSdk("English");
    ASSERT_NE(Show(), nullptr);
    EXPECT_EQ(SkipText(), "Skip 5");
    GameObject* tag = Find("SplashAdTag");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetComponentInChildren<Text>()->text, "Ad");
}

TEST_F(DesktopSplashAdTest, TheManagerShowsOnlyLoadedSplashesAndNeedsTheActivity) {
    ASSERT_TRUE(Start());
    auto ad = Load();
    ASSERT_NE(ad, nullptr);
    auto manager = SplashManager();
    // First a null activity with a proper ad, then a proper activity with an object that is no
    // splash. Both are refused with the same message, hence the count of 2 below.
    manager->Call(AdSdk::kShowSplashAd, std::shared_ptr<JavaObject>(), ad->AndroidObject());
    manager->Call(AdSdk::kShowSplashAd, Activity(), Activity());
    Frames(1);
    EXPECT_EQ(Find(DesktopSplashAd::kView), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "showSplashAd needs the activity"), 2);
    EXPECT_EQ(SplashManager(), manager) << "one manager";
}

}  // namespace
}  // namespace wl::test
