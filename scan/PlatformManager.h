#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace wl {

// Chooses the AR back end when the AR scene starts: the device maker's engine on that maker's
// phones, the cross-platform layer everywhere else, whose availability it then checks.
class PlatformManager : public Component {
    WL_COMPONENT(PlatformManager, Component)
public:
    static constexpr const char* kUnsupportedMessage =
        "你的设备不支持AR功能，\"Storylark\"无法正常使用";
    static constexpr float kCheckDelay = 2;

    Handle<GameObject> huaweiAR;
    Handle<GameObject> crossPlatformAr;

    void Start() override;
    void CheckArAbility();

    // A device model name that names the maker (any case, white space around it trimmed).
    static bool IsMakerDevice(const std::string& model);

    static void Register(class Registry& r);

private:
    Routine CheckArAbilityRoutine();
};

}  // namespace wl
