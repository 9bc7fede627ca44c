#pragma once
#include <string>
#include <utility>
#include <variant>

#include "platform/engine/core/Assert.h"

namespace wl {

// Why an operation failed. Converts to a Result of any type, so a failure passes upwards as
// `return r.failure();` or starts as `return Failure("cannot open " + path);`.
struct Failure {
    explicit Failure(std::string m) : message(std::move(m)) {}
    std::string message;
};

// The outcome of an internal operation that can fail: a value, or a message saying why not.
// Reading the value of a failure (or the message of a success) breaks an invariant.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure f) : state_(std::in_place_index<1>, std::move(f.message)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        WL_ASSERT(ok());
        return std::get<0>(state_);
    }
    const T& value() const& {
        WL_ASSERT(ok());
        return std::get<0>(state_);
    }
    T&& value() && {
        WL_ASSERT(ok());
        return std::get<0>(std::move(state_));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    T value_or(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }

    const std::string& error() const {
        WL_ASSERT(!ok());
        return std::get<1>(state_);
    }
    Failure failure() const { return Failure(error()); }

private:
    std::variant<T, std::string> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure f) : failed_(true), message_(std::move(f.message)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }

    const std::string& error() const {
        WL_ASSERT(!ok());
        return message_;
    }
    Failure failure() const { return Failure(error()); }

private:
    bool failed_ = false;
    std::string message_;
};

}  // namespace wl
