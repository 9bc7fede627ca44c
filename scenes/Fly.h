#pragma once
#include <vector>

#include "scenes/LetterStepScript.h"

namespace wl {

// The kite story (words "WINGS" and "KITE"): two letter steps and a tap on the balloon, all
// decided on release. The story has several animators and every one of them hears "Next".
class Fly : public LetterStepScript {
    WL_COMPONENT(Fly, LetterStepScript)
public:
    static constexpr size_t kMarks = 5;  // enough for the longer word
    static constexpr const char* kWings = "WINGS";
    static constexpr const char* kKite = "KITE";
    static constexpr const char* kBalloon = "Balloon";

    // The animators that hear "Next"; when none are configured, all under the script's object.
    std::vector<Handle<Animator>> animators;

    void Start() override;
    void Update() override;

    void Touch(int mode);

    static void Register(Registry& r);

protected:
    void SetNext(bool value) override;
};

}  // namespace wl
