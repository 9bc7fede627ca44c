#pragma once
#include <atomic>

namespace wl {

// The instance of T that the static façades (Time, Log, Input, ...) act on: the one the current
// engine owns, bound by that engine while it lives. Outside any engine's life (programs without
// one, threads finishing after it) they act on a process-wide instance that is never destroyed.
template <class T>
class CurrentInstance {
public:
    static T& Get() {
        if (T* t = current_.load(std::memory_order_acquire)) return *t;
        return Fallback();
    }
    // Binds t (null: the fallback); returns what was bound before.
    static T* Bind(T* t) { return current_.exchange(t, std::memory_order_acq_rel); }

private:
    static T& Fallback() {
        static T* const fallback = new T();
        return *fallback;
    }
    static inline std::atomic<T*> current_{nullptr};
};

}  // namespace wl
