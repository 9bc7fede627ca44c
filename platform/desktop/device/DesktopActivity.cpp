/*
 * Binds the activity's Java methods at construction; every context request gets the same object.
 */
#include "platform/desktop/device/DesktopActivity.h"

#include "platform/services/JavaBridge.h"

namespace wl {

DesktopActivity::DesktopActivity(JavaBridge& bridge)
    : JavaObject(kClass), bridge_(bridge), context_(std::make_shared<JavaObject>(kContextClass)) {
    Bind<>("getApplicationContext", [this] { return context_; });
    Bind<std::shared_ptr<JavaObject>>("runOnUiThread", [this](std::shared_ptr<JavaObject> r) {
        // The lambda shares ownership, so the runnable lives until the UI thread runs it.
        if (r) bridge_.RunOnUiThread([r] { r->Call("run"); });
    });
}

}  // namespace wl
