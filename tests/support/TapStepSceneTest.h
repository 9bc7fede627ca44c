#pragma once
#include <initializer_list>
#include <string>

#include "scenes/StoryHint.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {

// A story scene with one tap-step script S on the model, its hint "canvasTouchGesture", a row
// of named colliders, and "Next" set before the script's first frame (so the test sees what
// the start-up leaves).
template <class S>
class TapStepSceneTest : public StorySceneTest {
protected:
    void Start(std::initializer_list<const char*> colliders) {
        hint = Hint("canvasTouchGesture");
        script = AddScript<S>();
        script->canvasTouchGesture = hint;
        float x = -4;
        for (const char* name : colliders) Collider(name, x += 2, 0);
        animator->SetBool("Next", true);
        Frames(1);
    }
    void TapOn(const std::string& name) { Tap(scene->Find(name)); }
    // Clears what a step left: the hint hidden, the script disarmed, the sounds forgotten.
    void Disarm() {
        StoryHint::Hide(hint);
        script->bTouchEnable = false;
        sounds.clear();
    }
    GameObject* hint = nullptr;
    S* script = nullptr;
};

}  // namespace wl::test
