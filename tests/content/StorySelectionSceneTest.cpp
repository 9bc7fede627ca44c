/*
 * Drives the selection scene in its phone and pad layouts through taps, frames and direct calls on
 * the panel, then reads back what is active, labelled, logged or stored in the settings. The
 * manifest goes from ContentsManager::contents through UpdateContents into the entries of
 * ResManager::storyData, and the panel works on one of those entries. These lists are global, so
 * SetUp announces its manifest anew for each test. A switch of story or a change of layout takes a
 * number of frames, which a test has to run before it checks the end state.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentsManager.h"
#include "content/CurrentStoryContent.h"
#include "content/ResManager.h"
#include "content/StoryScrollView.h"
#include "content/StorySelectScene.h"
#include "platform/desktop/net/CurlHttpClient.h"
#include "platform/services/DataDirectory.h"
#include "shell/Global.h"
#include "shell/SettingsKeys.h"
#include "tests/support/PanelSceneTest.h"
#include "tests/support/RawHttpServer.h"

namespace wl::test {
namespace {

// The app's own selection scene, announced a manifest that lists only "tiger" (downloaded).
// Story 0 has no entry, so its download request reaches nothing and the test plays the
// download service's part.
class StorySelectionSceneTest : public PanelSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        PanelSceneTest::SetUp();
        SettingsKeys::Write(SettingsKeys::SHOW_PRIVACY, 0);  // consent given: nothing covers the scene
        LoadAppScene(GetParam());
        Frames(2);
        // "SelectStoryPhone" is run by "StorySelectScenePhone", and so on.
        const std::string layout = std::string(GetParam()).substr(std::string("SelectStory").size());
        scene = Find("StorySelectScene" + layout)->GetComponent<StorySelectScene>();
        panel = Find("content")->GetComponent<CurrentStoryContent>();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(panel, nullptr);
        // Gives story 1 version 3, the downloaded mark and a prize of 2.9, while story 0 stays as
        // it is without an entry. The tests use the two as the downloaded and the missing story.
        ContentsManager::contents =
            std::vector<Content>{{"tiger", 3, "http://127.0.0.1:9/tiger", true, 0, 2.9f, 0}};
        scene->UpdateContents(ContentsManager::contents);
        Frames(60);  // the first switch's two fades
    }
    // Passing true includes inactive objects in the search, so the label of a hidden button can be
    // read too.
    std::string Label(const std::string& path) {
        return Find(path)->GetComponentInChildren<Text>(true)->text;
    }
    // Looks the entry up afresh on each call. A reference kept across ResManager::Init() would
    // dangle, because the list is replaced there.
    StoryItemData& Story(size_t i) { return ResManager::storyData.story[i]; }
    StorySelectScene* scene = nullptr;
    CurrentStoryContent* panel = nullptr;
};

TEST_P(StorySelectionSceneTest, ShowsStoryZeroOnceTheListIsAnnounced) {
    EXPECT_FALSE(Active("maskPanel"));
    // Compares addresses: the panel holds the catalogue's own entry, not a copy, so marks set
    // through the panel show in the catalogue.
    EXPECT_EQ(panel->currentSelectedSid.Get(), &Story(0));
    EXPECT_EQ(Label("storyTitle"), "Shark");
    EXPECT_EQ(Label("buttonPlayOrDownload"), "下载");
    EXPECT_EQ(Label("textVersion"), "Version: 1");
    // Delivery state comes from the manifest entry where there is one.
    EXPECT_EQ(Story(1).version, 3);
    EXPECT_TRUE(Story(1).downloaded);
    EXPECT_FLOAT_EQ(Story(1).prize, 2.9f);
    EXPECT_EQ(Find("buttonPlayOrDownload")->GetComponent<Image>()->color, Story(0).rgbaColor);
    EXPECT_FALSE(Active("sliderProgress"));
}

TEST_P(StorySelectionSceneTest, ActionButtonFollowsTheDownload) {
    Tap("buttonPlayOrDownload");
    // The one press both opens the detail layout and starts the download.
    EXPECT_TRUE(panel->detailMode);
    EXPECT_TRUE(Active("sliderProgress"));
    EXPECT_EQ(Label("sliderProgress"), "下载中...");
    // A progress value and the state expected after it. A fraction is a running transfer, -1 a
    // failure and 1 a finished, accepted file.
    struct Step {
        float progress;
        bool bar, action, exitDetail;
        const char* label;
        bool downloaded;
    };
    // A transfer step, a failure, a retry's step and an accepted file.
    for (const Step& s : {Step{0.4f, true, false, false, "下载", false},
                          Step{-1, false, true, true, "下载", false},
                          Step{0.7f, true, true, true, "下载", false},
                          Step{1, false, true, true, "开始", true}}) {
        // The steps run on one panel, each from the state the last one left. The press hid both
        // buttons and the 0.4 step leaves them hidden; the failure brings them back, and the 0.7
        // step does not hide them again because no press came between.
        panel->ContentDownloadProgress(s.progress);
        EXPECT_EQ(Active("sliderProgress"), s.bar) << s.progress;
        EXPECT_EQ(Active("buttonPlayOrDownload"), s.action) << s.progress;
        EXPECT_EQ(Active("buttonExitDetail"), s.exitDetail) << s.progress;
        EXPECT_FALSE(Active("buttonEnterDetail")) << s.progress;
        EXPECT_EQ(Label("buttonPlayOrDownload"), s.label) << s.progress;
        EXPECT_EQ(Story(0).downloaded, s.downloaded) << s.progress;
        // The slider's value is compared only while the bar shows; -1 and 1 end the transfer and
        // hide it.
        if (s.bar) {
            EXPECT_FLOAT_EQ(Find("sliderProgress")->GetComponent<Slider>()->value(), s.progress);
        }
    }
    EXPECT_TRUE(panel->detailMode);
}

// Loading the catalogue again replaces it (the old entries are freed); the panel's story is then
// the new list's entry, which the finished download marks.
TEST_P(StorySelectionSceneTest, AReloadedCatalogueHoldsTheStoryThePanelActsOn) {
    // Story 2 is selected before the reload, so the panel has to find its way from the freed entry
    // to the new one.
    panel->InitWithStoryDataItem(&Story(2));
    Frames(60);
    ASSERT_TRUE(ResManager::Init());
    // The reloaded entry starts without the mark, so the mark seen later can only come from the
    // finished download.
    ASSERT_FALSE(Story(2).downloaded);
    Tap("buttonPlayOrDownload");
    EXPECT_EQ(Label("sliderProgress"), "下载中...");
    panel->ContentDownloadProgress(1);
    EXPECT_TRUE(Story(2).downloaded);
    EXPECT_EQ(panel->currentSelectedSid.Get(), &Story(2));
    EXPECT_EQ(Label("buttonPlayOrDownload"), "开始");
    Frames(30);  // the detail layout settles before the second press
    // The story is now downloaded, so the same button opens it instead of fetching it.
    Tap("buttonPlayOrDownload");
    EXPECT_EQ(Label("sliderProgress"), "加载中...");
    EXPECT_EQ(SettingsKeys::Read(SettingsKeys::STORY_NAME_KEY), Story(2).filename);
}

TEST_P(StorySelectionSceneTest, StalledDownloadEndsLikeAFailedOne) {
    // The real download service this time, against a port that refuses and a server that
    // goes silent mid-body.
    TempDir data;
    DataDirectory files(data.Path());
    CurlHttpClient http;
    Services::files = &files;
    Services::http = &http;
    // Short enough for the silent server to be given up well before the loop's own deadline.
    Global::stall_timeout = 1;
    std::string refused;
    {
        // The server only lends its port: once it is destroyed nothing listens there, and a
        // connection to the URL is refused.
        RawHttpServer gone("");
        refused = gone.Url("/shark");
    }
    // The head promises 5000 bytes but only 1000 arrive, so the transfer has begun and yet can
    // neither complete nor end by itself.
    RawHttpServer silent(RawHttpServer::SendsThenStalls(
        RawHttpServer::OkHead("Content-Length: 5000\r\n") + std::string(1000, 's')));
    for (const std::string& url : {refused, silent.Url("/shark")}) {
        SCOPED_TRACE(url);
        ContentsManager::contents = std::vector<Content>{{"shark", 1, url, false, 0, 1, 0}};
        Frames(60);  // the detail panel has settled
        Tap("buttonPlayOrDownload");
        // A refusal can come back within the tap's own frames; only the silent server is sure
        // to be seen downloading.
        if (url != refused) {
            ASSERT_TRUE(Active("sliderProgress"));
            EXPECT_FALSE(Active("buttonPlayOrDownload"));
            EXPECT_EQ(Label("sliderProgress"), "下载中...");
        }
        // The transfer runs in real time while frames are driven by the test, so the wait is
        // bounded by the clock and not by a frame count. The short sleep leaves time for the
        // network between frames.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Active("buttonPlayOrDownload") && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(Active("buttonPlayOrDownload")) << "still downloading";
        EXPECT_FALSE(Active("sliderProgress"));
        EXPECT_EQ(Label("buttonPlayOrDownload"), "下载");
        EXPECT_TRUE(Active("buttonExitDetail"));
        EXPECT_FALSE(Story(0).downloaded);
        // The 1000 bytes that did arrive must not stay behind as a partial file.
        EXPECT_TRUE(data.Entries().empty());
    }
    // Services holds plain pointers to this test's locals, so they are cleared before those locals
    // are destroyed.
    Services::http = nullptr;
    Services::files = nullptr;
}

TEST_P(StorySelectionSceneTest, OpeningADownloadedStoryWritesItsKeys) {
    panel->InitWithStoryDataItem(&Story(1));
    // No frame has run since the call, so the label changes at once and does not wait for the
    // fades.
    EXPECT_EQ(Label("buttonPlayOrDownload"), "开始");
    Tap("buttonPlayOrDownload");
    EXPECT_EQ(Label("sliderProgress"), "加载中...");
    EXPECT_FALSE(Active("buttonPlayOrDownload"));
    EXPECT_FALSE(Active("buttonExitDetail"));
    EXPECT_EQ(SettingsKeys::Read(SettingsKeys::STORY_TITLE_KEY), "Tiger");
    EXPECT_EQ(SettingsKeys::Read(SettingsKeys::STORY_NAME_KEY), "tiger");
    EXPECT_EQ(SettingsKeys::Read(SettingsKeys::STORY_STORY_PRIZE_KEY), 2);  // 2.9 truncated
}

TEST_P(StorySelectionSceneTest, SettingsMenuMutesThePreviewAndRestoresTheChoice) {
    VideoPlayer* video = Find("videoPlayer")->GetComponent<VideoPlayer>();
    Image* menu = Find("ShowSettingPanel")->GetComponent<Image>();
    for (bool userMuted : {false, true}) {
        // Presses the button only when the state differs from the wanted one, since a press
        // toggles it.
        if (panel->videoMute != userMuted) Tap("buttonMute");
        // The picture shows what a press would do, not the present state: a muted preview carries
        // the UnMute sprite.
        EXPECT_EQ(Find("buttonMute")->GetComponent<Image>()->sprite->path,
                  userMuted ? "UI/Main/UnMute" : "UI/Main/Mute");
        Tap("ShowSettingPanel");
        EXPECT_TRUE(Active("SettingPanel"));
        // An open menu silences the preview whatever the user chose.
        EXPECT_TRUE(video->GetDirectAudioMute(0)) << userMuted;
        EXPECT_EQ(menu->sprite->path, "UI/Main/Close-2");
        // The same handler opens and closes the menu; this call closes it.
        scene->ShowSettingPanel(menu);
        EXPECT_FALSE(Active("SettingPanel"));
        // Closing brings back the user's own choice: sound returns in the first round, and the
        // second stays muted.
        EXPECT_EQ(video->GetDirectAudioMute(0), userMuted);
        EXPECT_EQ(menu->sprite->path, "UI/Main/Menu");
    }
}

TEST_P(StorySelectionSceneTest, QuickSelectionsRunOneSwitchAndEndOnTheLast) {
    for (size_t i : {1u, 2u, 3u}) {
        panel->InitWithStoryDataItem(&Story(i));
        Frames(3);
        // The first switch is still under way after 9 frames, so stories 2 and 3 are both selected
        // while it runs.
        EXPECT_TRUE(panel->isSwitchContent);
    }
    Frames(90);  // the running switch, then one more for the story selected last
    EXPECT_FALSE(panel->isSwitchContent);
    // Story 1 was started by the first selection. Story 2 was waiting when story 3 took its place,
    // so it never gets a switch of its own.
    EXPECT_EQ(log.Count(LogLevel::Info, "play story contenttitle:Tiger"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "play story contenttitle:Bike"), 1);  // the last one
    EXPECT_EQ(log.Count(LogLevel::Info, "play story contenttitle:Frog"), 0);  // overtaken
    EXPECT_EQ(Find("videoPlayer")->GetComponent<VideoPlayer>()->clip->path, Story(3).video);
    // The mask is fully transparent again, so the last fade has run to its end.
    EXPECT_EQ(Find("imageVideoMask")->GetComponent<Image>()->color.a, 0);
}

TEST_P(StorySelectionSceneTest, ColourWipeFillsFromTheIncomingSide) {
    Image* wipe = Find("imageButtomColor")->GetComponent<Image>();
    struct Case {
        bool postive, horizontal;
        Image::FillMethod method;
        int origin;
    };
    for (const Case& c : {Case{true, true, Image::FillMethod::Horizontal, Image::Right},
                          Case{false, true, Image::FillMethod::Horizontal, Image::Left},
                          Case{true, false, Image::FillMethod::Vertical, Image::Bottom},
                          Case{false, false, Image::FillMethod::Vertical, Image::Top}}) {
        // The cases share one image, so each call has to replace the fill method and origin left
        // by the case before.
        panel->SetButtonColorAttribute(Story(2).rgbaColor, c.postive, c.horizontal);
        panel->SetButtonColorProgress(0.3f);
        EXPECT_TRUE(Active("imageButtomColor"));
        EXPECT_EQ(wipe->fillMethod, c.method);
        EXPECT_EQ(wipe->fillOrigin, c.origin);
        EXPECT_EQ(wipe->color, Story(2).rgbaColor);
        EXPECT_FLOAT_EQ(wipe->fillAmount, 0.3f);
    }
}

TEST_P(StorySelectionSceneTest, DetailModeGrowsToTheCanvasAndBack) {
    auto* rt = static_cast<RectTransform*>(Find("content")->transform());
    // A copy of the size, taken before the press, to compare with after the way back.
    const Vector2 summary = rt->sizeDelta;
    Tap("buttonEnterDetail");
    Frames(6);
    EXPECT_LT(rt->sizeDelta.x, panel->detailModeSize.x);  // still animating after 0.1 s
    Frames(10);
    // Compared exactly: the animation has to end on the target size, not merely close to it. The 6
    // and 10 frames together are about 0.27 s.
    EXPECT_EQ(rt->sizeDelta, panel->detailModeSize);
    EXPECT_EQ(rt->anchoredPosition, (Vector2{0, 0}));
    EXPECT_TRUE(Active("textDetail"));
    EXPECT_FALSE(Active("textSummary"));
    EXPECT_FALSE(Active("cornerMask"));
    Tap("buttonExitDetail");
    Frames(16);
    EXPECT_EQ(rt->sizeDelta, summary);
    EXPECT_TRUE(Active("cornerMask"));
}

TEST_P(StorySelectionSceneTest, CarouselCellsMirrorTheStrip) {
    auto* strip = Find("storyScrollView")->GetComponent<StoryScrollView>();
    ASSERT_NE(strip, nullptr);
    // Run once at rest and once after the drag. A failed ASSERT inside leaves only the lambda, not
    // the test.
    auto check = [&] {
        const auto cells = strip->cellList();
        const auto& model = strip->model().cellList();
        ASSERT_EQ(cells.size(), model.size());
        // The children's order is the order of drawing, so it has to follow the cells when they
        // change ends.
        std::vector<GameObject*> drawn;
        for (auto& ch : Find("storyScrollView")->children()) drawn.push_back(ch.get());
        for (size_t i = 0; i < cells.size(); ++i) {
            // Idx numbers the story a cell shows, which need not be the cell's place i in the
            // strip.
            const StoryItemData& story = Story(static_cast<size_t>(model[i].Idx));
            EXPECT_EQ(cells[i]->Idx, model[i].Idx);
            EXPECT_EQ(cells[i]->gameObject()->name, story.title);
            EXPECT_EQ(cells[i]->gameObject()->GetComponentInChildren<Text>()->text,
                      std::to_string(model[i].Idx));
            EXPECT_EQ(cells[i]->textStoryName->text, story.title);
            EXPECT_FLOAT_EQ(strip->PositionOf(*cells[i]), model[i].pos);
            EXPECT_EQ(drawn[i], cells[i]->gameObject());  // drawn in strip order
        }
    };
    check();
    // Far enough to move cells from one end to the other.
    GameObject* go = Find("storyScrollView");
    auto p = ScriptRunner::ScreenPointOf(go);
    ASSERT_TRUE(p.has_value());
    // The pad's strip runs sideways and the phone's up and down, so the finger moves along x or y
    // accordingly.
    const bool pad = std::string(GetParam()) == "SelectStoryPad";
    const int version = strip->model().contentVersion();
    Input::SetFinger(0, *p, true);
    Frames(1);
    // Moves 40 units per frame, 800 in total, so the strip sees a continuous drag and not a single
    // jump.
    for (int i = 1; i <= 20; ++i) {
        Input::SetFinger(0, *p + (pad ? Vector2{40.f * i, 0} : Vector2{0, -40.f * i}), true);
        Frames(1);
    }
    // A higher version shows that the drag did rearrange the strip; without that, the second check
    // would only repeat the first.
    EXPECT_GT(strip->model().contentVersion(), version);
    check();
}

// Runs each test once per layout and names the runs after their scenes.
INSTANTIATE_TEST_SUITE_P(BothLayouts, StorySelectionSceneTest,
                         ::testing::Values("SelectStoryPhone", "SelectStoryPad"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wl::test
