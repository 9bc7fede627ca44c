/*
 * Plays reward and full-screen videos on the desktop SDK and checks their buttons, reports and
 * end. LoadReward starts the SDK, waits until the video is cached or the load has failed, and then
 * attaches the interaction listener; the full-screen test does its own loading. Load and playback
 * reports share `events`, so a comparison of the whole list covers both phases in order. Outcomes
 * are set before the load whose answer they should shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/ads/DesktopFullScreenVideoAd.h"
#include "platform/desktop/ads/DesktopRewardVideoAd.h"
#include "platform/services/ads/AdNative.h"
#include "platform/services/ads/FullScreenVideoAd.h"
#include "platform/services/ads/RewardVideoAd.h"
#include "tests/support/AdSdkFixture.h"

namespace wl::test {
namespace {

class DesktopVideoAdTest : public AdSdkFixture {
protected:
    std::shared_ptr<RewardVideoAd> LoadReward(const std::string& slotId = "wordlark-reward") {
        EXPECT_TRUE(Start());
        std::shared_ptr<RewardVideoAd> ad;
        RewardVideoAdListener l;
        l.onError = [this](int code, const std::string&) { events.push_back("error " + std::to_string(code)); };
        l.onRewardVideoAdLoad = [&](std::shared_ptr<RewardVideoAd> a) { ad = a, events.push_back("loaded"); };
        l.onRewardVideoCached = [this] { events.push_back("cached"); };
        AdSlot slot;
        slot.codeId = slotId;
        sdk->CreateAdNative()->LoadRewardVideoAd(slot, l);
        // "loaded" is an intermediate state; the wait ends with "cached" or an error. `events`
        // must be empty on entry, since an older last entry would satisfy the condition at once.
        EXPECT_TRUE(FramesUntil([this] { return !events.empty() && events.back() != "loaded"; }));
        // A failed load leaves no ad to listen to, and null is returned with the error as the last
        // entry.
        if (ad) {
            RewardAdInteractionListener i;
            i.onAdShow = [this] { events.push_back("show"); };
            i.onAdClose = [this] { events.push_back("close"); };
            i.onVideoComplete = [this] { events.push_back("complete"); };
            i.onAdVideoBarClick = [this] { events.push_back("bar"); };
            i.onRewardVerify = [this](bool ok, int amount, const std::string& name) {
                events.push_back("verify " + std::string(ok ? "true " : "false ") +
                                 std::to_string(amount) + " " + name);
            };
            ad->SetRewardAdInteractionListener(i);
        }
        return ad;
    }
    std::vector<std::string> events;
};

TEST_F(DesktopVideoAdTest, ARewardVideoPlaysToItsEndThenTheRewardIsCheckedAndItWaitsToClose) {
    auto ad = LoadReward();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "cached"}));
    ad->ShowRewardVideoAd();
    Frames(1);
    ASSERT_NE(Find("RewardAdView"), nullptr);
    EXPECT_EQ(Find("RewardAdClose"), nullptr) << "no close while the video plays";
    Tap("RewardAdImage");
    // Covers the rest of the video and the reward check after it. The tap on the picture is
    // reported as "bar" and does not stop playback, and completion comes before the verification.
    Seconds(5);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "cached", "show", "bar", "complete",
                                                "verify true 3 星星"}));
    ASSERT_NE(Find("RewardAdClose"), nullptr);
    Tap("RewardAdClose");
    EXPECT_EQ(events.back(), "close");
    EXPECT_EQ(Find("RewardAdView"), nullptr);
    // The listener and the ad object are still there, but a closed video must not open a second
    // time.
    ad->ShowRewardVideoAd();
    Frames(1);
    EXPECT_EQ(Find("RewardAdView"), nullptr) << "a video plays once";
}

TEST_F(DesktopVideoAdTest, TheRewardCheckSaysWhatTheOutcomesSaidAtItsLoad) {
    std::string error;
    ASSERT_TRUE(sdk->outcomes().Set("reward", {"refused"}, error));
    auto ad = LoadReward();
    // Changed between load and show, so the expected "verify false" proves that the answer was
    // fixed at the load.
    ASSERT_TRUE(sdk->outcomes().Set("reward", {"verified"}, error));
    ad->ShowRewardVideoAd();
    Seconds(5.2);
    EXPECT_EQ(events.back(), "verify false 3 星星");
}

TEST_F(DesktopVideoAdTest, ADisposedVideoShowsNothingAndLoadsWithoutAnAdAreErrors) {
    auto ad = LoadReward();
    ad->Dispose();
    ad->ShowRewardVideoAd();
    Frames(2);
    EXPECT_EQ(Find("RewardAdView"), nullptr);

    // LoadReward needs an empty list, or its wait would end on the entries of the first load.
    events.clear();
    std::string error;
    ASSERT_TRUE(sdk->outcomes().Set("load", {"empty"}, error));
    EXPECT_EQ(LoadReward(), nullptr);
    // A load without an ad is an error for a reward video, whereas an express load answers with an
    // empty list.
    EXPECT_EQ(events, std::vector<std::string>{"error " + std::to_string(DesktopAdSdk::kNoFill)});
}

TEST_F(DesktopVideoAdTest, AFullScreenVideoMayBeSkippedAndThenClosed) {
    ASSERT_TRUE(Start());
    std::shared_ptr<FullScreenVideoAd> ad;
    FullScreenVideoAdListener l;
    l.onFullScreenVideoAdLoad = [&](std::shared_ptr<FullScreenVideoAd> a) { ad = a; };
    AdSlot slot;
    slot.codeId = "wordlark-fullscreen";
    sdk->CreateAdNative()->LoadFullScreenVideoAd(slot, l);
    ASSERT_TRUE(FramesUntil([&] { return ad != nullptr; }));
    FullScreenAdInteractionListener i;
    i.onAdShow = [this] { events.push_back("show"); };
    i.onSkippedVideo = [this] { events.push_back("skipped"); };
    i.onVideoComplete = [this] { events.push_back("complete"); };
    i.onAdClose = [this] { events.push_back("close"); };
    ad->SetFullScreenVideoAdInteractionListener(i);
    ad->ShowFullScreenVideoAd();
    Seconds(1);
    EXPECT_EQ(Find("FullScreenAdClose"), nullptr) << "no close while the video plays";
    // Skipping removes the skip button and brings up the close button, which was absent during
    // playback.
    Tap("FullScreenAdSkip");
    EXPECT_EQ(Find("FullScreenAdSkip"), nullptr);
    Tap("FullScreenAdClose");
    // Leaves time for the video to have run out, so a late "complete" after the skip would break
    // the exact comparison below.
    Seconds(5);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "skipped", "close"}));
}

}  // namespace
}  // namespace wl::test
