#pragma once
#include <string>

#include "scenes/TapStepScript.h"

namespace wl {

// The coat story: tap steps on a named collider (exact name, on touch-down), the hint
// reading "点击" and the name.
class GetYourCoat : public TapStepScript {
    WL_COMPONENT(GetYourCoat, TapStepScript)
public:
    // Also "Next" false, so the entry animation waits for the first step.
    void Start() override;

    void Touch(const std::string& name);

    static void Register(Registry& r);
};

}  // namespace wl
