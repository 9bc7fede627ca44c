/*
 * Answers the app's Java calls from a table that maps each class name to a factory, a statics
 * object and static fields. The Register methods fill the table; NewObject, CallStaticMethod and
 * GetStatic look names up in it. A name that is not found is logged and answered with a bare
 * object or an empty value. Work for the UI thread goes out through the poster.
 */
#include "platform/desktop/device/DesktopJavaBridge.h"

#include <exception>
#include <utility>

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"

namespace wl {

DesktopJavaBridge::DesktopJavaBridge(Poster uiThread) : uiThread_(std::move(uiThread)) {
    if (!uiThread_) {
        // The current engine is looked up at each post, not here, so the bridge can be made before
        // the engine is.
        uiThread_ = [](std::function<void()> run) { EngineCore::Current().tasks().Post(std::move(run)); };
    }
}

DesktopJavaBridge::~DesktopJavaBridge() = default;

void DesktopJavaBridge::RegisterClass(const std::string& className, Factory factory) {
    // Indexing creates the entry for a new class and leaves the statics and fields of a known one
    // alone, so the Register methods can be called in any order.
    classes_[className].factory = std::move(factory);
}

void DesktopJavaBridge::RegisterStatics(const std::string& className,
                                        std::shared_ptr<JavaObject> statics) {
    classes_[className].statics = std::move(statics);
}

void DesktopJavaBridge::RegisterStaticField(const std::string& className,
                                            const std::string& field, JavaValue value) {
    classes_[className].fields[field] = std::move(value);
}

bool DesktopJavaBridge::HasClass(const std::string& className) const {
    // True also for a class that has only statics or fields, which NewObject cannot make.
    return classes_.count(className) != 0;
}

std::shared_ptr<JavaObject> DesktopJavaBridge::NewObject(const std::string& className,
                                                         const std::vector<JavaValue>& args) {
    auto it = classes_.find(className);
    if (it == classes_.end() || !it->second.factory) {
        Log::Error("Java class not found: {0}", className);
        // The caller gets an object with the right class name but no component behind it, instead
        // of null. The two failures below end the same way.
        return std::make_shared<JavaObject>(className);
    }
    std::shared_ptr<JavaObject> made;
    try {
        made = it->second.factory(args);
    } catch (const std::exception& e) {
        // The signature built from the arguments shows in the log which constructor call threw.
        Log::Error("Java constructor failed: {0}: {1}",
                   JavaObject::Signature(className, "<init>", args), e.what());
        return std::make_shared<JavaObject>(className);
    }
    if (!made) {
        Log::Error("Java constructor not found: {0}",
                   JavaObject::Signature(className, "<init>", args));
        return std::make_shared<JavaObject>(className);
    }
    return made;
}

JavaValue DesktopJavaBridge::CallStaticMethod(const std::string& className,
                                              const std::string& method,
                                              const std::vector<JavaValue>& args) {
    auto it = classes_.find(className);
    if (it == classes_.end()) {
        Log::Error("Java class not found: {0}", className);
        return {};
    }
    if (!it->second.statics) {
        Log::Error("Java method not found: {0}", JavaObject::Signature(className, method, args));
        return {};
    }
    return it->second.statics->Invoke(method, args);
}

JavaValue DesktopJavaBridge::GetStatic(const std::string& className, const std::string& field) {
    auto it = classes_.find(className);
    if (it == classes_.end()) {
        Log::Error("Java class not found: {0}", className);
        return {};
    }
    auto f = it->second.fields.find(field);
    if (f == it->second.fields.end()) {
        Log::Error("Java field not found: {0}.{1}", className, field);
        return {};
    }
    return f->second;
}

void DesktopJavaBridge::RunOnUiThread(std::function<void()> runnable) {
    // An empty runnable is dropped here, because calling it later on the UI thread would throw.
    if (runnable) uiThread_(std::move(runnable));
}

}  // namespace wl
