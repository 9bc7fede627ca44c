#pragma once

namespace wl {

class DesktopJavaBridge;
class Toast;

// Every Java class the desktop offers, registered in one place at startup. A new desktop
// component adds one line to Register (and what it needs to the context).
class DesktopJavaClasses {
public:
    struct Context {
        Toast* toast = nullptr;
    };
    static void Register(DesktopJavaBridge& bridge, const Context& context);
};

}  // namespace wl
