#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/services/JavaValue.h"

namespace wl {

// An object on the Java side of the bridge, reached by class name and method name: a component
// the app created (a recogniser, the media store), or a listener proxy of the app that a
// component calls back. Methods are called by name with the arguments' kinds choosing among
// overloads; a method that does not exist is logged as an error naming it and does nothing.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    explicit JavaObject(std::string className);
    virtual ~JavaObject();
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& ClassName() const { return className_; }

    // Calls `method` with the overload whose parameters fit the arguments and returns its result
    // (None for void). Any thread may call; the method runs on the calling thread.
    virtual JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& args);
    template <class... A>
    JavaValue Call(const std::string& method, A&&... args) {
        return Invoke(method, std::vector<JavaValue>{JavaValue(std::forward<A>(args))...});
    }
    bool HasMethod(const std::string& method, const std::vector<JavaValue::Kind>& kinds) const;

    // "Class.method(text, int)", as the error lines name a call.
    static std::string Signature(const std::string& className, const std::string& method,
                                 const std::vector<JavaValue>& args);

protected:
    // Binds a method to a callable whose parameters are P...: std::string, int32_t, float or
    // std::shared_ptr<JavaObject>, by value or by const reference; it returns void or one of
    // those. Bind in the constructor only: calls read the table from any thread without a lock.
    template <class... P, class F>
    void Bind(const std::string& method, F fn) {
        Method m;
        m.name = method;
        m.params = {Param<P>::kind...};
        m.call = [fn = std::move(fn)](const std::vector<JavaValue>& args) -> JavaValue {
            return Apply<P...>(fn, args, std::index_sequence_for<P...>{});
        };
        methods_.push_back(std::move(m));
    }
    // A member function of the derived class; cast an overloaded one to the overload meant.
    template <class T, class R, class... P>
    void Bind(const std::string& method, R (T::*fn)(P...)) {
        T* self = static_cast<T*>(this);
        Bind<std::remove_cvref_t<P>...>(method, [self, fn](const P&... a) { return (self->*fn)(a...); });
    }

private:
    struct Method {
        std::string name;
        std::vector<JavaValue::Kind> params;
        std::function<JavaValue(const std::vector<JavaValue>&)> call;
    };

    template <class P>
    struct Param;
    template <class... P, class F, size_t... I>
    static JavaValue Apply(const F& fn, const std::vector<JavaValue>& args, std::index_sequence<I...>) {
        using R = std::invoke_result_t<const F&, P...>;
        if constexpr (std::is_void_v<R>) {
            fn(Param<P>::Get(args[I])...);
            return {};
        } else {
            return JavaValue(fn(Param<P>::Get(args[I])...));
        }
    }
    const Method* Find(const std::string& method, const std::vector<JavaValue>& args) const;

    std::string className_;
    std::vector<Method> methods_;
};

template <>
struct JavaObject::Param<std::string> {
    static constexpr JavaValue::Kind kind = JavaValue::Kind::Text;
    static const std::string& Get(const JavaValue& v) { return v.text(); }
};
template <>
struct JavaObject::Param<int32_t> {
    static constexpr JavaValue::Kind kind = JavaValue::Kind::Int;
    static int32_t Get(const JavaValue& v) { return v.integer(); }
};
template <>
struct JavaObject::Param<float> {
    static constexpr JavaValue::Kind kind = JavaValue::Kind::Float;
    static float Get(const JavaValue& v) { return v.number(); }
};
template <>
struct JavaObject::Param<std::shared_ptr<JavaObject>> {
    static constexpr JavaValue::Kind kind = JavaValue::Kind::Object;
    static std::shared_ptr<JavaObject> Get(const JavaValue& v) { return v.object(); }
};

}  // namespace wl
