#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/JavaObject.h"
#include "platform/services/JavaValue.h"

namespace wl {

// The engine's bridge to the Java side: objects created by class name, static methods and
// fields by name, and the Android UI thread. Calls come from the main thread; objects call
// their listeners back on threads of their own.
class JavaBridge {
public:
    // The engine's player class on the Java side; its static field "currentActivity" holds the
    // activity, which offers "getApplicationContext" and "runOnUiThread"(runnable).
    static constexpr const char* kPlayerClass = "com.wordlark.engine.Player";
    static constexpr const char* kCurrentActivity = "currentActivity";

    virtual ~JavaBridge() = default;

    // A new object of the class constructed with the arguments. An unknown class, or
    // arguments that fit no constructor, is logged as an error naming it and gives an object
    // without methods: every call on it logs and does nothing. Never null.
    virtual std::shared_ptr<JavaObject> NewObject(const std::string& className,
                                                  const std::vector<JavaValue>& args) = 0;
    template <class... A>
    std::shared_ptr<JavaObject> New(const std::string& className, A&&... args) {
        return NewObject(className, std::vector<JavaValue>{JavaValue(std::forward<A>(args))...});
    }

    // A static method; an unknown class or method logs an error naming it and returns None.
    virtual JavaValue CallStaticMethod(const std::string& className, const std::string& method,
                                       const std::vector<JavaValue>& args) = 0;
    template <class... A>
    JavaValue CallStatic(const std::string& className, const std::string& method, A&&... args) {
        return CallStaticMethod(className, method,
                                std::vector<JavaValue>{JavaValue(std::forward<A>(args))...});
    }
    // A static field; an unknown one logs an error naming it and gives None.
    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;

    // Runs the closure on the Android UI thread later and returns at once; the activity's
    // "runOnUiThread" comes here.
    virtual void RunOnUiThread(std::function<void()> runnable) = 0;
};

}  // namespace wl
