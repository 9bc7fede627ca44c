/*
 * Opens the window with its OpenGL context, shows finished frames in it and turns mouse and
 * keyboard events into finger, back, pause and quit hooks. Open must come first, since its options
 * give the screen size the coordinate code divides by and clamps to. Events run from PumpEvents
 * through HandleEvent and ToScreen to the mouse methods, which share the pressed state, the last
 * position and the second finger's state. Present and ToScreen both use Letterbox, so a click
 * lands on the pixel shown under it.
 */
#include "platform/desktop/render/SdlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

namespace wl {

namespace {
// Room left for panels and window borders when fitting the window to the monitor.
constexpr float kMonitorShare = 0.9f;

bool CtrlHeld() { return (SDL_GetModState() & KMOD_CTRL) != 0; }
}  // namespace

// Taken down in reverse order of creation: the context needs its window, and the window needs the
// video subsystem.
SdlWindow::~SdlWindow() {
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const Options& options, std::string& error) {
    options_ = options;
    if (options.width <= 0 || options.height <= 0) {
        error = "screen size must be positive";
        return false;
    }
    if (options.headless) return true;  // the renderer's own EGL context draws
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Set before the window is tried, so the destructor also shuts video down when OpenGl fails.
    videoStarted_ = true;
    SDL_Rect usable{0, 0, options.width, options.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The 1 keeps the window from being larger than the screen it shows. A 1000 by 2000 screen on
    // a 1920 by 1000 desktop gives min(1, 1.728, 0.45), so a window of about 450 by 900.
    float scale = std::min({1.f, kMonitorShare * static_cast<float>(usable.w) / options.width,
                            kMonitorShare * static_cast<float>(usable.h) / options.height});
    int w = std::max(1, static_cast<int>(options.width * scale));
    int h = std::max(1, static_cast<int>(options.height * scale));
    return OpenGl(w, h, error);
}

bool SdlWindow::OpenGl(int w, int h, std::string& error) {
    // ES 3.0 first, as the phones run; desktop OpenGL 3.3 core runs the same shaders.
    for (bool es : {true, false}) {
        // SDL reads these attributes when it creates the window as well as the context, so they
        // are set first and each attempt makes its own window. The reset clears what the previous
        // attempt asked for.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ =
            SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL);
        if (!window_) {
            error = std::string("window: ") + SDL_GetError();
            continue;
        }
        gl_ = SDL_GL_CreateContext(window_);
        if (gl_ && SDL_GL_MakeCurrent(window_, gl_) == 0) {
            es_ = es;
            SDL_GL_SetSwapInterval(0);  // the frame loop keeps its own pace
            return true;
        }
        // The message is fetched before the cleanup, whose SDL calls could replace it. When both
        // attempts fail, the caller sees the error of the second.
        error = std::string(es ? "OpenGL ES 3.0" : "OpenGL 3.3") + ": " + SDL_GetError();
        if (gl_) SDL_GL_DeleteContext(gl_);
        gl_ = nullptr;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    return false;
}

Rect SdlWindow::Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    // The smaller ratio makes both sides fit, and the rest is split evenly. A 1000 by 2000 screen
    // in an 800 by 800 window has s = min(0.8, 0.4), giving a 400 by 800 box at x 200, y 0.
    const float s = std::min(static_cast<float>(windowWidth) / screenWidth,
                             static_cast<float>(windowHeight) / screenHeight);
    const float w = screenWidth * s, h = screenHeight * s;
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

void SdlWindow::Present(unsigned fbo, int width, int height) {
    if (!window_ || !gl_) return;
    int ww = 0, wh = 0;
    // OpenGL works in drawable pixels, which can differ from the window points that ToScreen gets.
    SDL_GL_GetDrawableSize(window_, &ww, &wh);
    Rect box = Letterbox(width, height, ww, wh);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, ww, wh);
    // A scissor left on by the renderer would cut both the clear and the blit. The clear covers
    // the whole window and so blackens the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBlitFramebuffer(0, 0, width, height, static_cast<GLint>(box.x), static_cast<GLint>(box.y),
                      static_cast<GLint>(box.x + box.width), static_cast<GLint>(box.y + box.height),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window_);
    // Binds the caller's framebuffer again for reading and drawing, so later drawing does not go
    // to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
}

