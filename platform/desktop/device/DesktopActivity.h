#pragma once
#include <memory>

#include "platform/services/JavaObject.h"

namespace wl {

class JavaBridge;

// The activity the player class holds in "currentActivity": its application context, and
// "runOnUiThread"(runnable), which runs the runnable's "run" on the UI thread of the bridge.
class DesktopActivity : public JavaObject {
public:
    static constexpr const char* kClass = "android.app.Activity";
    static constexpr const char* kContextClass = "android.content.Context";

    explicit DesktopActivity(JavaBridge& bridge);

private:
    JavaBridge& bridge_;
    std::shared_ptr<JavaObject> context_;
};

}  // namespace wl
