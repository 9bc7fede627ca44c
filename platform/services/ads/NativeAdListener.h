#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wl {

class JavaObject;

// The end of a native ad load: an error, or the ads as objects of the Android side, which the
// native-ad manager shows.
struct NativeAdListener {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void(std::vector<std::shared_ptr<JavaObject>> ads)> onNativeAdLoad;
};

}  // namespace wl
