#pragma once
#include <memory>
#include <string>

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
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : token_(p ? static_cast<const Object*>(p)->Token() : nullptr) {}
    template <class U>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.Get())) {}
    T* Get() const { return token_ && token_->ptr ? static_cast<T*>(token_->ptr) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { token_.reset(); }

private:
    std::shared_ptr<ObjectToken> token_;
};

}  // namespace wl