void SdlWindow::PumpEvents() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

Vector2 SdlWindow::ToScreen(int x, int y) const {
    if (window_) {  // window points to the profile's pixels, through the letterbox
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // With that same 1000 by 2000 screen in 800 by 800, the click (300, 200) becomes x = 100 *
        // 1000 / 400 = 250 and y = 200 * 2000 / 800 = 500, which the flip below turns into 1499.
        Rect box = Letterbox(options_.width, options_.height, ww, wh);
        x = static_cast<int>((static_cast<float>(x) - box.x) * options_.width / box.width);
        y = static_cast<int>((static_cast<float>(y) - box.y) * options_.height / box.height);
    }
    // Points on the black bars, or dragged outside the window, land on the nearest edge pixel.
    int cx = std::clamp(x, 0, options_.width - 1);
    int cy = std::clamp(y, 0, options_.height - 1);
    return {static_cast<float>(cx), static_cast<float>(options_.height - 1 - cy)};
}

void SdlWindow::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                MouseDown(ToScreen(e.button.x, e.button.y), ctrl_ || CtrlHeld());
            break;
        case SDL_MOUSEMOTION:
            MouseMove(ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) MouseUp(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat && hooks_.back) hooks_.back(down);
            // Ctrl mid-drag adds or lifts the mirrored finger.
            if ((e.key.keysym.sym == SDLK_LCTRL || e.key.keysym.sym == SDLK_RCTRL) &&
                !e.key.repeat) {
                ctrl_ = down;
                if (pressed_) SetSecondFinger(down);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && hooks_.pause) hooks_.pause(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && hooks_.pause) hooks_.pause(false);
            break;
        case SDL_QUIT:
            if (hooks_.quit) hooks_.quit();
            break;
        default:
            break;
    }
}

void SdlWindow::MouseDown(Vector2 p, bool twoFingers) {
    pressed_ = true;
    if (hooks_.finger) hooks_.finger(0, p, true);
    // Must be set before SetSecondFinger, which mirrors this position.
    last_ = p;
    if (twoFingers) SetSecondFinger(true);
}

void SdlWindow::MouseMove(Vector2 p) {
    if (!pressed_) return;  // a hovering mouse is no finger
    last_ = p;
    if (hooks_.finger) hooks_.finger(0, p, true);
    if (secondFinger_ && hooks_.finger) hooks_.finger(1, Mirrored(p), true);
}

void SdlWindow::MouseUp(Vector2 p) {
    if (!pressed_) return;
    last_ = p;
    // The second finger lifts before the first, at the mirror image of the release point, so
    // finger 1 is not left down alone.
    if (secondFinger_) SetSecondFinger(false);
    pressed_ = false;
    if (hooks_.finger) hooks_.finger(0, p, false);
}

// The pointer's mirror image about the screen's centre: the two fingers start apart, so
// moving the pointer towards the centre closes them (a pinch) and away spreads them.
Vector2 SdlWindow::Mirrored(Vector2 p) const {
    // On a 1000 by 2000 screen (250, 1499) mirrors to (749, 500); the -1 keeps edge pixels on the
    // screen.
    return {static_cast<float>(options_.width - 1) - p.x,
            static_cast<float>(options_.height - 1) - p.y};
}

void SdlWindow::SetSecondFinger(bool on) {
    // Repeated requests are dropped, so the hook sees one down and one up in turn for finger 1.
    if (on == secondFinger_) return;
    secondFinger_ = on;
    if (hooks_.finger) hooks_.finger(1, Mirrored(last_), on);
}

}  // namespace wl
