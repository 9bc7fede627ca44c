#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/core/Arg.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/FieldCodec.h"
#include "platform/engine/core/SceneContext.h"

namespace wl {

struct FieldInfo {
    std::function<void(Component&, const nlohmann::json&, SceneContext&)> set;
};

struct OperationInfo {
    Arg::Kind kind = Arg::Kind::None;
    std::function<void(Component&, const Arg&)> call;
};

struct ClassInfo {
    std::string name;
    std::string base;  // the registered class it derives from; empty under Component
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, OperationInfo, std::less<>> operations;
};

template <class T>
class ClassBuilder;

// The class that declares a const member function (the one a pointer to it names).
template <class M>
struct DeclaringClass;
template <class C, class R>
struct DeclaringClass<R (C::*)() const> {
    using type = C;
};

// Class names to factories, field names to typed setters, operation names to callables.
// Everything that configures or calls components by name goes through here, so a missing
// name is an error that names it.
class Registry {
public:
    static Registry& Instance();

    template <class T>
    ClassBuilder<T> Class();

    const ClassInfo* Find(std::string_view name) const;
    // Null with an error naming the class when it is unknown or abstract.
    std::unique_ptr<Component> Create(std::string_view name, std::string& error) const;
    // A class accepts its own fields and operations and those of its bases; its own come first,
    // so a subclass may register an operation again under its base's name.
    const FieldInfo* FindField(std::string_view cls, std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view cls, std::string_view op) const;
    // True when cls is or derives from base.
    bool IsA(std::string_view cls, std::string_view base) const;

    // Calls an operation by name; on a missing operation or a wrong argument it logs an
    // error naming them and returns false.
    bool Call(Component& c, std::string_view op, const Arg& arg) const;
    bool SetField(Component& c, std::string_view field, const nlohmann::json& value,
                  SceneContext& ctx) const;

    ClassInfo& Entry(const std::string& name);

private:
    std::map<std::string, ClassInfo, std::less<>> classes_;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info_.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    template <class V>
    ClassBuilder& Field(const std::string& name, V T::*member) {
        info_.fields[name].set = [member, name](Component& c, const nlohmann::json& j,
                                                SceneContext& ctx) {
            FieldCodec<V>::Read(static_cast<T&>(c).*member, j, ctx, name);
        };
        return *this;
    }
    ClassBuilder& Op(const std::string& name, void (T::*fn)()) {
        info_.operations[name] = {Arg::Kind::None,
                                  [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }};
        return *this;
    }
    ClassBuilder& Op(const std::string& name, void (T::*fn)(const std::string&)) {
        info_.operations[name] = {Arg::Kind::Text, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(a.text);
                                  }};
        return *this;
    }
    ClassBuilder& Op(const std::string& name, void (T::*fn)(int)) {
        info_.operations[name] = {Arg::Kind::Int, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(a.i);
                                  }};
        return *this;
    }
    ClassBuilder& Op(const std::string& name, void (T::*fn)(float)) {
        info_.operations[name] = {Arg::Kind::Float, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(a.f);
                                  }};
        return *this;
    }
    ClassBuilder& Op(const std::string& name, void (T::*fn)(Object*)) {
        info_.operations[name] = {Arg::Kind::Object, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(a.object);
                                  }};
        return *this;
    }

private:
    ClassInfo& info_;
};

template <class T>
ClassBuilder<T> Registry::Class() {
    // Without its own WL_COMPONENT a subclass would register under its parent's name.
    static_assert(std::is_same_v<typename DeclaringClass<decltype(&T::TypeName)>::type, T>,
                  "a registered class declares WL_COMPONENT(Name, Base)");
    using B = typename T::RegisteredBase;
    std::string base;
    if constexpr (!std::is_same_v<B, Component>) {
        // The base comes first, so a subclass accepts what its base declares whatever the order
        // of the Register calls.
        if (!Find(B::kTypeName)) B::Register(*this);
        base = B::kTypeName;
    }
    ClassInfo& info = Entry(T::kTypeName);
    info.base = std::move(base);
    return ClassBuilder<T>(info);
}

}  // namespace wl
