#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/core/Assert.h"

namespace wl {

// Shared between an object and every handle to it; cleared when the object dies.
struct ObjectToken {
    class Object* ptr;
};

// Base of everything that handles can point at (game objects and components).
class Object {
public:
    Object() : token_(std::make_shared<ObjectToken>(ObjectToken{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->ptr = nullptr; }
    const std::shared_ptr<ObjectToken>& Token() const { return token_; }

private:
    std::shared_ptr<ObjectToken> token_;
};

// A reference that turns empty when its object dies, so late callbacks find nothing.
// A handle converts only towards a base class; HandleCast goes the other way, checked.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : token_(p ? static_cast<const Object*>(p)->Token() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& o) : Handle(o.Get()) {}
    // Every handle holds a T or nothing, so the stored object is a T.
    T* Get() const { return token_ && token_->ptr ? static_cast<T*>(token_->ptr) : nullptr; }
    // Reaching through an empty handle is a fault of the caller, never a quiet null.
    T* operator->() const {
        T* p = Get();
        WL_ASSERT(p != nullptr);
        return p;
    }
    T& operator*() const {
        T* p = Get();
        WL_ASSERT(p != nullptr);
        return *p;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { token_.reset(); }

private:
    std::shared_ptr<ObjectToken> token_;
};

// The object as a T when it is one (or derives from one); otherwise, and for an empty handle,
// an empty handle.
template <class T, class U>
Handle<T> HandleCast(const Handle<U>& h) {
    return Handle<T>(dynamic_cast<T*>(h.Get()));
}

}  // namespace wl
