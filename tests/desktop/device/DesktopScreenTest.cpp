#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/device/DesktopScreen.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/runtime/Engine.h"
#include "tests/support/MediaFiles.h"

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

}  // namespace
}  // namespace wl::test
