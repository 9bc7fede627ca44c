/*
 * Exercises the desktop ad SDK through the splash ad interface, from starting it to loading ads
 * and dropping it with a load pending. Calls return at once and answer through a listener in a
 * later frame, so the tests run frames until the answer is in. What a load answers depends on
 * three things: whether the SDK has started, what the catalogue holds for the slot, and the
 * outcomes set beforehand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/services/ads/AdInteraction.h"
#include "platform/services/ads/AdNative.h"
#include "platform/services/ads/SplashAd.h"
#include "tests/support/AdSdkFixture.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

// What one splash load answered.
struct Answer {
    // Once called is true, code 0 with a null ad means that the load succeeded but there was no
    // ad.
    bool called = false;
    int code = 0;
    std::string message;
    std::shared_ptr<SplashAd> ad;
    std::thread::id thread;
};

class DesktopAdSdkTest : public AdSdkFixture {
protected:
    // The callbacks write through a reference, so the Answer must stay alive until the load has
    // answered.
    SplashAdListener Listener(Answer& a) {
        SplashAdListener l;
        l.onError = [&a](int code, const std::string& message) {
            a.called = true, a.code = code, a.message = message, a.thread = std::this_thread::get_id();
        };
        l.onSplashAdLoad = [&a](std::shared_ptr<SplashAd> ad) {
            a.called = true, a.ad = ad, a.thread = std::this_thread::get_id();
        };
        return l;
    }
    Answer LoadSplash(const std::string& slotId) {
        Answer a;
        AdSlot slot;
        slot.codeId = slotId;
        sdk->CreateAdNative()->LoadSplashAd(slot, Listener(a));
        // Checked before a frame has run: a listener called from inside the load would already
        // have set the flag.
        EXPECT_FALSE(a.called) << "never inside the call";
        EXPECT_TRUE(FramesUntil([&] { return a.called; }));
        return a;
    }
};

TEST_F(DesktopAdSdkTest, StartAndLoadsAnswerLaterOnTheMainThread) {
    const auto main = std::this_thread::get_id();
    bool answered = false;
    std::thread::id where;
    sdk->Init([&](bool ok, const std::string& message) {
        answered = true, where = std::this_thread::get_id();
        EXPECT_TRUE(ok) << message;
    });
    // The start keeps the same rule as a load: its callback has not run when Init returns.
    EXPECT_FALSE(answered);
    ASSERT_TRUE(FramesUntil([&] { return answered; }));
    EXPECT_EQ(where, main);
    Answer a = LoadSplash("wordlark-splash");
    EXPECT_EQ(a.thread, main);
    ASSERT_NE(a.ad, nullptr);
    EXPECT_EQ(a.ad->GetInteractionType(), AdInteraction::kBrowser);
    EXPECT_EQ(a.ad->AndroidObject()->ClassName(), "com.adsdk.android.SplashAd");
    // Starting the SDK is not recorded; only the load counts as a request, together with the slot
    // it was made for.
    ASSERT_EQ(sdk->requests().size(), 1u);
    EXPECT_EQ(sdk->requests()[0].call, "LoadSplashAd");
    EXPECT_EQ(sdk->requests()[0].slot.codeId, "wordlark-splash");
}

TEST_F(DesktopAdSdkTest, LoadsAnswerAsTheOutcomesAndTheCatalogueSay) {
    // Empty load and type lists stand for "ok" and "browser". A slot that is unknown or of another
    // kind is refused even though the outcome for the load is "ok".
    struct Case {
        const char* name;
        std::vector<std::string> load, type;
        const char* slot;
        int code;  // 0: an ad or none
        bool ad;
        int type4;
    } cases[] = {
        {"an ad", {}, {}, "wordlark-splash", 0, true, AdInteraction::kBrowser},
        {"told to fail", {"error"}, {}, "wordlark-splash", DesktopAdSdk::kToldToFail, false, 0},
        {"no ad", {"empty"}, {}, "wordlark-splash", 0, false, 0},
        {"download type", {}, {"download"}, "wordlark-splash", 0, true, AdInteraction::kDownload},
        {"unknown slot", {}, {}, "nope", DesktopAdSdk::kUnknownSlot, false, 0},
        {"empty slot id", {}, {}, "", DesktopAdSdk::kUnknownSlot, false, 0},
        {"a banner slot", {}, {}, "wordlark-banner", DesktopAdSdk::kWrongKind, false, 0},
    };
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        std::string error;
        // Both keys are set again for each case, because the last answer stays in force: without
        // this, "error" from the second case would also fail the ones after it.
        ASSERT_TRUE(sdk->outcomes().Set("load", c.load.empty() ? std::vector<std::string>{"ok"} : c.load, error));
        ASSERT_TRUE(sdk->outcomes().Set("type", c.type.empty() ? std::vector<std::string>{"browser"} : c.type, error));
        Answer a = LoadSplash(c.slot);
        EXPECT_EQ(a.code, c.code) << c.name << ": " << a.message;
        EXPECT_EQ(a.ad != nullptr, c.ad) << c.name;
        if (a.ad) {
            EXPECT_EQ(a.ad->GetInteractionType(), c.type4) << c.name;
        }
        // A refusal has to carry a message; having no ad is not an error and has code 0.
        if (c.code) {
            EXPECT_FALSE(a.message.empty()) << c.name;
        }
    }
}

TEST_F(DesktopAdSdkTest, NothingLoadsBeforeTheSdkHasStarted) {
    Answer early = LoadSplash("wordlark-splash");
    EXPECT_EQ(early.code, DesktopAdSdk::kNotStarted);

    std::string error;
    // The first start takes "error" and the second "ok", so one list covers a failure and the
    // retry.
    ASSERT_TRUE(sdk->outcomes().Set("init", {"error", "ok"}, error));
    EXPECT_FALSE(Start()) << "told not to start";
    // A failed start leaves the SDK as if it had not been started.
    EXPECT_EQ(LoadSplash("wordlark-splash").code, DesktopAdSdk::kNotStarted);
    EXPECT_TRUE(Start()) << "the next start goes through";
    EXPECT_NE(LoadSplash("wordlark-splash").ad, nullptr);

    TempDir empty;
    // Builds the SDK again over a folder without a catalogue. The start then fails for a real
    // reason and not because an outcome asked for it.
    MakeSdk("ChineseSimplified", empty.Path());
    std::string message;
    bool answered = false, ok = true;
    sdk->Init([&](bool success, const std::string& m) { answered = true, ok = success, message = m; });
    ASSERT_TRUE(FramesUntil([&] { return answered; }));
    EXPECT_FALSE(ok);
    EXPECT_NE(message.find("cannot read"), std::string::npos) << message;
}

TEST_F(DesktopAdSdkTest, AnSdkGoneBeforeItAnswersCallsNoListener) {
    ASSERT_TRUE(Start());
    bool called = false;
    SplashAdListener l;
    l.onError = [&](int, const std::string&) { called = true; };
    l.onSplashAdLoad = [&](std::shared_ptr<SplashAd>) { called = true; };
    AdSlot slot;
    slot.codeId = "wordlark-splash";
    // The loader is held separately, so that it can outlive the SDK that made it.
    auto loader = sdk->CreateAdNative();
    loader->LoadSplashAd(slot, l);
    // Destroys the SDK while the load's answer is still due. The 30 frames that follow give a late
    // answer ample time to show up.
    sdk.reset();
    Frames(30);
    EXPECT_FALSE(called);
    loader->LoadSplashAd(slot, l);  // a loader outliving its SDK does nothing
    Frames(5);
    EXPECT_FALSE(called);
}

TEST_F(DesktopAdSdkTest, PermissionRequestsAreCountedAndLoggedOnce) {
    sdk->RequestPermissionIfNecessary();
    sdk->RequestPermissionIfNecessary();
    // Both requests are counted, but the repeat adds no second line to the log.
    EXPECT_EQ(sdk->permissionRequests(), 2);
    EXPECT_EQ(log.Count(LogLevel::Info, "[AdSdk] permissions"), 1);
}

}  // namespace
}  // namespace wl::test
