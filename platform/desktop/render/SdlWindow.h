#pragma once
#include <functional>
#include <string>

#include "platform/desktop/render/GlContext.h"
#include "platform/engine/core/MathTypes.h"

struct SDL_Window;
union SDL_Event;

namespace wl {

// The app's window and its input: an SDL window with an OpenGL context (ES 3.0, or desktop
// OpenGL 3.3 where the driver has no ES). The renderer always draws a picture of the profile's
// full resolution into its own framebuffer; the window shows it scaled to fit the monitor, so
// a window and a headless run draw the same pixels. Headless there is no window at all (the
// renderer has its own EGL context) and no events.
class SdlWindow : public GlContext {
public:
    struct Options {
        int width = 0;  // the profile's screen, pixels
        int height = 0;
        std::string title = "Wordlark";
        bool headless = false;
    };
    // Positions are screen pixels with the origin at the bottom left.
    struct Hooks {
        std::function<void(int finger, Vector2 position, bool down)> finger;
        std::function<void(bool down)> back;     // Escape
        std::function<void(bool paused)> pause;  // focus lost / regained
        std::function<void()> quit;              // window closed
    };

    SdlWindow() = default;
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const Options& options, std::string& error);
    Hooks& hooks() { return hooks_; }

    // Reads pending window events (a headless window has none) and calls the hooks.
    void PumpEvents();
    // One event, already in screen pixels top-down (SDL's mouse coordinates).
    void HandleEvent(const SDL_Event& event);

    // The OpenGL window's context (current after Open).
    bool es() const override { return es_; }
    // Shows the framebuffer scaled to fit the window, letterboxed, and swaps.
    void Present(unsigned fbo, int width, int height) override;
    // Where the full-resolution picture lies in a window of that size: x, y, width, height.
    static Rect Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    int width() const { return options_.width; }
    int height() const { return options_.height; }
    bool headless() const { return options_.headless; }

private:
    bool OpenGl(int w, int h, std::string& error);
    Vector2 ToScreen(int x, int y) const;
    void MouseDown(Vector2 p, bool twoFingers);
    void MouseMove(Vector2 p);
    void MouseUp(Vector2 p);
    void SetSecondFinger(bool on);
    Vector2 Mirrored(Vector2 p) const;
    Options options_;
    Hooks hooks_;
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;  // SDL_GLContext
    bool es_ = true;
    bool videoStarted_ = false;
    bool pressed_ = false;
    bool secondFinger_ = false;
    bool ctrl_ = false;
    Vector2 last_;  // finger 0
};

}  // namespace wl
