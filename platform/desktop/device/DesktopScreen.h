#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/runtime/PlatformHooks.h"

namespace wl {

class Engine;
class SdlWindow;
class PngJpegDecoder;
class SdlAudioOutput;
class DesktopVideoOutput;
class GlScreen;
class ArSimulation;
class FfmpegMp4Writer;

// What a person sees and hears of the app on the desktop: the window (or a headless picture of
// the same size), the renderer, video decoding and sound. The engine owns it as its platform
// hooks, so the scene always ends before the sound and video outputs do.
class DesktopScreen : public PlatformHooks {
public:
    struct Options {
        int width = 0;
        int height = 0;
        bool headless = true;
        // Draw every frame (a window); otherwise only frames someone looks at (screenshots,
        // recorded frames, screen reads).
        bool drawEveryFrame = false;
        std::string recordDir;  // a PNG every recordEvery frames when set
        std::string filmPath;   // an MP4 film of every recordEvery-th frame when set
        int recordEvery = 6;
        // The simulated AR camera, whose picture the AR scene draws behind the world.
        ArSimulation* ar = nullptr;
    };

    explicit DesktopScreen(Engine& engine);
    ~DesktopScreen() override;
    DesktopScreen(const DesktopScreen&) = delete;
    DesktopScreen& operator=(const DesktopScreen&) = delete;

    bool Open(const Options& options, std::string& error);
    // Window events into the engine's input.
    void BeginFrame() override;
    // The scene, when every frame is drawn.
    void Render() override;
    // Sound follows the players, the picture goes to the window (and the recording).
    void EndFrame() override;
    // Draws the current scene now and writes it as a PNG of the full screen size.
    bool Screenshot(const std::string& path, std::string& error);
    bool ReadScreenPixels(std::vector<uint8_t>& rgb, int& width, int& height) override;
    bool headless() const { return options_.headless; }
    // Ends the film (it is whole only then); true when there was none to end.
    bool FinishFilm(std::string& error);
    long filmFrames() const;
    // What draws the picture (tests, benchmarks).
    GlScreen& picture() { return *gl_; }
    // Frames drawn so far (headless runs draw only those someone looks at).
    long drawnFrames() const { return drawn_; }

private:
    void Draw();
    bool RecordsThisFrame() const;
    void FilmThisFrame();
    Engine& engine_;
    Options options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<PngJpegDecoder> decoder_;
    std::unique_ptr<SdlAudioOutput> audio_;
    std::unique_ptr<DesktopVideoOutput> video_;
    std::unique_ptr<GlScreen> gl_;  // after the window: its GL objects go first
    std::unique_ptr<FfmpegMp4Writer> film_;
    std::vector<uint8_t> filmPixels_;
    long frames_ = 0;
    long recorded_ = 0;
    long drawn_ = 0;
};

}  // namespace wl
