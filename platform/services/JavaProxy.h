#pragma once
#include <string>

#include "platform/services/JavaObject.h"

namespace wl {

// A listener of the app that implements a Java interface by name: the app derives from it and
// binds each callback by its method name in the constructor; a component holds it and calls
// those methods by name, on the component's own thread.
class JavaProxy : public JavaObject {
public:
    explicit JavaProxy(std::string interfaceName) : JavaObject(std::move(interfaceName)) {}
    const std::string& InterfaceName() const { return ClassName(); }
};

}  // namespace wl
