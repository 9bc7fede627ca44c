#pragma once
#include <string>

#include "scenes/TapStepScript.h"

namespace wl {

class Registry;

// The plane story (word "PLANE"): taps on the plane and on the frog, the letters P, L, A, N, E
// in order, all on touch-down; the flight is seen through the story's own camera, with the
// shadow planes shown only while the main camera looks, and smoke from the engine.
class FrogPlane : public TapStepScript {
    WL_COMPONENT(FrogPlane, TapStepScript)
public:
    static constexpr const char* kWord = "PLANE";
    static constexpr const char* kFrog = "Frog";
    static constexpr const char* kPlane = "Plane";

    Handle<GameObject> subCamera;
    Handle<GameObject> shadowPlanes;
    Handle<GameObject> smoke;
    int _mode = -1;
    std::string letters = kWord;
    int letIndex = 0;

    void Start() override;

    void Touch(int index);
    void ChangeCamera(int mode);
    void PlaySmoke(int mode);
    void Reset();

    static void Register(Registry& r);

protected:
    // Step 2 is the word's letters in order; the others want a name containing their target.
    void Hit(GameObject* hit) override;
};

}  // namespace wl
