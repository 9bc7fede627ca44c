#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/TextureRef.h"

namespace wl {

class ColorGrading;
class Component;
class GameObject;
class Sprite;
class Tween;

// The effects the story scripts add to their models: particle prefabs of the app placed on a
// bone of the model, and the main camera's colour grading.
class StoryEffects {
public:
    // The model object of that name: under the script's object first, else anywhere in its
    // scene; null when there is none.
    static GameObject* FindModelObject(const Component& script, const std::string& name);
    // An instance of the app prefab (assets/prefabs/<prefab>.json) under parent at its origin
    // (position 0, rotation 0, scale 1); null when it cannot be built or there is no parent.
    static GameObject* Spawn(const std::string& prefab, GameObject* parent);
    // The story's own camera switch: mode 0 is the main camera's view with the shadow planes,
    // any other mode the sub camera's without them.
    static void ChangeCamera(const Handle<GameObject>& subCamera,
                             const Handle<GameObject>& shadowPlanes, int mode);
    // The colour grading on the main camera, or null.
    static ColorGrading* MainGrading();
    // A picture field as a material texture; empty for none.
    static TextureRef TextureOf(const std::shared_ptr<Sprite>& sprite);
    // The app has the shader (assets/shaders/<name>.frag).
    static bool ShaderExists(const std::string& name);
    // Moves the grading's blend from its current value to `to`.
    static std::shared_ptr<Tween> BlendTo(ColorGrading* grading, float to, float seconds);
};

}  // namespace wl
