#include "platform/desktop/render/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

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
        ASSERT_TRUE(window_.Open({kWidth, kHeight, "test", true, false}, error)) << error;
        window_.hooks().finger = [this](int f, Vector2 p, bool d) { fingers_.push_back({f, p, d}); };
        window_.hooks().back = [this](bool d) { back_.push_back(d); };
        window_.hooks().pause = [this](bool p) { pause_.push_back(p); };
        window_.hooks().quit = [this] { ++quits_; };
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        window_.HandleEvent(e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        window_.HandleEvent(e);
    }
    static Vector2 Up(int x, int y) {  // SDL's top-down pixel as the engine sees it
        return {static_cast<float>(x), static_cast<float>(kHeight - 1 - y)};
    }

    static constexpr int kWidth = 90, kHeight = 160;
    SdlWindow window_;
    std::vector<FingerCall> fingers_;
    std::vector<bool> back_, pause_;
    int quits_ = 0;
};

TEST_F(SdlWindowTest, HeadlessDrawingReadsBackAtFullResolution) {
    SDL_Renderer* r = window_.renderer();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(window_.softwareRenderer());
    SDL_SetRenderDrawColor(r, 10, 20, 30, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 250, 128, 0, 255);
    SDL_Rect box{5, 7, 20, 10};
    SDL_RenderFillRect(r, &box);
    window_.Present();
    RgbaImage shot;
    ASSERT_TRUE(window_.ReadPixels(shot));
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    auto pixel = [&](int x, int y) {
        const uint8_t* p = shot.at(x, y);
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(5, 7), (std::vector<int>{250, 128, 0, 255}));
    EXPECT_EQ(pixel(24, 16), (std::vector<int>{250, 128, 0, 255}));
    EXPECT_EQ(pixel(25, 7), (std::vector<int>{10, 20, 30, 255}));
    EXPECT_EQ(pixel(5, 17), (std::vector<int>{10, 20, 30, 255}));
    EXPECT_EQ(pixel(kWidth - 1, kHeight - 1), (std::vector<int>{10, 20, 30, 255}));
}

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

TEST_F(SdlWindowTest, CtrlAddsASecondFingerMirroredAroundThePress) {
    Key(SDL_KEYDOWN, SDLK_LCTRL);
    Mouse(SDL_MOUSEBUTTONDOWN, 40, 80);
    Mouse(SDL_MOUSEMOTION, 50, 70);
    Mouse(SDL_MOUSEBUTTONUP, 50, 70);
    Key(SDL_KEYUP, SDLK_LCTRL);
    const std::vector<FingerCall> expected = {
        {0, Up(40, 80), true}, {1, Up(40, 80), true},  {0, Up(50, 70), true},
        {1, Up(30, 90), true}, {1, Up(30, 90), false}, {0, Up(50, 70), false}};
    EXPECT_EQ(fingers_, expected);
}

TEST_F(SdlWindowTest, CtrlDuringADragPinchesAroundWhereTheFingerIs) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Mouse(SDL_MOUSEMOTION, 20, 20);
    Key(SDL_KEYDOWN, SDLK_RCTRL);
    Mouse(SDL_MOUSEMOTION, 25, 30);
    Key(SDL_KEYUP, SDLK_RCTRL);
    Mouse(SDL_MOUSEMOTION, 26, 31);
    const std::vector<FingerCall> expected = {
        {0, Up(10, 10), true}, {0, Up(20, 20), true}, {1, Up(20, 20), true},
        {0, Up(25, 30), true}, {1, Up(15, 10), true}, {1, Up(15, 10), false},
        {0, Up(26, 31), true}};
    EXPECT_EQ(fingers_, expected);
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

TEST(SdlWindowOpenTest, WindowDrawsAtFullResolutionWhateverItsOwnSize) {
    // SDL's display-less driver: a real window and renderer, no X server needed.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindow w;
    std::string error;
    ASSERT_TRUE(w.Open({1080, 1920, "test", false, true}, error)) << error;
    EXPECT_FALSE(w.headless());
    SDL_SetRenderDrawColor(w.renderer(), 0, 200, 100, 255);
    SDL_RenderClear(w.renderer());
    SDL_Rect corner{1070, 1910, 10, 10};
    SDL_SetRenderDrawColor(w.renderer(), 255, 0, 0, 255);
    SDL_RenderFillRect(w.renderer(), &corner);
    w.Present();
    RgbaImage shot;
    ASSERT_TRUE(w.ReadPixels(shot));
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);
    EXPECT_EQ(shot.at(0, 0)[1], 200);
    EXPECT_EQ(shot.at(1079, 1919)[0], 255);
    EXPECT_EQ(shot.at(1079, 1919)[1], 0);
}

TEST(SdlWindowOpenTest, ScreenWithoutPixelsIsRefused) {
    SdlWindow w;
    std::string error;
    EXPECT_FALSE(w.Open({0, 100, "x", true, false}, error));
    EXPECT_FALSE(error.empty());
    RgbaImage out;
    EXPECT_FALSE(w.ReadPixels(out));
}

}  // namespace
}  // namespace wl
