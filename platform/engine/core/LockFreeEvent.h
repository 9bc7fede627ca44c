#pragma once
#include <atomic>
#include <functional>
#include <utility>

namespace wl {

// A multicast event that any thread may subscribe to and unsubscribe from without a lock:
// both are compare-and-swap updates of a singly linked subscriber list. Subscribers run in
// subscription order; raising with none does nothing. A removed subscriber's node stays
// (marked dead) until the event ends, so a concurrent Raise never walks freed memory; a
// subscriber removed while a Raise runs may still be called by that Raise, as with any
// lock-free event.
template <class... Args>
class LockFreeEvent {
public:
    using Fn = std::function<void(Args...)>;

    LockFreeEvent() = default;
    LockFreeEvent(const LockFreeEvent&) = delete;
    LockFreeEvent& operator=(const LockFreeEvent&) = delete;
    ~LockFreeEvent() {
        Node* n = head_.load(std::memory_order_acquire);
        while (n) {
            Node* next = n->next.load(std::memory_order_relaxed);
            delete n;
            n = next;
        }
    }

    // Appends at the tail: the node is complete before the swap publishes it.
    int Subscribe(Fn fn) {
        auto* node = new Node(nextId_.fetch_add(1, std::memory_order_relaxed), std::move(fn));
        std::atomic<Node*>* link = &head_;
        for (;;) {
            Node* expected = nullptr;
            if (link->compare_exchange_weak(expected, node, std::memory_order_release,
                                            std::memory_order_acquire))
                break;
            if (expected) link = &expected->next;
        }
        live_.fetch_add(1, std::memory_order_release);
        return node->id;
    }

    // False when no live subscriber has that id (never subscribed, or removed already).
    bool Unsubscribe(int id) {
        for (Node* n = head_.load(std::memory_order_acquire); n;
             n = n->next.load(std::memory_order_acquire)) {
            if (n->id != id) continue;
            bool alive = true;
            if (!n->alive.compare_exchange_strong(alive, false, std::memory_order_acq_rel))
                return false;
            live_.fetch_sub(1, std::memory_order_release);
            return true;
        }
        return false;
    }

    bool HasSubscribers() const { return live_.load(std::memory_order_acquire) > 0; }
    int Count() const { return live_.load(std::memory_order_acquire); }

    void Raise(Args... args) const {
        for (Node* n = head_.load(std::memory_order_acquire); n;
             n = n->next.load(std::memory_order_acquire))
            if (n->alive.load(std::memory_order_acquire)) n->fn(args...);
    }

private:
    struct Node {
        Node(int i, Fn f) : id(i), fn(std::move(f)) {}
        const int id;
        const Fn fn;  // never written after the node is published
        std::atomic<bool> alive{true};
        std::atomic<Node*> next{nullptr};
    };
    std::atomic<Node*> head_{nullptr};
    std::atomic<int> nextId_{1};
    std::atomic<int> live_{0};
};

}  // namespace wl
