/*
 * Adds a touch operation and a starting "Next" of false to the tap steps of TapStepScript.
 */
#include "scenes/SuperRobot.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void SuperRobot::Start() {
    TapStepScript::Start();
    SetNext(false);
}

void SuperRobot::Touch(const std::string& name) { ArmTap(name); }

void SuperRobot::Register(Registry& r) { r.Class<SuperRobot>().Op("Touch", &SuperRobot::Touch); }

}  // namespace wl
