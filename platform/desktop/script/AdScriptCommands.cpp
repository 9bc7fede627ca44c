/*
 * Registers the script command that passes its first argument as a key, and the rest as answers,
 * to the ad SDK's outcomes.
 */
#include "platform/desktop/script/AdScriptCommands.h"

#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/desktop/script/ScriptRunner.h"

namespace wl {

void AdScriptCommands::Install(ScriptRunner& runner, Target ads) {
    runner.AddCommand("ad", 2, 32, [ads](ScriptRunner& r, const ScriptCommand& c) {
        // Asked for on each run, so the SDK may appear after Install.
        DesktopAdSdk* sdk = ads ? ads() : nullptr;
        if (!sdk) return r.Fail("no ad SDK");
        std::string error;
        std::vector<std::string> answers(c.args.begin() + 1, c.args.end());
        return sdk->outcomes().Set(c.args[0], answers, error) || r.Fail(error);
    });
}

}  // namespace wl
