#pragma once
#include <functional>

namespace wl {

class DesktopAdSdk;
class ScriptRunner;

// The run-script command of the desktop ad SDK: `ad KEY VALUE [VALUE...]` sets what its next
// starts or loads answer (AdOutcomes). The ads' objects on screen are tapped by name like any
// other (`tap SplashAdSkip`).
class AdScriptCommands {
public:
    using Target = std::function<DesktopAdSdk*()>;
    static void Install(ScriptRunner& runner, Target ads);
};

}  // namespace wl
