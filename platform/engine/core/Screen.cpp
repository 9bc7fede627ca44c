#include "platform/engine/core/Screen.h"

namespace wl {

int Screen::width_ = 0;
int Screen::height_ = 0;

void Screen::SetSize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
}

}  // namespace wl
