#pragma once
#include <functional>
#include <utility>

#include "platform/services/JavaProxy.h"

namespace wl {

// A java.lang.Runnable holding a closure, for an activity's "runOnUiThread".
class JavaRunnable : public JavaProxy {
public:
    static constexpr const char* kInterface = "java.lang.Runnable";
    explicit JavaRunnable(std::function<void()> run) : JavaProxy(kInterface), run_(std::move(run)) {
        Bind<>("run", [this] {
            if (run_) run_();
        });
    }

private:
    std::function<void()> run_;
};

}  // namespace wl
