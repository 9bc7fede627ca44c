#pragma once

namespace wl {

class DesktopJavaBridge;
class Toast;
class DesktopMicrophone;
class VoiceScript;

// Every Java class the desktop offers, registered in one place at startup. A new desktop
// component adds one line to Register (and what it needs to the context).
class DesktopJavaClasses {
public:
    struct Context {
        Toast* toast = nullptr;
        DesktopMicrophone* microphone = nullptr;
        VoiceScript* voiceScript = nullptr;
    };
    static void Register(DesktopJavaBridge& bridge, const Context& context);
};

}  // namespace wl
