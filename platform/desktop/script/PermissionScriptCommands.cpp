/*
 * Turns script lines into permission answers and system messages for the app. Install puts
 * handlers in the runner's command table; each looks up its target or callback when its line runs
 * and reports a missing one through Fail. The grant and deny verbs hand over an answer without
 * running a frame, while system-message also runs one.
 */
#include "platform/desktop/script/PermissionScriptCommands.h"

#include <climits>

#include "platform/desktop/device/DesktopPermissions.h"
#include "platform/desktop/script/ScriptRunner.h"

namespace wl {

void PermissionScriptCommands::Install(ScriptRunner& runner, Target permissions,
                                       SendMessage sendMessage) {
    struct Verb {
        const char* name;
        DesktopPermissions::Answer answer;
    };
    for (Verb v : {Verb{"grant", DesktopPermissions::Answer::Granted},
                   Verb{"deny", DesktopPermissions::Answer::Denied},
                   Verb{"deny-forever", DesktopPermissions::Answer::DeniedForever},
                   Verb{"grant-when-asked", DesktopPermissions::Answer::GrantedWhenAsked}}) {
        // v is copied into the handler, since the loop variable is gone by the time a script runs.
        runner.AddCommand(v.name, 1, 1, [permissions, v](ScriptRunner& r, const ScriptCommand& c) {
            DesktopPermissions* p = permissions ? permissions() : nullptr;
            if (!p) return r.Fail("no permission service");
            if (c.args[0].empty()) return r.Fail("permission name is empty");
            p->SetAnswer(c.args[0], v.answer);
            return true;
        });
    }
    runner.AddCommand("system-message", 2, 2,
                      [sendMessage](ScriptRunner& r, const ScriptCommand& c) {
                          int type;
                          if (!r.Integer(c, 0, type, INT_MIN, INT_MAX)) return false;
                          if (!sendMessage) return r.Fail("system messages are not wired");
                          sendMessage(type, c.args[1]);
                          // One frame runs before the next script line; false here means the app
                          // has quit.
                          return r.Step();
                      });
}

}  // namespace wl
