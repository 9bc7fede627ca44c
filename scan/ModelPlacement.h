#pragma once
#include <functional>
#include <string>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Routine.h"

namespace wl {

class GameObject;
class MainPanel;

// Places the story model where the child tapped: the previous bundle goes, the story's bundle
// loads from the data directory, its model stands at the point facing the camera about the
// vertical only, scaled by the plane's size as its scripts allow.
class ModelPlacement {
public:
    // action is called exactly once, before the model is created: true once the bundle is
    // loaded, false when it is not.
    static Routine CreateModel(MainPanel& panel, std::string name, Vector3 pos, float scale,
                               std::function<void(bool)> action);

    // Connects the model's end and close events to the panel (when given) and returns the
    // size factor its first ContentBase, DialogueBase or MoiveBase allows.
    static float ConnectEvents(MainPanel* panel, GameObject& model, float scale);
    // The turn about the vertical axis, in degrees, that faces a model at pos towards eye.
    static float FacingYaw(Vector3 pos, Vector3 eye);
};

}  // namespace wl
