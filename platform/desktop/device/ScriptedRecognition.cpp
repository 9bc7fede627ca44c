/*
 * Prepared answers wait in two first-in, first-out queues, one per kind of picture, with one mutex
 * held around every access.
 */
#include "platform/desktop/device/ScriptedRecognition.h"

namespace wl {

void ScriptedRecognition::Queue(Kind kind, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    (kind == Kind::Letters ? letters_ : handwriting_).push_back(std::move(answer));
}

std::optional<ScriptedRecognition::Answer> ScriptedRecognition::Take(Kind kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& queue = kind == Kind::Letters ? letters_ : handwriting_;
    // An empty queue gives nullopt, which differs from a queued answer whose items are empty.
    if (queue.empty()) return std::nullopt;
    Answer a = std::move(queue.front());
    queue.pop_front();
    return a;
}

size_t ScriptedRecognition::Pending(Kind kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return (kind == Kind::Letters ? letters_ : handwriting_).size();
}

}  // namespace wl
