/*
 * Carries the argument of a named operation as a tagged value, built by one factory for each kind.
 */
#pragma once
#include <string>

namespace wl {

class Object;

// The one argument an operation called by name may take.
struct Arg {
    enum class Kind { None, Text, Int, Float, Object };
    // Tells which field below counts; the factories leave the others at their defaults.
    Kind kind = Kind::None;
    std::string text;
    int i = 0;
    float f = 0;
    Object* object = nullptr;

    static Arg None() { return {}; }
    static Arg Text(std::string s) {
        Arg a;
        a.kind = Kind::Text;
        a.text = std::move(s);
        return a;
    }
    static Arg Int(int v) {
        Arg a;
        a.kind = Kind::Int;
        a.i = v;
        return a;
    }
    static Arg Float(float v) {
        Arg a;
        a.kind = Kind::Float;
        a.f = v;
        return a;
    }
    // A null o still gives kind Object, which is distinct from no argument.
    static Arg Obj(Object* o) {
        Arg a;
        a.kind = Kind::Object;
        a.object = o;
        return a;
    }
};

const char* ArgKindName(Arg::Kind k);

}  // namespace wl
