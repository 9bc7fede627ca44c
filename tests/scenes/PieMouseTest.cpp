#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/render/SdlWindow.h"
#include "platform/engine/input/Input.h"
#include "scenes/Pie.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/StorySceneTest.h"

// Named apart: unity builds put test files side by side.
namespace wl::test::pie_mouse {
namespace {

// The pie's pinch played with the window's mouse, as a person at the desktop plays it: the
// window's finger events go to the engine's input, the mouse drags with Ctrl held.
class PieMouseTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        gestureCanvas = Hint("gestureCanvas");
        script = AddScript<Pie>();
        script->gestureCanvas = gestureCanvas;
        std::string error;
        ASSERT_TRUE(window.Open({800, 600, "test", true}, error)) << error;
        window.hooks().finger = [](int f, Vector2 p, bool down) { Input::SetFinger(f, p, down); };
        Frames(1);
    }
    void Send(Uint32 type, int x = 0, int y = 0, SDL_Keycode key = SDLK_LCTRL) {
        const bool isKey = type == SDL_KEYDOWN || type == SDL_KEYUP;
        window.HandleEvent(isKey ? KeyEvent(type, key) : MouseEvent(type, x, y));
        Frames(1);
    }
    // Ctrl held, the mouse pressed at x and dragged along the middle row to x2, let go.
    void CtrlDrag(int x, int x2) {
        Send(SDL_KEYDOWN);
        Send(SDL_MOUSEBUTTONDOWN, x, 300);
        for (int i = 1; i <= 4; ++i) Send(SDL_MOUSEMOTION, x + (x2 - x) * i / 4, 300);
        Send(SDL_MOUSEBUTTONUP, x2, 300);
        Send(SDL_KEYUP);
    }
    SdlWindow window;
    GameObject* gestureCanvas = nullptr;
    Pie* script = nullptr;
};

TEST_F(PieMouseTest, ACtrlDragTowardsTheCentreClosesTheFingersAndCompletesThePinch) {
    script->PinchAction();
    // Away from the centre the fingers spread: no pinch.
    CtrlDrag(300, 100);
    EXPECT_FALSE(Next());
    EXPECT_TRUE(Shown(gestureCanvas));
    // From 600 pixels apart (100 and its mirror 699) to 200 (300 and 499).
    CtrlDrag(100, 300);
    EXPECT_TRUE(Next());
    EXPECT_FALSE(Shown(gestureCanvas));
}

}  // namespace
}  // namespace wl::test::pie_mouse
