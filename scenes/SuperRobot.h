#pragma once
#include <string>

#include "scenes/TapStepScript.h"

namespace wl {

// The robot story: tap steps on a named collider (exact name, on touch-down); the hint shows
// its picture alone, no label text.
class SuperRobot : public TapStepScript {
    WL_COMPONENT(SuperRobot, TapStepScript)
public:
    // Also "Next" false, so the entry animation waits for the first step.
    void Start() override;

    void Touch(const std::string& name);

    static void Register(Registry& r);
};

}  // namespace wl
