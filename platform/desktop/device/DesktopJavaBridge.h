#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/JavaBridge.h"

namespace wl {

// The Java side on the desktop: each class name maps to a desktop component that keeps the
// Java class's contract. Classes are registered at startup, before the app calls; the Android
// UI thread is the engine's main thread, reached through its task queue.
class DesktopJavaBridge : public JavaBridge {
public:
    // Makes an object from the constructor arguments; null when they fit no constructor.
    using Factory = std::function<std::shared_ptr<JavaObject>(const std::vector<JavaValue>& args)>;
    using Poster = std::function<void(std::function<void()>)>;

    // Without a poster, runnables go to the current engine's main-thread task queue.
    explicit DesktopJavaBridge(Poster uiThread = {});
    ~DesktopJavaBridge() override;

    void RegisterClass(const std::string& className, Factory factory);
    // The static methods of a class are the methods of this object.
    void RegisterStatics(const std::string& className, std::shared_ptr<JavaObject> statics);
    void RegisterStaticField(const std::string& className, const std::string& field,
                             JavaValue value);
    bool HasClass(const std::string& className) const;

    std::shared_ptr<JavaObject> NewObject(const std::string& className,
                                          const std::vector<JavaValue>& args) override;
    JavaValue CallStaticMethod(const std::string& className, const std::string& method,
                               const std::vector<JavaValue>& args) override;
    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    void RunOnUiThread(std::function<void()> runnable) override;

private:
    struct Class {
        Factory factory;
        std::shared_ptr<JavaObject> statics;
        std::map<std::string, JavaValue> fields;
    };
    Poster uiThread_;
    std::map<std::string, Class> classes_;
};

}  // namespace wl
