/*
 * Turns a named tap request into an armed tap step whose hint label and expected collider both
 * come from that name.
 */
#include "scenes/GetYourCoat.h"

#include "platform/engine/core/Registry.h"
#include "scenes/StoryHint.h"

namespace wl {

void GetYourCoat::Start() {
    TapStepScript::Start();
    SetNext(false);
}

void GetYourCoat::Touch(const std::string& name) {
    StoryHint::SetLabel(gestureLable, "点击" + name);
    ArmTap(name);
}

void GetYourCoat::Register(Registry& r) { r.Class<GetYourCoat>().Op("Touch", &GetYourCoat::Touch); }

}  // namespace wl
