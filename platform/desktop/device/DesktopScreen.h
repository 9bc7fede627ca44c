#pragma once
#include <memory>
#include <string>

namespace wl {

class SdlWindow;
class PngJpegDecoder;
class SdlAudioOutput;
class DesktopVideoOutput;
class UiRenderer;

// What a person sees and hears of the app on the desktop: the window (or a headless picture of
// the same size), the renderer, video decoding and sound, wired to the engine's frame loop and
// input.
class DesktopScreen {
public:
    struct Options {
        int width = 0;
        int height = 0;
        bool headless = true;
        // Draw every frame (a window, or recording); otherwise only for screenshots.
        bool drawEveryFrame = false;
        std::string recordDir;  // a PNG every recordEvery frames when set
        int recordEvery = 6;
    };

    DesktopScreen();
    ~DesktopScreen();
    DesktopScreen(const DesktopScreen&) = delete;
    DesktopScreen& operator=(const DesktopScreen&) = delete;

    bool Open(const Options& options, std::string& error);
    // Window events into the engine's input; call before each frame.
    void PumpEvents();
    // After each frame: sound follows the players, the picture goes to the window.
    void FrameDone();
    // Draws the current scene now and writes it as a PNG of the full screen size.
    bool Screenshot(const std::string& path, std::string& error);
    bool headless() const { return options_.headless; }

private:
    void Draw();
    Options options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<PngJpegDecoder> decoder_;
    std::unique_ptr<SdlAudioOutput> audio_;
    std::unique_ptr<DesktopVideoOutput> video_;
    std::unique_ptr<UiRenderer> renderer_;
    int renderSystem_ = 0;
    long frames_ = 0;
    long recorded_ = 0;
};

}  // namespace wl
