#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/device/DesktopScreen.h"
#include "platform/desktop/media/FfmpegClipDecoder.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/runtime/Engine.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

// Notes, as its scene ends, whether the screen's video decoding and sound output are still
// there for the players being torn down.
class EndWatcher : public Component {
    WL_COMPONENT(EndWatcher, Component)
public:
    std::vector<std::string>* seen = nullptr;
    void OnDestroy() override {
        seen->push_back(std::string("video ") + (VideoPlayer::decoderFactory ? "on" : "off") +
                        ", sound " + (AudioSource::outputHook ? "on" : "off"));
    }
};

// The screen belongs to the engine: however the app holds the two, a scene that is playing a
// video ends while the screen's outputs still run, and only then do they go.
TEST(DesktopScreenTest, TheEngineEndsAPlayingSceneBeforeTheScreenItPlaysOn) {
    std::vector<std::string> seen;
    {
        Engine engine;
        AssetPaths::SetRoot(SourcePath("assets"));  // the renderer's shaders
        auto screen = std::make_unique<DesktopScreen>(engine);
        std::string error;
        DesktopScreen::Options options;
        options.width = 270;
        options.height = 480;
        ASSERT_TRUE(screen->Open(options, error)) << error;
        engine.SetPlatform(std::move(screen));

        Scene* scene = engine.scenes().Activate("T", nlohmann::json::array());
        auto go = std::make_unique<GameObject>("player");
        auto* player = go->AddComponent<VideoPlayer>();
        player->clip = VideoClip::FromFile(SourcePath("assets/Videos/Startup.mp4"));
        player->targetTexture = "Startup";
        go->AddComponent<EndWatcher>()->seen = &seen;
        scene->AddRoot(std::move(go));
        for (int i = 0; i < 30; ++i) engine.Tick(1.f / 60);
        ASSERT_TRUE(player->isPlaying());
        ASSERT_NE(player->decoder(), nullptr);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"video on, sound on"}));
    EXPECT_FALSE(VideoPlayer::decoderFactory) << "the screen's outputs went with the engine";
    EXPECT_FALSE(AudioSource::outputHook);
}

// A headless screen draws the frames someone looks at and no others: screenshots, screen reads
// and the frames a recording or a film writes; everything else of a frame runs as always.
TEST(DesktopScreenDrawingTest, HeadlessFramesAreDrawnOnlyWhenSomeoneLooks) {
    TempDir dir;
    struct Case {
        const char* what;
        bool everyFrame;
        std::string recordDir;
        long drawnAfter12;
        std::string filmPath = "";
    };
    const Case cases[] = {
        {"scripted run", false, "", 0},
        {"recording every 6th frame", false, dir / "rec", 2},
        {"filming every 6th frame", false, "", 2, dir / "run.mp4"},
        {"window-like, every frame", true, "", 12},
    };
    for (const Case& c : cases) {
        Engine engine;
        AssetPaths::SetRoot(SourcePath("assets"));
        auto owned = std::make_unique<DesktopScreen>(engine);
        DesktopScreen::Options options;
        options.width = 90;
        options.height = 160;
        options.drawEveryFrame = c.everyFrame;
        options.recordDir = c.recordDir;
        options.filmPath = c.filmPath;
        std::string error;
        ASSERT_TRUE(owned->Open(options, error)) << error;
        DesktopScreen& screen = static_cast<DesktopScreen&>(engine.SetPlatform(std::move(owned)));
        engine.scenes().Activate("T", nlohmann::json::array());
        for (int i = 0; i < 12; ++i) engine.Tick(1.f / 60);
        EXPECT_EQ(screen.drawnFrames(), c.drawnAfter12) << c.what;
        ASSERT_TRUE(screen.Screenshot(dir / "shot.png", error)) << error;
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        ASSERT_TRUE(screen.ReadScreenPixels(rgb, w, h));
        EXPECT_EQ(screen.drawnFrames(), c.drawnAfter12 + 2) << c.what;
        EXPECT_EQ(w, 90);
        EXPECT_EQ(h, 160);
        ASSERT_EQ(rgb.size(), size_t(90) * 160 * 3);
        EXPECT_EQ((std::vector<int>{rgb[0], rgb[1], rgb[2]}), (std::vector<int>{255, 255, 255}))
            << "the empty scene shows the white background";
        EXPECT_TRUE(screen.FinishFilm(error)) << error;
        EXPECT_EQ(screen.filmFrames(), c.filmPath.empty() ? 0 : 2) << c.what;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "rec/frame-00001.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "rec/frame-00002.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "rec/frame-00003.png"));
    // The film: half the screen (to even sizes), white like the screen.
    FfmpegClipDecoder film;
    std::string error;
    ASSERT_TRUE(film.Open(dir / "run.mp4", error)) << error;
    EXPECT_EQ(film.width(), 44);
    EXPECT_EQ(film.height(), 80);
    const RgbaImage* first = film.FrameAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->pixels[0], 230);
}

}  // namespace
}  // namespace wl::test
