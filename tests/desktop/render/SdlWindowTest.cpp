#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/render/GlFramebuffer.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/SdlEvents.h"
#include "platform/desktop/render/SdlWindow.h"

namespace wl {
namespace {

struct FingerCall {
    int finger;
    Vector2 position;
    bool down;
    bool operator==(const FingerCall&) const = default;
};

// A headless window of a small phone-shaped screen that records what its hooks hear.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window_.Open({kWidth, kHeight, "test", true}, error)) << error;
        window_.hooks().finger = [this](int f, Vector2 p, bool d) {
            fingers_.push_back({f, p, d});
        };
        window_.hooks().back = [this](bool d) { back_.push_back(d); };
        window_.hooks().pause = [this](bool p) { pause_.push_back(p); };
        window_.hooks().quit = [this] { ++quits_; };
    }
    void Mouse(Uint32 type, int x, int y) { window_.HandleEvent(test::MouseEvent(type, x, y)); }
    void Key(Uint32 type, SDL_Keycode key) { window_.HandleEvent(test::KeyEvent(type, key)); }
    static Vector2 Up(int x, int y) {  // SDL's top-down pixel as the engine sees it
        return {static_cast<float>(x), static_cast<float>(kHeight - 1 - y)};
    }

    static constexpr int kWidth = 90, kHeight = 160;
    SdlWindow window_;
    std::vector<FingerCall> fingers_;
    std::vector<bool> back_, pause_;
    int quits_ = 0;
};

TEST_F(SdlWindowTest, MouseDragIsFingerZeroWithTheOriginAtTheBottomLeft) {
    Mouse(SDL_MOUSEMOTION, 3, 3);  // hovering: no finger
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEMOTION, 12, 25);
    Mouse(SDL_MOUSEBUTTONUP, 12, 25);
    Mouse(SDL_MOUSEMOTION, 40, 40);  // released: no finger again
    const std::vector<FingerCall> expected = {
        {0, Up(10, 20), true}, {0, Up(12, 25), true}, {0, Up(12, 25), false}};
    EXPECT_EQ(fingers_, expected);
    EXPECT_EQ(Up(0, 0), (Vector2{0, kHeight - 1}));
}

TEST_F(SdlWindowTest, PositionsOutsideTheScreenAreHeldAtItsEdge) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Mouse(SDL_MOUSEMOTION, -30, kHeight + 30);
    Mouse(SDL_MOUSEBUTTONUP, kWidth + 5, -5);
    ASSERT_EQ(fingers_.size(), 3u);
    EXPECT_EQ(fingers_[1].position, Up(0, kHeight - 1));
    EXPECT_EQ(fingers_[2].position, Up(kWidth - 1, 0));
}

// The second finger is the pointer's mirror image about the screen's centre (the screen is
// 90 x 160 pixels: x + x' = 89, y + y' = 159).
TEST_F(SdlWindowTest, CtrlAddsASecondFingerMirroredAboutTheScreensCentre) {
    Key(SDL_KEYDOWN, SDLK_LCTRL);
    Mouse(SDL_MOUSEBUTTONDOWN, 40, 80);
    Mouse(SDL_MOUSEMOTION, 50, 70);
    Mouse(SDL_MOUSEBUTTONUP, 50, 70);
    Key(SDL_KEYUP, SDLK_LCTRL);
    const std::vector<FingerCall> expected = {{0, Up(40, 80), true},  {1, Up(49, 79), true},
                                              {0, Up(50, 70), true},  {1, Up(39, 89), true},
                                              {1, Up(39, 89), false}, {0, Up(50, 70), false}};
    EXPECT_EQ(fingers_, expected);
}

TEST_F(SdlWindowTest, CtrlDuringADragAddsTheMirroredFingerWhereTheMirrorIs) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Mouse(SDL_MOUSEMOTION, 20, 20);
    Key(SDL_KEYDOWN, SDLK_RCTRL);
    Mouse(SDL_MOUSEMOTION, 25, 30);
    Key(SDL_KEYUP, SDLK_RCTRL);
    Mouse(SDL_MOUSEMOTION, 26, 31);
    const std::vector<FingerCall> expected = {
        {0, Up(10, 10), true}, {0, Up(20, 20), true},  {1, Up(69, 139), true}, {0, Up(25, 30), true},
        {1, Up(64, 129), true}, {1, Up(64, 129), false}, {0, Up(26, 31), true}};
    EXPECT_EQ(fingers_, expected);
}

