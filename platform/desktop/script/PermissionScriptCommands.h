#pragma once
#include <functional>
#include <string>

namespace wl {

class ScriptRunner;
class DesktopPermissions;

// Script commands of the permission flows:
//   grant PERMISSION | deny PERMISSION | deny-forever PERMISSION | grant-when-asked PERMISSION
//                              the answer from then on
//   system-message TYPE TEXT   hands a message to the quit scene as an AR back end does
class PermissionScriptCommands {
public:
    using Target = std::function<DesktopPermissions*()>;
    using SendMessage = std::function<void(int type, const std::string& text)>;
    // The target is looked up when a command runs, so it may be created after installing.
    static void Install(ScriptRunner& runner, Target permissions, SendMessage sendMessage);
};

}  // namespace wl
