#pragma once
#include <functional>
#include <string>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Routine.h"

namespace wl {

class MainPanel;

// Places the story model where the child tapped. Story bundles are not placed yet: the
// routine reports the bundle as not loaded, and the controller returns to the prompt.
class ModelPlacement {
public:
    // action is called exactly once: true once the bundle is loaded, false when it is not.
    static Routine CreateModel(MainPanel& panel, std::string name, Vector3 pos, float scale,
                               std::function<void(bool)> action);
};

}  // namespace wl
