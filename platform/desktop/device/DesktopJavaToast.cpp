/*
 * Offers Android's toast class through the bridge. The static "makeText" builds a toast object
 * that holds its text, and nothing appears until "show" is called on it.
 */
#include "platform/desktop/device/DesktopJavaToast.h"

#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/services/Toast.h"

namespace wl {
namespace {

class ToastStatics : public JavaObject {
public:
    explicit ToastStatics(Toast* toast) : JavaObject(DesktopJavaToast::kClass) {
        // The context and the duration are accepted to match the Java signature but not used.
        Bind<std::shared_ptr<JavaObject>, std::string, int32_t>(
            "makeText", [toast](const std::shared_ptr<JavaObject>&, const std::string& text, int32_t) {
                // The result is turned into the base pointer type, the form in which objects cross
                // the bridge.
                return std::shared_ptr<JavaObject>(std::make_shared<DesktopJavaToast>(toast, text));
            });
    }
};

}  // namespace

void DesktopJavaToast::Register(DesktopJavaBridge& bridge, Toast* toast) {
    bridge.RegisterStatics(kClass, std::make_shared<ToastStatics>(toast));
    bridge.RegisterStaticField(kClass, "LENGTH_SHORT", JavaValue(kLengthShort));
    bridge.RegisterStaticField(kClass, "LENGTH_LONG", JavaValue(kLengthLong));
}

DesktopJavaToast::DesktopJavaToast(Toast* toast, std::string text)
    : JavaObject(kClass), toast_(toast), text_(std::move(text)) {
    Bind<>("show", [this] {
        // Each call of "show" hands over the text again.
        if (toast_) toast_->Show(text_);
    });
}

}  // namespace wl
