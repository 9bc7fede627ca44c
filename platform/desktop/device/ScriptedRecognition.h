#pragma once
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/desktop/device/RecognitionItem.h"

namespace wl {

// Answers a run's script queued for the recognisers: the next picture of each kind yields
// these items (or a failure) and no recognition runs for it. Without a queued answer the real
// recogniser reads the picture.
class ScriptedRecognition {
public:
    enum class Kind { Handwriting, Letters };
    struct Answer {
        bool failure = false;
        std::vector<RecognitionItem> items;
    };

    void Queue(Kind kind, Answer answer);
    // The next answer for a picture of this kind, taken off the queue.
    std::optional<Answer> Take(Kind kind);
    size_t Pending(Kind kind) const;

private:
    mutable std::mutex mutex_;
    std::deque<Answer> handwriting_, letters_;
};

}  // namespace wl
