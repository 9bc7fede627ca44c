/*
 * Dispatches calls by method name to the callables an object holds in its method table. Invoke and
 * HasMethod both go through Find, so a method reported as present is matched by the same rules
 * when called. A failed lookup or a thrown std::exception is logged with the call's signature and
 * yields an empty value.
 */
#include "platform/services/JavaObject.h"

#include <exception>

#include "platform/engine/core/Log.h"

namespace wl {

JavaObject::JavaObject(std::string className) : className_(std::move(className)) {}

JavaObject::~JavaObject() = default;

namespace {

// An object parameter also takes Java's null.
bool Fits(JavaValue::Kind param, JavaValue::Kind arg) {
    // Kinds are otherwise compared exactly, with no numeric widening: an Int argument does not fit
    // a Float parameter.
    return param == arg || (param == JavaValue::Kind::Object && arg == JavaValue::Kind::None);
}

}  // namespace

const JavaObject::Method* JavaObject::Find(const std::string& method,
                                           const std::vector<JavaValue>& args) const {
    // The first fitting entry wins, so the order of methods_ decides between overloads that both
    // accept a null.
    for (const Method& m : methods_) {
        if (m.name != method || m.params.size() != args.size()) continue;
        bool fits = true;
        for (size_t i = 0; i < args.size() && fits; ++i) fits = Fits(m.params[i], args[i].kind());
        if (fits) return &m;
    }
    return nullptr;
}

bool JavaObject::HasMethod(const std::string& method,
                           const std::vector<JavaValue::Kind>& kinds) const {
    // Find looks only at kinds, so placeholder values are enough. An object parameter is probed
    // with an empty value, which Fits accepts as null.
    std::vector<JavaValue> args;
    for (JavaValue::Kind k : kinds) {
        switch (k) {
            case JavaValue::Kind::Text: args.emplace_back(std::string()); break;
            case JavaValue::Kind::Int: args.emplace_back(int32_t{0}); break;
            case JavaValue::Kind::Float: args.emplace_back(0.0f); break;
            default: args.emplace_back(); break;
        }
    }
    return Find(method, args) != nullptr;
}

JavaValue JavaObject::Invoke(const std::string& method, const std::vector<JavaValue>& args) {
    const Method* m = Find(method, args);
    if (!m) {
        Log::Error("Java method not found: {0}", Signature(className_, method, args));
        return {};
    }
    try {
        return m->call(args);
    } catch (const std::exception& e) {
        // As a Java exception would, the failure ends the call and not the calling thread.
        Log::Error("Java call failed: {0}: {1}", Signature(className_, method, args), e.what());
        return {};
    }
}

std::string JavaObject::Signature(const std::string& className, const std::string& method,
                                  const std::vector<JavaValue>& args) {
    std::string s = className + "." + method + "(";
    // Lists argument kinds, not values, as overloads are told apart by kind; without arguments the
    // result ends in "()".
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) s += ", ";
        s += JavaValue::KindName(args[i].kind());
    }
    return s + ")";
}

}  // namespace wl
