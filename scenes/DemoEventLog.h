#pragma once
#include <string>

#include "platform/engine/core/Component.h"

namespace wl {

class Registry;

// The receiver of the demo bundle's animation events: logs each one, so a preview or a test
// sees the event fire. `label` names the object in the line.
class DemoEventLog : public Component {
    WL_COMPONENT(DemoEventLog, Component)
public:
    std::string label = "demo";
    int heard = 0;

    void Log(const std::string& what);
    static void Register(Registry& r);
};

}  // namespace wl
