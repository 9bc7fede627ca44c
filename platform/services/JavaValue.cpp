/*
 * Reads a bridge value back out of its variant: kind() reports which alternative is held, and each
 * getter checks for its own alternative, so a mismatched read yields a default instead of
 * throwing.
 */
#include "platform/services/JavaValue.h"

#include "platform/services/JavaObject.h"

namespace wl {

JavaValue::JavaValue(std::shared_ptr<JavaObject> o) {
    // A null object is Java's null: it passes where an object is expected.
    if (o) value_ = std::move(o);
}

JavaValue::Kind JavaValue::kind() const {
    // The numbers are positions in the variant's type list in the header, so reordering that list
    // means changing these cases too.
    switch (value_.index()) {
        case 1: return Kind::Text;
        case 2: return Kind::Int;
        case 3: return Kind::Float;
        case 4: return Kind::Object;
        default: return Kind::None;
    }
}

const std::string& JavaValue::text() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&value_);
    return s ? *s : empty;
}

int32_t JavaValue::integer() const {
    const int32_t* i = std::get_if<int32_t>(&value_);
    return i ? *i : 0;
}

float JavaValue::number() const {
    const float* f = std::get_if<float>(&value_);
    return f ? *f : 0.0f;
}

std::shared_ptr<JavaObject> JavaValue::object() const {
    const auto* o = std::get_if<std::shared_ptr<JavaObject>>(&value_);
    return o ? *o : nullptr;
}

const char* JavaValue::KindName(Kind k) {
    switch (k) {
        case Kind::Text: return "text";
        case Kind::Int: return "int";
        case Kind::Float: return "float";
        case Kind::Object: return "object";
        case Kind::None: break;
    }
    return "none";
}

}  // namespace wl
