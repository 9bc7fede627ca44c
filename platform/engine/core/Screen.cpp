/*
 * Passes size reads and changes to whichever engine is current at the call, keeping no state here.
 */
#include "platform/engine/core/Screen.h"

#include "platform/engine/core/EngineCore.h"

namespace wl {

int Screen::width() { return EngineCore::Current().screenWidth(); }
int Screen::height() { return EngineCore::Current().screenHeight(); }
void Screen::SetSize(int width, int height) { EngineCore::Current().SetScreenSize(width, height); }

}  // namespace wl
