#pragma once
#include <memory>

#include "platform/desktop/device/XdgDataHome.h"

namespace wl {

class DesktopJavaBridge;
class ScriptedRecognition;
class Toast;
class DesktopMicrophone;
class VoiceScript;

// Every Java class the desktop offers, registered in one place at startup. A new desktop
// component adds one line to Register (and what it needs to the context).
class DesktopJavaClasses {
public:
    struct Context {
        Toast* toast = nullptr;
        // The script's answers for the recognisers; null: they always read the picture.
        std::shared_ptr<ScriptedRecognition> recognition;
        // Where the media store finds the user's folders; empty: the process environment.
        XdgDataHome::Env env;
        DesktopMicrophone* microphone = nullptr;
        VoiceScript* voiceScript = nullptr;
    };
    static void Register(DesktopJavaBridge& bridge, const Context& context);
};

}  // namespace wl