// Both ways of two fingers: pressed far from the centre and dragged towards it, they close
// (as a pinch on the pie asks); dragged away again, they spread (as scaling a model does).
TEST_F(SdlWindowTest, TheMirroredFingersCloseTowardsTheCentreAndSpreadAwayFromIt) {
    Vector2 f0, f1;
    window_.hooks().finger = [&](int f, Vector2 p, bool) { (f == 0 ? f0 : f1) = p; };
    Key(SDL_KEYDOWN, SDLK_LCTRL);
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 80);
    const float start = (f0 - f1).Magnitude();
    Mouse(SDL_MOUSEMOTION, 35, 80);
    const float pinched = (f0 - f1).Magnitude();
    Mouse(SDL_MOUSEMOTION, 0, 80);
    const float spread = (f0 - f1).Magnitude();
    EXPECT_NEAR(start, 79, 1);
    EXPECT_NEAR(pinched, 19, 1);
    EXPECT_GT(spread, start);
}

TEST_F(SdlWindowTest, KeysAndWindowEventsReachTheirHooks) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_a);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window_.HandleEvent(e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    window_.HandleEvent(e);
    e.type = SDL_QUIT;
    window_.HandleEvent(e);
    EXPECT_EQ(back_, (std::vector<bool>{true, false}));
    EXPECT_EQ(pause_, (std::vector<bool>{true, false}));
    EXPECT_EQ(quits_, 1);
    EXPECT_TRUE(fingers_.empty());
}

TEST(SdlWindowOpenTest, LetterboxKeepsThePictureWholeAndCentred) {
    struct Case {
        int windowWidth, windowHeight;
        Rect expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // the same shape, half the size
        {1000, 960, {230, 0, 540, 960}},   // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},   // taller: bars above and below
        {2160, 3840, {0, 0, 2160, 3840}},  // larger than the screen: scaled up
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlWindow::Letterbox(1080, 1920, c.windowWidth, c.windowHeight), c.expected)
            << c.windowWidth << "x" << c.windowHeight;
}

// SDL's offscreen driver: a real window with an OpenGL ES context, no X server needed.
TEST(SdlWindowOpenTest, WindowShowsTheFullResolutionPictureAndMapsTheMouseThroughIt) {
    // The process's own context keeps Mesa's driver loaded when SDL lets go of its display:
    // LeakSanitizer cannot see what a driver unloaded before the exit still holds.
    std::string error;
    ASSERT_NE(test::SharedGlContext(error), nullptr) << error;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindow w;
    ASSERT_TRUE(w.Open({1080, 1920, "test", false}, error)) << error;
    ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(w.headless());
    EXPECT_TRUE(w.es());
    // The full-resolution picture: green, its top-right 10 x 10 pixels red.
    GlFramebuffer frame;
    ASSERT_TRUE(frame.Create(1080, 1920));
    frame.Bind();
    glClearColor(0, 0.8f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1070, 1910, 10, 10);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    w.Present(frame.fbo(), 1080, 1920);
    int ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &ww, &wh);
    ASSERT_GT(ww, 0);
    const Rect box = SdlWindow::Letterbox(1080, 1920, ww, wh);
    auto shown = [&](float x, float y) {  // GL's default framebuffer, origin bottom-left
        uint8_t p[4] = {};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(static_cast<int>(x), static_cast<int>(y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(shown(box.x + box.width / 2, box.y + box.height / 2),
              (std::vector<int>{0, 204, 102}));
    EXPECT_EQ(shown(box.x + box.width - 1, box.y + box.height - 1), (std::vector<int>{255, 0, 0}));
    // The window's middle and its top-left corner are the screen's, whatever the window size.
    std::vector<FingerCall> fingers;
    w.hooks().finger = [&](int f, Vector2 p, bool d) { fingers.push_back({f, p, d}); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    int winW = 0, winH = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &winW, &winH);
    e.button.x = winW / 2;
    e.button.y = winH / 2;
    w.HandleEvent(e);
    e.button.x = e.button.y = 0;
    e.type = SDL_MOUSEMOTION;
    e.motion.x = e.motion.y = 0;
    w.HandleEvent(e);
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_NEAR(fingers[0].position.x, 540, 1080.f / winW + 1);
    EXPECT_NEAR(fingers[0].position.y, 959, 1920.f / winH + 1);
    EXPECT_NEAR(fingers[1].position.x, 0, 1080.f / winW + 1);
    EXPECT_NEAR(fingers[1].position.y, 1919, 1920.f / winH + 1);
}

TEST(SdlWindowOpenTest, ScreenWithoutPixelsIsRefused) {
    SdlWindow w;
    std::string error;
    EXPECT_FALSE(w.Open({0, 100, "x", true}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace wl
