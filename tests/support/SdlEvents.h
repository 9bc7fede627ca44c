#pragma once
// SDL input events as the window receives them from the desktop, for driving SdlWindow in tests.
#include <SDL.h>

namespace wl::test {

// A left-button press or release, or a motion, at the window pixel (x, y).
inline SDL_Event MouseEvent(Uint32 type, int x, int y) {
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
    return e;
}

inline SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

}  // namespace wl::test
