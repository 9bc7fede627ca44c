#pragma once
#include <memory>
#include <string>

#include "platform/services/JavaObject.h"

namespace wl {

class DesktopJavaBridge;
class Toast;

// "android.widget.Toast" on the bridge: the static "makeText"(context, text, duration) makes
// a toast whose "show" hands the text to the toast service, the same one the app's direct
// calls reach.
class DesktopJavaToast : public JavaObject {
public:
    static constexpr const char* kClass = "android.widget.Toast";
    static constexpr int32_t kLengthShort = 0;
    static constexpr int32_t kLengthLong = 1;

    // Registers the class's statics; toast may be null (nothing is shown).
    static void Register(DesktopJavaBridge& bridge, Toast* toast);

    DesktopJavaToast(Toast* toast, std::string text);

private:
    Toast* toast_;
    std::string text_;
};

}  // namespace wl
