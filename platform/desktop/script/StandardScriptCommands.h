#pragma once

namespace wl {

class ScriptRunner;

// The commands every run script has: waits, expectations, settings, scenes, pause, quit.
class StandardScriptCommands {
public:
    static void Install(ScriptRunner& runner);
};

}  // namespace wl
