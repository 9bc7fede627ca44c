/*
 * Looks up classes, fields and operations by name, so that data can create components, set their
 * fields and call them. Entry adds or reopens a class record, and the Find methods search a class
 * first and then its bases by name. Call and SetField start from the component's own TypeName, so
 * they also reach what a base class registered. Failed calls go to the log, failed field lookups
 * to the scene context.
 */
#include "platform/engine/core/Registry.h"

#include "platform/engine/core/Log.h"

namespace wl {

const char* ArgKindName(Arg::Kind k) {
    switch (k) {
        case Arg::Kind::None: return "nothing";
        case Arg::Kind::Text: return "a text";
        case Arg::Kind::Int: return "an integer";
        case Arg::Kind::Float: return "a float";
        case Arg::Kind::Object: return "an object";
    }
    return "?";
}

Registry& Registry::Instance() {
    static Registry r;
    return r;
}

// Returns the existing record when the name is already known, so repeated registration adds to one
// entry.
ClassInfo& Registry::Entry(const std::string& name) {
    auto& info = classes_[name];
    info.name = name;
    return info;
}

const ClassInfo* Registry::Find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

// error is written only on failure, when the result is null.
std::unique_ptr<Component> Registry::Create(std::string_view name, std::string& error) const {
    const ClassInfo* info = Find(name);
    if (!info) {
        error = "unknown class '" + std::string(name) + "'";
        return nullptr;
    }
    if (!info->create) {
        error = "class '" + std::string(name) + "' is abstract and cannot be created";
        return nullptr;
    }
    return info->create();
}

// The most derived class is searched first, so a field registered there hides one of the same name
// in a base. The walk also ends at a base name that is not registered.
const FieldInfo* Registry::FindField(std::string_view cls, std::string_view field) const {
    for (const ClassInfo* c = Find(cls); c; c = c->base.empty() ? nullptr : Find(c->base)) {
        auto it = c->fields.find(field);
        if (it != c->fields.end()) return &it->second;
    }
    return nullptr;
}

const OperationInfo* Registry::FindOperation(std::string_view cls, std::string_view op) const {
    for (const ClassInfo* c = Find(cls); c; c = c->base.empty() ? nullptr : Find(c->base)) {
        auto it = c->operations.find(op);
        if (it != c->operations.end()) return &it->second;
    }
    return nullptr;
}

// A class counts as its own base, but a name that is not registered is not even that.
bool Registry::IsA(std::string_view cls, std::string_view base) const {
    for (const ClassInfo* c = Find(cls); c; c = c->base.empty() ? nullptr : Find(c->base))
        if (c->name == base) return true;
    return false;
}

namespace {
// Adapts the argument to what the operation takes; numbers convert into each other and a
// missing argument becomes the type's zero, as animation events pass them.
bool Adapt(Arg::Kind want, const Arg& in, Arg& out) {
    // An operation that takes nothing accepts whatever it is given, and the argument is passed on
    // unchanged.
    out = in;
    if (want == in.kind || want == Arg::Kind::None) return true;
    if (in.kind == Arg::Kind::None) {
        out.kind = want;
        return true;
    }
    if (want == Arg::Kind::Float && in.kind == Arg::Kind::Int) {
        out = Arg::Float(static_cast<float>(in.i));
        return true;
    }
    if (want == Arg::Kind::Int && in.kind == Arg::Kind::Float) {
        // The fraction is dropped towards zero: 2.9 becomes 2 and -2.9 becomes -2.
        out = Arg::Int(static_cast<int>(in.f));
        return true;
    }
    // Texts and objects do not convert into anything else, nor numbers into them.
    return false;
}
}  // namespace

// True means that the operation exists and its argument fitted; it says nothing about what the
// operation then did.
bool Registry::Call(Component& c, std::string_view op, const Arg& arg) const {
    const OperationInfo* info = FindOperation(c.TypeName(), op);
    if (!info) {
        Log::Error("{0} has no operation '{1}'", c.TypeName(), op);
        return false;
    }
    Arg adapted;
    if (!Adapt(info->kind, arg, adapted)) {
        Log::Error("{0}.{1} takes {2}, not {3}", c.TypeName(), op, ArgKindName(info->kind),
                   ArgKindName(arg.kind));
        return false;
    }
    info->call(c, adapted);
    return true;
}

bool Registry::SetField(Component& c, std::string_view field, const nlohmann::json& value,
                        SceneContext& ctx) const {
    const FieldInfo* info = FindField(c.TypeName(), field);
    if (!info) {
        ctx.Error(std::string(c.TypeName()) + " has no field '" + std::string(field) + "'");
        return false;
    }
    // The setter gets the context as well, and its outcome is not part of the result: true only
    // means that the field exists.
    info->set(c, value, ctx);
    return true;
}

}  // namespace wl
