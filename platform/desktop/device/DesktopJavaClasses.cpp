#include "platform/desktop/device/DesktopJavaClasses.h"

#include <memory>

#include "platform/desktop/device/DesktopActivity.h"
#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaToast.h"

namespace wl {

void DesktopJavaClasses::Register(DesktopJavaBridge& bridge, const Context& context) {
    bridge.RegisterStaticField(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity,
                               JavaValue(std::make_shared<DesktopActivity>(bridge)));
    DesktopJavaToast::Register(bridge, context.toast);
}

}  // namespace wl
