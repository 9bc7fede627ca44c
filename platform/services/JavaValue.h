#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

namespace wl {

class JavaObject;

// One argument or result of a Java bridge call: nothing (void, or a null object), text,
// a 32-bit integer, a 32-bit float, or an object (a component or a listener proxy).
// Doubles and bools do not convert, so a call never sends a type the Java side lacks.
class JavaValue {
public:
    enum class Kind { None, Text, Int, Float, Object };

    JavaValue() = default;
    JavaValue(std::string text) : value_(std::move(text)) {}
    JavaValue(const char* text) : value_(std::string(text)) {}
    JavaValue(int32_t i) : value_(i) {}
    JavaValue(float f) : value_(f) {}
    JavaValue(std::shared_ptr<JavaObject> o);
    template <class T>
        requires std::is_base_of_v<JavaObject, T>
    JavaValue(std::shared_ptr<T> o) : JavaValue(std::shared_ptr<JavaObject>(std::move(o))) {}
    JavaValue(double) = delete;
    JavaValue(bool) = delete;

    Kind kind() const;
    // The value of the kind; another kind gives an empty text, 0 or null.
    const std::string& text() const;
    int32_t integer() const;
    float number() const;
    std::shared_ptr<JavaObject> object() const;

    // "text", "int", "float", "object" or "none": the signature part in log lines.
    static const char* KindName(Kind k);

private:
    std::variant<std::monostate, std::string, int32_t, float, std::shared_ptr<JavaObject>> value_;
};

}  // namespace wl
