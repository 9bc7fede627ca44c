#pragma once

namespace wl {

class ScriptRunner;

// Run-script commands that touch the screen and press keys: tap, tap-collider, press, release,
// drag, swipe, pinch, key back, hold back.
class InputScriptCommands {
public:
    static void Install(ScriptRunner& runner);
};

}  // namespace wl
